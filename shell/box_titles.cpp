// The titles messages give the boxes that carry no label of their own: the
// caption the window shows beside them. The radius boxes of the outline take
// their label's caption, which changes with the outline's kind.
#include "shell/main_window.h"

namespace velund {

void MainWindow::titleBoxes() {
    const struct {
        EntryBox& box;
        const char* title;
    } fixed[] = {
        {rowsPage.FontSize, RowsPage::kSizeCaption},
        {rowsPage.Edit11, RowsPage::kMmPerPointCaption},
        {rowsPage.Edit12, RowsPage::kSizeMmCaption},
        {centerPage.Fontsizec, "Размер"},
        {centerPage.Edit15, CenterPage::kMmPerPointCaption},
        {centerPage.Edit16, CenterPage::kSizeMmCaption},
    };
    for (const auto& f : fixed)
        f.box.setTitle(f.title);

    formPage.SpinEdit1.setTitle(FormPage::kSizeCaption);
    formPage.spinedit2.setTitle(formPage.label3.caption());
    rowParametersPage.Edit10.setTitle(rowParametersPage.intervalLabel.caption());
    const struct {
        EntryBox& box;
        Label& label;
    } labelled[] = {{formPage.Edit6, formPage.Label10},
                    {formPage.Edit7, formPage.Label11},
                    {formPage.Edit8, formPage.Label12},
                    {formPage.Edit9, formPage.Label13}};
    for (const auto& l : labelled) {
        l.box.setTitle(l.label.caption());
        l.label.addObserver([&box = l.box, &label = l.label] { box.setTitle(label.caption()); });
    }
}

}  // namespace velund
