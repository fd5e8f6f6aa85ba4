// InkColorPanel: the three R, G, B sliders (TrackBar2, TrackBar3, TrackBar4,
// 0..255) and the colour dialog button (SpeedButton33) that set the seal's
// ink colour.
//
// A slider that moves runs the change handler shared by all three:
//  1. the ink colour := B * 65536 + G * 256 + R from the three positions;
//  2. hooks.changed(colour): the sample shape, the pens of the sheet
//     placement's cross and the preview's refresh follow;
//  3. hooks.status("R: " + R + ", G: " + G + ", B: " + B).
// The sliders show the colour last set through them or the dialog; the smear,
// which also writes the ink colour, leaves them alone. The raster itself is
// never recoloured here.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/pixels/color.h"
#include "platform/services/dialogs.h"

namespace velund {

enum class InkChannel { Red, Green, Blue };

struct InkColorHooks {
    std::function<void(const std::string&)> status;
    std::function<void(Color)> changed;
};

// The status text of an ink colour: "R: 255, G: 0, B: 0".
std::string inkStatusText(int r, int g, int b);

class InkColorPanel {
  public:
    explicit InkColorPanel(InkColorHooks hooks = {}) : hooks_(std::move(hooks)) {}

    int slider(InkChannel channel) const { return positions_[static_cast<int>(channel)]; }

    // Moves a slider to `position`, kept within 0..255; when it moves, the
    // change handler runs and writes `inkColor`.
    void setSlider(InkChannel channel, int position, Color& inkColor);

    // The colour dialog: on OK the red, green and blue sliders are set in this
    // order, each one that moves running the change handler, so the last
    // colour written is the chosen one. When no slider moves (the chosen
    // colour is the one they show), the handler runs once all the same, so
    // that an ink colour changed by the smear becomes the chosen one.
    void SpeedButton33Click(ColorDialog& dialog, Color& inkColor);

  private:
    void changed(Color& inkColor);

    InkColorHooks hooks_;
    int positions_[3] = {0, 0, 0};
};

}  // namespace velund
