// The built-in centre emblem's paths and its 125-pixel bitmap, written at
// build time by velund-emblem-art (model/generator/emblem_art.cpp, which
// holds the recipe and scan-converts the paths).
#pragma once

#include <cstddef>

#include "platform/pixels/path.h"

namespace velund::emblem_art_data {

extern const double kWidth;
extern const double kHeight;
extern const FillRule kRule;
extern const std::size_t kVerbCount;
extern const PathVerb kVerbs[];
extern const std::size_t kPointCount;
extern const Vec2 kPoints[];

// The bitmap's side, and its black pixels as row spans [x0, x1) of row y.
inline constexpr int kBitmapSide = 125;
struct InkSpan {
    int y, x0, x1;
};
extern const std::size_t kSpanCount;
extern const InkSpan kSpans[];

}  // namespace velund::emblem_art_data
