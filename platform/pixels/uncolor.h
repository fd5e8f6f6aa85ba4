// uncolor: the picture-to-ink conversion. A loaded picture becomes a
// one-colour ink mask by a brightness threshold; the centre pictures, the
// frame picture and the row underline pictures are all made this way.
#pragma once

#include <cstdint>

#include "platform/pixels/bitmap.h"

namespace velund {

// Converts `source` into an ink mask in `target`:
//  1. target takes the source's width and height (its pixel format stays) and
//     is filled white;
//  2. every pixel whose red, green or blue byte is at most `threshold`
//     becomes `color` in the target; all others stay white.
// So threshold 255 inks every pixel and threshold 0 only pixels with a zero
// channel. A one-bit target stores `color` as the nearer of black and white,
// so it holds black ink on white for colour 0. `source` and `target` may be
// the same bitmap.
void uncolor(const Bitmap& source, std::uint8_t threshold, Bitmap& target, Color color);

// The threshold of the "Яркость" slider position: 255 - brightness, the
// position taken within the slider's range 0..254 (so 1..255).
std::uint8_t uncolorThreshold(int brightness);

// The ink mask of a picture as a one-bit bitmap, black ink on white, as
// loaded pictures are stored.
Bitmap inkMask(const Bitmap& source, std::uint8_t threshold);

}  // namespace velund
