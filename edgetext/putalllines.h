// putalllines: the edge text of a render, row after row from the frame
// inward.
//
// For each row r (see row_glyphs.h for which rows there are):
//  1. the depth advances by the row's top margin; past the depth limit the
//     edge text ends here;
//  2. line r of the upper and of the lower document become the row's glyph
//     lines (an invisible placeholder when both are empty);
//  3. progress "Наложение строки r: " counts the row's characters, and
//     circleit lays the row;
//  4. the depth advances by the bottom margin; past the limit the edge text
//     ends here;
//  5. an underline of positive thickness is drawn by lineit at the depth
//     reached ("Наложение линии подчёркивания r: "), which advances the
//     depth by its thickness when it fits.
// The depth is left at the inner edge of the last row for the layers after.
#pragma once

#include "edgetext/edge_layout.h"
#include "model/seal_texts.h"

namespace velund {

inline constexpr const char* kRowPrefix = "Наложение строки ";
inline constexpr const char* kUnderlinePrefix = "Наложение линии подчёркивания ";

void putalllines(EdgeLayout& layout, const TSealTexts& texts);

}  // namespace velund
