// Anti-aliased rasters of a vector page (vector_page.h): the recorded shapes
// filled at samples × samples points per pixel of the page's grid and
// averaged, so the layout is the recording's, pixel for pixel, and only the
// edges soften.
//
// Memory stays bounded whatever the sample count: the page is filled in
// horizontal strips of a few output rows, each shape only in the strips its
// bounds reach, and every shape made of separate convex pieces (a picture
// band's cells) piece by piece.
//
// Paper: a sample whose colour is paper (isPaper: white and the near-white
// background) is bare paper. Opaque output averages every sample's colour;
// with `transparentPaper` the alpha of a pixel is the share of its samples
// that are not paper and its colour the average of those samples.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/draw/vector_page.h"

namespace velund {

struct SmoothRaster {
    Bitmap color;                     // Rgb32, the page's grid
    std::vector<std::uint8_t> alpha;  // per pixel, row by row; empty unless transparent
};

inline constexpr int kMaxSmoothSamples = 16;

// `samples` is held to 1..kMaxSmoothSamples.
SmoothRaster renderSmooth(const VectorPage& page, int samples, bool transparentPaper);

}  // namespace velund
