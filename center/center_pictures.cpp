// CenterPage: the five centre pictures, the picture switcher and the
// brightness slider.
#include <string>

#include "center/center_page.h"
#include "center/picture_loading.h"
#include "edgetext/text_editing.h"
#include "model/stepping.h"
#include "platform/pixels/picture_file.h"
#include "platform/pixels/uncolor.h"
#include "platform/text/numbers.h"

namespace velund {

TCenterPicture& CenterPage::picture() {
    return ctx_.design.pictures.at(ctx_.design.currentPicture);
}

void CenterPage::showPictureControls(bool visible) {
    for (Control* c : {static_cast<Control*>(&Image4), static_cast<Control*>(&SpeedButton16),
                       static_cast<Control*>(&Panel5), static_cast<Control*>(&brightnessLabel),
                       static_cast<Control*>(&TrackBar1), static_cast<Control*>(&CheckBox13),
                       static_cast<Control*>(&LabeledEdit11), static_cast<Control*>(&UpDown27),
                       static_cast<Control*>(&LabeledEdit12), static_cast<Control*>(&UpDown28),
                       static_cast<Control*>(&pictureOffsetLabel),
                       static_cast<Control*>(&LabeledEdit15), static_cast<Control*>(&UpDown31),
                       static_cast<Control*>(&LabeledEdit14), static_cast<Control*>(&UpDown30)})
        c->setVisible(visible);
}

void CenterPage::showPictureColor() {
    const Color c = picture().color;
    Panel5.setColor(c);
    Panel5.setFontColor(complementColor(c));
}

void CenterPage::UpDown32Click(UpDownButton) {
    ctx_.design.currentPicture = 6 - UpDown32.position();
    showPicture();
}

void CenterPage::showPicture() {
    TSealDesign& d = ctx_.design;
    if (!d.pictures.validIndex(d.currentPicture)) d.currentPicture = 1;
    const int n = d.currentPicture;
    UpDown32.setPosition(6 - n);
    // The picture as it is: the writes below run handlers that store into it.
    const TCenterPicture shown = picture();
    Image4.setBitmap(shown.bitmap);
    CheckBox12.setCaption("Рисунок " + std::to_string(n) + " в центре");
    CheckBox12.setChecked(shown.inCenter);
    showPictureColor();
    CheckBox13.setChecked(shown.autoSize);
    LabeledEdit11.setText(std::to_string(shown.widthPct));
    LabeledEdit12.setText(std::to_string(shown.heightPct));
    LabeledEdit15.setText(formatDecimal(shown.offsetXMm));
    LabeledEdit14.setText(formatDecimal(shown.offsetYMm));
}

void CenterPage::CheckBox12Click() {
    picture().inCenter = CheckBox12.checked();
    showPictureControls(CheckBox12.checked());
    ctx_.showr();
}

void CenterPage::CheckBox13Click() {
    picture().autoSize = CheckBox13.checked();
    ctx_.showr();
}

void CenterPage::Panel5Click() {
    const std::optional<Color> chosen = ctx_.services.colors.choose(picture().color);
    if (!chosen) return;
    picture().color = *chosen;
    showPictureColor();
    ctx_.showr();
}

void CenterPage::SpeedButton16Click() {
    const std::optional<std::string> path = ctx_.services.files.openFile(kPictureFilter);
    if (!path) return;
    const int n = ctx_.design.currentPicture;
    if (!ctx_.design.pictures.validIndex(n)) return;
    // Read before anything changes: a file that cannot be read leaves the
    // picture as it was, and the error is reported.
    PictureShades source = readPictureShades(*path);
    loadCenterPicture(ctx_.design, n, source);
    sources_[n - 1] = LoadedSource{std::move(source), picture().bitmap};
    Image4.setBitmap(picture().bitmap);
    ctx_.showr();
}

void CenterPage::TrackBar1Change() {
    TSealDesign& d = ctx_.design;
    d.pictureBrightness = TrackBar1.position();
    if (!d.pictures.validIndex(d.currentPicture)) return;
    // The shown picture is made again from the file it was loaded from, as
    // long as it still is the mask made of it (not replaced since by a
    // parameter file or a new seal).
    std::optional<LoadedSource>& loaded = sources_[d.currentPicture - 1];
    if (!loaded || picture().bitmap != loaded->mask) return;
    loaded->mask = inkMask(loaded->source, uncolorThreshold(d.pictureBrightness));
    picture().bitmap = loaded->mask;
    Image4.setBitmap(loaded->mask);
    ctx_.showr();
}

void CenterPage::LabeledEdit11Change() {
    picture().widthPct = parseInteger(LabeledEdit11.text());
    ctx_.showr();
}

void CenterPage::LabeledEdit12Change() {
    picture().heightPct = parseInteger(LabeledEdit12.text());
    ctx_.showr();
}

void CenterPage::LabeledEdit15Change() {
    picture().offsetXMm = parseDecimal(LabeledEdit15.text());
    ctx_.showr();
}

void CenterPage::LabeledEdit14Change() {
    picture().offsetYMm = parseDecimal(LabeledEdit14.text());
    ctx_.showr();
}

void CenterPage::UpDown31Click(UpDownButton button) {
    incr4(LabeledEdit15, stepOf(button), ctx_.design.lastStepValue);
}

void CenterPage::UpDown30Click(UpDownButton button) {
    incr4(LabeledEdit14, stepOf(button), ctx_.design.lastStepValue);
}

}  // namespace velund
