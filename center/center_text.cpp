// CenterPage: the centre editor, its font bar and the spacing boxes.
#include <algorithm>
#include <string>

#include "center/center_page.h"
#include "edgetext/text_editing.h"
#include "model/stepping.h"
#include "platform/text/numbers.h"

namespace velund {

void CenterPage::editorcChange() {
    editorChange(editorc, ctx_);
}

void CenterPage::editorcSelectionChange() {
    fontBarUpdating_ = true;
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{fontBarUpdating_};
    const CharFormat format = editorc.document().selectionFormat();
    SpeedButton11.setDown(format.bold);
    SpeedButton12.setDown(format.italic);
    Fontsizec.setText(std::to_string(format.sizePt));
    fontnamec.setText(format.fontName);
    getcodC(format.charset);
    showSizeMm(format.sizePt);
}

void CenterPage::formatSelection(const FormatChange& change) {
    editorc.formatSelection(change);
}

void CenterPage::getcodC(int charset) {
    showCharset(ComboBox4, charset);
}

void CenterPage::getfonts(std::vector<std::string> names) {
    const std::string shown = fontnamec.text();
    fontnamec.setItems(sortedFontNames(std::move(names)));
    fontnamec.setText(shown);
}

void CenterPage::showSizeMm(int points) {
    Edit16.setText(formatDecimal(points * ctx_.design.centerMmPerPt));
}

void CenterPage::fontnamecChange() {
    if (fontBarUpdating_) return;
    // Only an installed font applies: a typed name that is none goes back
    // to the font in use, with a message.
    const int item = fontNameIndex(fontnamec.items(), fontnamec.text());
    if (item < 0) {
        const std::string typed = fontnamec.text();
        editorcSelectionChange();
        throw FontNotInstalled(typed);
    }
    if (item != fontnamec.itemIndex()) fontnamec.setItemIndex(item);
    FormatChange change;
    change.fontName = fontnamec.items()[static_cast<std::size_t>(item)];
    formatSelection(change);
}

void CenterPage::FontsizecChange() {
    if (fontBarUpdating_) return;
    const int points = clampFontSize(parseInteger(Fontsizec.text()));
    FormatChange change;
    change.sizePt = points;
    formatSelection(change);
    showSizeMm(points);
}

void CenterPage::Edit15Change() {
    double factor = parseDecimal(Edit15.text());
    const int points = parseInteger(Fontsizec.text());
    if (factor <= 0) factor = 0.1;
    ctx_.design.centerMmPerPt = factor;
    Edit15.setText(formatDecimal(factor));
    showSizeMm(points);
    ctx_.showr();
}

void CenterPage::UpDown24Click(UpDownButton button) {
    const int points = parseInteger(Fontsizec.text());
    incr2(Edit15, stepOf(button), ctx_.design.lastStepValue);
    showSizeMm(points);
}

void CenterPage::styleClicked(const SpeedButton& button, bool bold) {
    if (fontBarUpdating_) return;
    FormatChange change;
    (bold ? change.bold : change.italic) = button.down();
    formatSelection(change);
}

void CenterPage::SpeedButton11Click() {
    styleClicked(SpeedButton11, true);
}

void CenterPage::SpeedButton12Click() {
    styleClicked(SpeedButton12, false);
}

void CenterPage::SpeedButton13Click() {
    const std::optional<FontChoice> chosen =
        ctx_.services.fonts.choose(fontChoiceOf(editorc.document().selectionFormat()));
    if (!chosen) return;
    const FormatChange change = formatChangeOf(*chosen);
    formatSelection(change);
    fontBarUpdating_ = true;
    fontnamec.setText(chosen->name);
    Fontsizec.setText(std::to_string(*change.sizePt));
    getcodC(chosen->charset);
    SpeedButton11.setDown(chosen->bold);
    SpeedButton12.setDown(chosen->italic);
    fontBarUpdating_ = false;
    showSizeMm(*change.sizePt);
}

void CenterPage::ComboBox4Change() {
    if (const std::optional<std::uint8_t> charset = selectedCharset(ComboBox4)) {
        FormatChange change;
        change.charset = *charset;
        formatSelection(change);
    }
}

void CenterPage::LabeledEdit9Change() {
    ctx_.design.centerCharWidthPct = std::max(parseInteger(LabeledEdit9.text()), 1);
    ctx_.showr();
}

void CenterPage::LabeledEdit10Change() {
    ctx_.design.centerCharHeightPct = std::max(parseInteger(LabeledEdit10.text()), 1);
    ctx_.showr();
}

double CenterPage::storeNonNegative(EntryBox& box, double& field) {
    const double value = std::max(parseDecimal(box.text()), 0.0);
    field = value;
    box.setText(formatDecimal(value));
    ctx_.showr();
    return value;
}

void CenterPage::LabeledEdit16Change() {
    storeNonNegative(LabeledEdit16, ctx_.design.centerCharGapMm);
}

void CenterPage::LabeledEdit17Change() {
    storeNonNegative(LabeledEdit17, ctx_.design.centerLineGapMm);
}

void CenterPage::LabeledEdit13Change() {
    storeNonNegative(LabeledEdit13, ctx_.design.outlineLineMm);
}

void CenterPage::UpDown33Click(UpDownButton button) {
    incr3(LabeledEdit16, stepOf(button), ctx_.design.lastStepValue);
}

void CenterPage::UpDown34Click(UpDownButton button) {
    incr3(LabeledEdit17, stepOf(button), ctx_.design.lastStepValue);
}

void CenterPage::UpDown29Click(UpDownButton button) {
    incr3(LabeledEdit13, stepOf(button), ctx_.design.lastStepValue);
}

}  // namespace velund
