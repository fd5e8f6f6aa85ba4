// RowParametersPage: the handlers of the current row's controls. Each stores
// into design.rows[currentRow] and asks for a redraw.
#include <algorithm>
#include <optional>
#include <string>

#include "edgetext/row_parameters_page.h"
#include "edgetext/text_editing.h"
#include "model/stepping.h"
#include "platform/pixels/picture_file.h"
#include "platform/pixels/uncolor.h"
#include "platform/text/numbers.h"

namespace velund {

namespace {

// Underline pictures are made with this threshold, whatever the brightness
// slider of the centre pictures says.
constexpr std::uint8_t kUnderlinePictureThreshold = 128;

}  // namespace

void RowParametersPage::LabeledEdit1Change() {
    // In C++17 the right side of an assignment is evaluated first, so a text that is not a number
    // throws before row() is written. The same holds for the other parse handlers.
    row().topMarginMm = parseDecimal(LabeledEdit1.text());
    ctx_.showr();
}

void RowParametersPage::UpDown11Click(UpDownButton button) {
    // The step changes only LabeledEdit1's text; the margin is stored by that box's change
    // handler.
    incr3(LabeledEdit1, stepOf(button), ctx_.design.lastStepValue);
}

void RowParametersPage::LabeledEdit2Change() {
    row().bottomMarginMm = parseDecimal(LabeledEdit2.text());
    ctx_.showr();
}

void RowParametersPage::UpDown12Click(UpDownButton button) {
    incr3(LabeledEdit2, stepOf(button), ctx_.design.lastStepValue);
}

void RowParametersPage::LabeledEdit3Change() {
    // shiftPct is not clamped here. Only the up-down's position is held to -100..100, and putline
    // wraps whatever shift results.
    row().shiftPct = parseInteger(LabeledEdit3.text());
    ctx_.showr();
}

void RowParametersPage::CheckBox5Click() {
    row().inversion = CheckBox5.checked();
    ctx_.showr();
}

void RowParametersPage::ComboBox1Change() {
    // itemIndex of -1 (no selection) is stored as position 0.
    row().position = std::max(ComboBox1.itemIndex(), 0);
    ctx_.showr();
}

void RowParametersPage::LabeledEdit4Change() {
    // Widths below 1 are stored as 1. For example, "0" or "-5" becomes 1.
    row().charWidthPct = std::max(parseInteger(LabeledEdit4.text()), 1);
    ctx_.showr();
}

void RowParametersPage::LabeledEdit6Change() {
    row().charHeightPct = std::max(parseInteger(LabeledEdit6.text()), 1);
    ctx_.showr();
}

void RowParametersPage::UpDown20Click(UpDownButton) {
    // The row takes the up-down's position (1..17) directly. The star sample is refreshed before
    // the redraw.
    row().starKind = static_cast<std::uint8_t>(UpDown20.position());
    showStar();
    ctx_.showr();
}

void RowParametersPage::LabeledEdit5Change() {
    row().underline.thicknessMm = std::max(parseDecimal(LabeledEdit5.text()), 0.0);
    ctx_.showr();
}

void RowParametersPage::UpDown15Click(UpDownButton button) {
    incr3(LabeledEdit5, stepOf(button), ctx_.design.lastStepValue);
}

void RowParametersPage::CheckBox6Click() {
    const bool on = CheckBox6.checked();
    row().underlineOfPictures = on;
    for (Control* c : {static_cast<Control*>(&LabeledEdit7), static_cast<Control*>(&UpDown17),
                       static_cast<Control*>(&lineKindLabel), static_cast<Control*>(&SpeedButton14),
                       static_cast<Control*>(&Image1)})
        c->setVisible(on);
    // The corner boxes mean nothing on a round outline.
    const TOutlineKind kind = ctx_.design.outlineKind;
    // On an ellipse or circle, CheckBox8 and CheckBox9 are left as they are, which stays hidden
    // from construction.
    if (kind != TOutlineKind::Ellipse && kind != TOutlineKind::Circle) {
        CheckBox8.setVisible(on);
        CheckBox9.setVisible(on);
    }
    ctx_.showr();
}

void RowParametersPage::LabeledEdit7Change() {
    const int count = parseInteger(LabeledEdit7.text());
    // A negative count is stored as 1, while 0 is kept as 0.
    row().underline.count = count < 0 ? 1 : count;
    ctx_.showr();
}

void RowParametersPage::CheckBox8Click() {
    row().underline.perSide = CheckBox8.checked();
    ctx_.showr();
}

void RowParametersPage::CheckBox9Click() {
    row().underline.uniform = CheckBox9.checked();
    ctx_.showr();
}

void RowParametersPage::Panel4Click() {
    const std::optional<Color> chosen = ctx_.services.colors.choose(row().underlineColor);
    // A cancelled dialog leaves the colour unchanged and triggers no redraw.
    if (!chosen) return;
    row().underlineColor = *chosen;
    showUnderlineColor();
    ctx_.showr();
}

void RowParametersPage::SpeedButton14Click() {
    const std::optional<std::string> path = ctx_.services.files.openFile(kPictureFilter);
    if (!path) return;
    // Read and converted before anything changes: a file that cannot be
    // read leaves the row's picture as it was.
    Bitmap mask = readInkMask(*path, kUnderlinePictureThreshold);
    // The design's copy is assigned first, so mask can then be moved into Image1.
    ctx_.design.underlineBitmaps.at(ctx_.design.currentRow) = mask;
    Image1.setBitmap(std::move(mask));
    ctx_.showr();
}

}  // namespace velund
