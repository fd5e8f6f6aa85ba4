// RowsPage: the font bar over the active editor's selection.
#include <string>

#include "edgetext/rows_page.h"
#include "edgetext/text_editing.h"
#include "model/stepping.h"
#include "platform/text/numbers.h"

namespace velund {

namespace {

// Sets a flag for the life of a scope, also when the scope ends by an error.
class FlagScope {
  public:
    explicit FlagScope(bool& flag) : flag_(flag) { flag_ = true; }
    ~FlagScope() { flag_ = false; }
    FlagScope(const FlagScope&) = delete;
    FlagScope& operator=(const FlagScope&) = delete;

  private:
    bool& flag_;
};

}  // namespace

void RowsPage::selattr(const FormatChange& change) {
    activeEditor().formatSelection(change);
}

void RowsPage::getcod(int charset) {
    showCharset(ComboBox3, charset);
}

void RowsPage::getfonts(std::vector<std::string> names) {
    const std::string shown = FontName.text();
    FontName.setItems(sortedFontNames(std::move(names)));
    FontName.setText(shown);
}

void RowsPage::showSizeMm(int points) {
    Edit12.setText(formatDecimal(points * ctx_.design.edgeMmPerPt));
}

void RowsPage::showFontSizeMm() {
    showSizeMm(parseInteger(FontSize.text()));
}

void RowsPage::Editor1SelectionChange() {
    FlagScope updating(fontControlsUpdating);
    const CharFormat format = activeEditor().document().selectionFormat();
    BoldButton.setDown(format.bold);
    ItalicButton.setDown(format.italic);
    FontSize.setText(std::to_string(format.sizePt));
    FontName.setText(format.fontName);
    getcod(format.charset);
    // "Размер в мм" always goes with the size shown.
    showSizeMm(format.sizePt);
}

void RowsPage::FontNameChange() {
    if (fontControlsUpdating) return;
    // Only an installed font applies: a typed name that is none goes back
    // to the font in use, with a message.
    const int item = fontNameIndex(FontName.items(), FontName.text());
    if (item < 0) {
        const std::string typed = FontName.text();
        Editor1SelectionChange();
        throw FontNotInstalled(typed);
    }
    if (item != FontName.itemIndex()) FontName.setItemIndex(item);
    FormatChange change;
    change.fontName = FontName.items()[static_cast<std::size_t>(item)];
    selattr(change);
}

void RowsPage::FontSizeChange() {
    if (fontControlsUpdating || Edit12.text().empty()) return;
    const int points = clampFontSize(parseInteger(FontSize.text()));
    FormatChange change;
    change.sizePt = points;
    selattr(change);
    showSizeMm(points);
}

void RowsPage::styleClicked(const SpeedButton& button, bool bold) {
    if (fontControlsUpdating) return;
    FormatChange change;
    (bold ? change.bold : change.italic) = button.down();
    selattr(change);
}

void RowsPage::BoldButtonClick() {
    styleClicked(BoldButton, true);
}

void RowsPage::ItalicButtonClick() {
    styleClicked(ItalicButton, false);
}

void RowsPage::SpeedButton1Click() {
    const std::optional<FontChoice> chosen =
        ctx_.services.fonts.choose(fontChoiceOf(activeEditor().document().selectionFormat()));
    if (!chosen) return;
    const FormatChange change = formatChangeOf(*chosen);
    selattr(change);
    FontName.setText(chosen->name);
    FontSize.setText(std::to_string(*change.sizePt));
    getcod(chosen->charset);
    BoldButton.setDown(chosen->bold);
    ItalicButton.setDown(chosen->italic);
    showSizeMm(*change.sizePt);
}

void RowsPage::Edit11Change() {
    if (Edit11.text().empty()) return;
    double factor = parseDecimal(Edit11.text());
    const int points = parseInteger(FontSize.text());
    if (factor <= 0) factor = 0.1;
    ctx_.design.edgeMmPerPt = factor;
    Edit11.setText(formatDecimal(factor));
    showSizeMm(points);
    ctx_.showr();
}

void RowsPage::UpDown16Click(UpDownButton button) {
    const int points = parseInteger(FontSize.text());
    incr2(Edit11, stepOf(button), ctx_.design.lastStepValue);
    showSizeMm(points);
}

void RowsPage::ComboBox3Change() {
    if (const std::optional<std::uint8_t> charset = selectedCharset(ComboBox3)) {
        FormatChange change;
        change.charset = *charset;
        selattr(change);
    }
}

}  // namespace velund
