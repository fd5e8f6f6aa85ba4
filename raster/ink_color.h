// The ink colour of the three R, G, B sliders (TrackBar2, TrackBar3,
// TrackBar4, 0..255) and its status text.
#pragma once

#include <string>

#include "platform/pixels/color.h"

namespace velund {

inline constexpr int kInkSliderMax = 255;

// B * 65536 + G * 256 + R.
constexpr Color inkColorOf(int r, int g, int b) {
    return static_cast<Color>(b * 65536 + g * 256 + r);
}

// The status text of an ink colour: "R: 255, G: 0, B: 0".
std::string inkStatusText(int r, int g, int b);

}  // namespace velund
