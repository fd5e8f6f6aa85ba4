// circleit: lays one edge row, whose glyph lines are already in the layout's
// upperGlyphs and lowerGlyphs, at the current depth.
//
// In order:
//  1. sizes the row: the largest glyph, or with minimal margin the smallest,
//     times the height percentage (h); the inversion band takes the largest
//     glyph, or with minimal margin the first one;
//  2. draws the inversion band (when set) in the first glyph's colour over
//     the top margin, the row and the bottom margin, without advancing the
//     depth;
//  3. moves to the anchor line: the band's inner edge for "Снизу" (0), its
//     outer edge for "Сверху" (1), its middle for "Посередине" (2); a row
//     whose anchor line lies past the depth limit lays nothing more;
//  4. builds the edge path and lays the lines: on segment outlines the
//     upper line runs clockwise from the start of the first side over its
//     share of the closed path and the lower line backwards from the end to
//     the same point (or by sides, see split_sides.h); on ellipses and
//     circles the lower line is centred on the bottom and the upper line on
//     the top, with automatic distribution sharing the whole loop in
//     proportion to the lines' lengths (a line alone then goes round the
//     whole loop from the bottom point, evenly);
//  5. leaves the depth at the band's inner edge (advanced by h in all).
//
// Without an outline (a segment kind with no segments) nothing happens.
#pragma once

#include "edgetext/edge_layout.h"

namespace velund {

void circleit(EdgeLayout& layout, int position, bool inversion, int widthPct, int heightPct);

// The row band's size h before the height percentage: the largest glyph
// size, or the smallest with minimal margin; -1 without glyphs.
double rowGlyphSize(const EdgeLayout& layout, bool minimalMargin);
// The inversion band's size before the height percentage: the largest glyph
// size, or the first glyph's with minimal margin; -1 without glyphs.
double bandGlyphSize(const EdgeLayout& layout, bool minimalMargin);

}  // namespace velund
