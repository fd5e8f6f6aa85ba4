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
    fontBar_.showSelection(editorc);
}

void CenterPage::formatSelection(const FormatChange& change) {
    editorc.formatSelection(change);
}

void CenterPage::getcodC(int charset) {
    fontBar_.showCharset(charset);
}

void CenterPage::getfonts(std::vector<std::string> names) {
    fontBar_.setFonts(std::move(names));
}

void CenterPage::fontnamecChange() {
    fontBar_.nameChanged(editorc);
}

void CenterPage::FontsizecChange() {
    fontBar_.sizeChanged(editorc);
}

void CenterPage::Edit15Change() {
    fontBar_.factorChanged();
}

void CenterPage::UpDown24Click(UpDownButton button) {
    fontBar_.factorStepped(button);
}

void CenterPage::SpeedButton11Click() {
    fontBar_.styleClicked(editorc, FontStyle::Bold);
}

void CenterPage::SpeedButton12Click() {
    fontBar_.styleClicked(editorc, FontStyle::Italic);
}

void CenterPage::SpeedButton13Click() {
    fontBar_.chooseInDialog(editorc);
}

void CenterPage::ComboBox4Change() {
    fontBar_.charsetChanged(editorc);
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
