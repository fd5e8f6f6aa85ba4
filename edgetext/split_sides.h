// The split-by-sides layout of a row on a segment outline: the sides are
// shared between the row's two lines, each line is cut into words, and the
// words are put in groups of whole words, one group per side, each group
// spread over its side alone. No word is broken over a corner.
//
//  1. chooseSplitSide picks K so that the upper line's text density (length
//     per side length) on sides 1..K and the lower line's on sides n..K + 1
//     are as equal as possible; a line alone takes every side.
//  2. putsides lays the upper line over sides first, first + 1, ..., last,
//     each walked from its start; putsidesr the lower line over sides
//     first, first - 1, ..., last, each walked from its end, so it reads
//     counter-clockwise.
//  3. Each picks its grouping of words with bestsplit (bestsplit.h) and lays
//     each group with putline on a path of its side alone, from the side's
//     first point to its last.
//
// Sides of no length carry no text and are left out of the side list. An
// outline of a single side cannot give both lines a side of their own: such a
// row is laid by the ordinary segment layout (splitBySidesApplies).
#pragma once

#include <span>

#include "edgetext/edge_layout.h"
#include "model/outline_types.h"

namespace velund {

// False for a one-sided outline when both lines have glyphs.
bool splitBySidesApplies(const EdgeLayout& layout, int segmentCount);

// K for sides of these lengths (sides 1..n) and line lengths U and L.
int chooseSplitSide(std::span<const double> sideLengths, double upperMm, double lowerMm,
                    bool hasUpper, bool hasLower);

// Lays the row's upper and lower lines on the inset outline by sides.
void layOutBySides(EdgeLayout& layout, double upperMm, double lowerMm, const SegmentList& inset,
                   const RowArgs& row);

void putsides(EdgeLayout& layout, const SegmentList& inset, int first, int last,
              const RowArgs& row);
void putsidesr(EdgeLayout& layout, const SegmentList& inset, int first, int last,
               const RowArgs& row);

}  // namespace velund
