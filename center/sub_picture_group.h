// SubPictureGroup: the group "Подрисунок", which the window places on the
// "Форма" page: one more picture drawn with the seal (design.subPicture),
// after the five centre pictures.
//
// "Использовать подрисунок" draws it; "Открыть" loads it from a picture file
// (an ink mask at the brightness slider's threshold, shown in the sample);
// the sliders "X:" and "Y:" (1..200 %) size it from the free centre, as an
// auto-sized centre picture is sized, so 100 % spans the free centre; "По X:"
// and "По Y:" move it by millimetres (right and down), stepped by 0.1. It
// starts without a picture, so nothing is drawn until one is loaded.
// Parameter files do not keep it.
//
// Call order: construct it over the window's context; nothing else is
// needed at start-up.
#pragma once

#include "controls/check_box.h"
#include "controls/entry_box.h"
#include "controls/image.h"
#include "controls/ranged_int.h"
#include "controls/speed_button.h"
#include "controls/up_down.h"
#include "model/page_context.h"

namespace velund {

class SubPictureGroup {
  public:
    explicit SubPictureGroup(PageContext& ctx);
    SubPictureGroup(const SubPictureGroup&) = delete;
    SubPictureGroup& operator=(const SubPictureGroup&) = delete;

    static constexpr const char* kGroupCaption = "Подрисунок";
    static constexpr const char* kSizeXCaption = "X:";
    static constexpr const char* kSizeYCaption = "Y:";
    static constexpr int kSampleSide = 49;
    static constexpr int kMinSizePct = 1;
    static constexpr int kMaxSizePct = 200;

    CheckBox CheckBox15{"CheckBox15", "Использовать подрисунок"};
    SpeedButton SpeedButton43{"SpeedButton43", "Открыть"};
    Image Image6{"Image6", kSampleSide, kSampleSide, PixelFormat::Mono1};
    TrackBar TrackBar5{"TrackBar5", kMinSizePct, kMaxSizePct, 100};
    TrackBar TrackBar6{"TrackBar6", kMinSizePct, kMaxSizePct, 100};
    EntryBox LabeledEdit22{"LabeledEdit22", "0", "По X:"};
    UpDown UpDown42{"UpDown42"};
    EntryBox LabeledEdit23{"LabeledEdit23", "0", "По Y:"};
    UpDown UpDown43{"UpDown43"};

    void CheckBox15Click();
    void SpeedButton43Click();
    void TrackBar5Change();
    void TrackBar6Change();
    void LabeledEdit22Change();
    void LabeledEdit23Change();
    void UpDown42Click(UpDownButton button);
    void UpDown43Click(UpDownButton button);

  private:
    PageContext& ctx_;
};

}  // namespace velund
