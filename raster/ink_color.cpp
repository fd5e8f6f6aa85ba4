#include "raster/ink_color.h"

#include <algorithm>

namespace velund {

std::string inkStatusText(int r, int g, int b) {
    return "R: " + std::to_string(r) + ", G: " + std::to_string(g) + ", B: " + std::to_string(b);
}

void InkColorPanel::setSlider(InkChannel channel, int position, Color& inkColor) {
    int& current = positions_[static_cast<int>(channel)];
    position = std::clamp(position, 0, 255);
    if (position == current) return;
    current = position;
    changed(inkColor);
}

void InkColorPanel::SpeedButton33Click(ColorDialog& dialog, Color& inkColor) {
    const std::optional<Color> chosen = dialog.choose(inkColor);
    if (!chosen) return;
    const bool moved = redOf(*chosen) != slider(InkChannel::Red) ||
                       greenOf(*chosen) != slider(InkChannel::Green) ||
                       blueOf(*chosen) != slider(InkChannel::Blue);
    setSlider(InkChannel::Red, redOf(*chosen), inkColor);
    setSlider(InkChannel::Green, greenOf(*chosen), inkColor);
    setSlider(InkChannel::Blue, blueOf(*chosen), inkColor);
    // The smear may have changed the ink colour behind the sliders' back:
    // choosing the colour they already show still makes it the ink colour.
    if (!moved) changed(inkColor);
}

void InkColorPanel::changed(Color& inkColor) {
    const int r = positions_[0], g = positions_[1], b = positions_[2];
    inkColor = static_cast<Color>(b * 65536 + g * 256 + r);
    if (hooks_.changed) hooks_.changed(inkColor);
    if (hooks_.status) hooks_.status(inkStatusText(r, g, b));
}

}  // namespace velund
