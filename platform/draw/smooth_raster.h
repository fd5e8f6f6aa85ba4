// Anti-aliased rasters of a seal's ink (ink_region.h) on its own grid: each
// pixel's grey level is the exact share of its area that the ink covers, so
// the layout is the recording's, pixel for pixel, and only the edges soften.
//
// The ink's contours never overlap and turn one way for ink, the other for
// holes, so the signed area they sweep across each pixel, accumulated along
// the rows, is the pixel's coverage. The grid is worked through in strips of
// a few rows, so memory stays a strip's worth whatever the size.
//
// Opaque output lays the ink (at the style's opacity) over the paper's
// colour; with `transparentPaper` the paper is left out: a pixel's alpha is
// its coverage times the opacity and its colour that of the ink covering it.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/draw/ink_region.h"

namespace velund {

struct SmoothRaster {
    Bitmap color;                     // Rgb32, the grid
    std::vector<std::uint8_t> alpha;  // per pixel, row by row; empty unless transparent
};

SmoothRaster renderSmooth(const InkRegion& ink, const InkStyle& style, bool transparentPaper);

}  // namespace velund
