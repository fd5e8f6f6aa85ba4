// "Параметры строк": the group of the current row ("Строка N", its caption
// the model's rowGroup) with the row switcher at its right edge, the
// underline at its bottom; the settings of all rows on the right.
#include "edgetext/row_parameters_page.h"
#include "gui/layout/page_layouts.h"

namespace velund::gui {

void layoutRowParametersPage(PageBuilder& b, QWidget* page) {
    QGroupBox* row = b.captionedGroup("rowGroup", {4, 2, 330, 324}, page);
    b.place("UpDown21", {306, 20, 18, 46}, row);

    // Margins, shift, position, inversion.
    b.boxWithUpDown("LabeledEdit1", "UpDown11", {8, 36, 56, 22}, row);
    b.boxWithUpDown("LabeledEdit2", "UpDown12", {8, 80, 56, 22}, row);
    b.boxWithUpDown("LabeledEdit3", "UpDown13", {8, 124, 56, 22}, row);
    b.text(RowParametersPage::kPositionCaption, {8, 152}, row);
    b.place("ComboBox1", {8, 168, 120, 22}, row);
    b.place("CheckBox5", {8, 196, 120, 20}, row);

    // Character scale and the star.
    b.boxWithUpDown("LabeledEdit4", "UpDown18", {150, 36, 56, 22}, row);
    b.boxWithUpDown("LabeledEdit6", "UpDown19", {150, 80, 56, 22}, row);
    b.boxWithUpDown("LabeledEdit8", "UpDown20", {150, 124, 40, 30}, row);

    // The underline.
    b.text("Подчёркивание", {8, 222}, row);
    b.boxWithUpDown("LabeledEdit5", "UpDown15", {8, 254, 56, 22}, row);
    b.text(RowParametersPage::kColorCaption, {90, 238}, row);
    b.place("Panel4", {90, 254, 60, 22}, row, {.raised = true});
    b.place("CheckBox6", {8, 282, 110, 20}, row);
    b.boxWithUpDown("LabeledEdit7", "UpDown17", {160, 254, 56, 22}, row);
    b.place("lineKindLabel", {240, 222, 80, 14}, row);
    b.place("Image1", {240, 238, 50, 20}, row);
    b.place("SpeedButton14", {240, 262, 70, 22}, row);
    b.place("CheckBox8", {120, 282, 130, 20}, row);
    b.place("CheckBox9", {120, 300, 130, 20}, row);

    // The settings of all rows.
    QGroupBox* all = b.group("Все строки", {338, 2, 160, 324}, page);
    b.place("CheckBox3", {8, 20, 148, 20}, all);
    b.place("CheckBox4", {8, 42, 148, 20}, all);
    b.place("intervalLabel", {8, 66, 148, 14}, all);
    b.boxWithUpDown("Edit10", "UpDown10", {8, 82, 56, 22}, all);
    b.place("CheckBox10", {8, 112, 148, 20}, all);
    b.place("CheckBox11", {8, 134, 148, 20}, all);
    b.place("CheckBox14", {8, 156, 148, 20}, all);
}

}  // namespace velund::gui
