#include "center/sub_picture_group.h"

#include <optional>
#include <string>

#include "center/center_page.h"
#include "model/stepping.h"
#include "platform/pixels/picture_file.h"
#include "platform/pixels/uncolor.h"
#include "platform/text/numbers.h"

namespace velund {

SubPictureGroup::SubPictureGroup(PageContext& ctx) : ctx_(ctx) {
    Image6.setStretch(true);
    ctx_.registry.addAll(CheckBox15, SpeedButton43, Image6, TrackBar5, TrackBar6, LabeledEdit22,
                         UpDown42, LabeledEdit23, UpDown43);
    CheckBox15.onChange = [this] { CheckBox15Click(); };
    SpeedButton43.onClick = [this] { SpeedButton43Click(); };
    TrackBar5.onChange = [this] { TrackBar5Change(); };
    TrackBar6.onChange = [this] { TrackBar6Change(); };
    LabeledEdit22.onChange = [this] { LabeledEdit22Change(); };
    LabeledEdit23.onChange = [this] { LabeledEdit23Change(); };
    UpDown42.onClick = [this](UpDownButton b) { UpDown42Click(b); };
    UpDown43.onClick = [this](UpDownButton b) { UpDown43Click(b); };
}

void SubPictureGroup::CheckBox15Click() {
    ctx_.design.subPicture.inCenter = CheckBox15.checked();
    ctx_.showr();
}

void SubPictureGroup::SpeedButton43Click() {
    const std::optional<std::string> path =
        ctx_.services.files.openFile(CenterPage::kPictureFilter);
    if (!path) return;
    // Read and converted before anything changes.
    Bitmap mask = readInkMask(*path, uncolorThreshold(ctx_.design.pictureBrightness));
    ctx_.design.subPicture.bitmap = mask;
    Image6.setBitmap(std::move(mask));
    ctx_.showr();
}

void SubPictureGroup::TrackBar5Change() {
    ctx_.design.subPicture.widthPct = TrackBar5.position();
    ctx_.showr();
}

void SubPictureGroup::TrackBar6Change() {
    ctx_.design.subPicture.heightPct = TrackBar6.position();
    ctx_.showr();
}

void SubPictureGroup::LabeledEdit22Change() {
    ctx_.design.subPicture.offsetXMm = parseDecimal(LabeledEdit22.text());
    ctx_.showr();
}

void SubPictureGroup::LabeledEdit23Change() {
    ctx_.design.subPicture.offsetYMm = parseDecimal(LabeledEdit23.text());
    ctx_.showr();
}

void SubPictureGroup::UpDown42Click(UpDownButton button) {
    incr4(LabeledEdit22, stepOf(button), ctx_.design.lastStepValue);
}

void SubPictureGroup::UpDown43Click(UpDownButton button) {
    incr4(LabeledEdit23, stepOf(button), ctx_.design.lastStepValue);
}

}  // namespace velund
