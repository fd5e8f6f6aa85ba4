// The built-in centre emblem's paths, written at build time by
// velund-emblem-art (model/generator/emblem_art.cpp, which holds the recipe).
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

}  // namespace velund::emblem_art_data
