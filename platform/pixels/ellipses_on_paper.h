// Paper and rings in one pass: what filling a bitmap with paper and then
// drawing Canvas::ellipses leaves, each pixel written once. A render begins
// with paper and then the frame's ring lines; written apart, the frame's
// discs would write most of the picture twice.
#pragma once

#include <span>

#include "platform/pixels/canvas.h"

namespace velund {

void fillThenEllipses(Bitmap& bitmap, Color paper, std::span<const Canvas::EllipseBox> boxes);

}  // namespace velund
