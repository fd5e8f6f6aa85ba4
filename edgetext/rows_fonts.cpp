// RowsPage: the font bar over the active editor's selection.
#include <string>

#include "edgetext/rows_page.h"
#include "platform/text/numbers.h"

namespace velund {

void RowsPage::selattr(const FormatChange& change) {
    // Formatting goes to whichever editor last took focus, as recorded by the enter handlers.
    activeEditor().formatSelection(change);
}

void RowsPage::getcod(int charset) {
    fontBar_.showCharset(charset);
}

void RowsPage::getfonts(std::vector<std::string> names) {
    fontBar_.setFonts(std::move(names));
}

void RowsPage::showFontSizeMm() {
    // parseInteger runs first, so a size that is not a whole number throws before the font bar
    // changes.
    fontBar_.showSizeMm(parseInteger(FontSize.text()));
}

void RowsPage::Editor1SelectionChange() {
    // Despite the handler's name, the shown selection is the active editor's, which may be
    // Editor2.
    fontBar_.showSelection(activeEditor());
}

void RowsPage::FontNameChange() {
    fontBar_.nameChanged(activeEditor());
}

void RowsPage::FontSizeChange() {
    fontBar_.sizeChanged(activeEditor());
}

void RowsPage::BoldButtonClick() {
    fontBar_.styleClicked(activeEditor(), FontStyle::Bold);
}

void RowsPage::ItalicButtonClick() {
    fontBar_.styleClicked(activeEditor(), FontStyle::Italic);
}

void RowsPage::SpeedButton1Click() {
    fontBar_.chooseInDialog(activeEditor());
}

void RowsPage::Edit11Change() {
    // The factor handlers take no editor; they work on the font bar's own state.
    fontBar_.factorChanged();
}

void RowsPage::UpDown16Click(UpDownButton button) {
    fontBar_.factorStepped(button);
}

void RowsPage::ComboBox3Change() {
    // A charset choice applies to the active editor's selection.
    fontBar_.charsetChanged(activeEditor());
}

}  // namespace velund
