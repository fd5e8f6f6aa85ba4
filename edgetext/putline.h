// putline: places the glyphs of one line (EdgeLayout::lineGlyphs) on a
// stretch of the edge path, one putchar per character.
//
// The stretch runs from point `start` to point `end`, forwards or backwards;
// indices wrap around the path (an index equal to N, the last point, stays
// N). Character k is centred on the point at the fraction
// (a_1 + ... + a_(k-1) + a_k / 2) / (a_1 + ... + a_n) of the stretch, a_k being
// its advance, so each character takes a share of the stretch proportional to
// its advance; with `fillFromStart` false everything moves back by half the
// first advance, which centres the first character on `start`.
//
// Without automatic distribution the stretch is first shrunk (or grown)
// around its middle to the line's natural length: the advances plus the
// character interval between them. Then the row's shift moves every character
// forward by shiftPct percent of the path's points.
//
// Units that touch the one before them (TGlyphRecord::joinedToPrevious:
// joined Arabic letters, the syllables of a Devanagari word) keep touching:
// such a line is laid by joined_spacing.h. A line without joined units is
// laid by the rule above.
#pragma once

#include "edgetext/edge_layout.h"

namespace velund {

void putline(EdgeLayout& layout, int sidePx, bool fillFromStart, const RowArgs& args,
             long long start, long long end);

// A path index from a floating-point position: rounded half to even, 0 for
// NaN and infinities; positions beyond exact integers (absurd sizes only) are
// first reduced modulo the path's n points.
long long pathIndexOf(double x, long long n);

// An index brought onto a path whose last point is n (n >= 0): n stays n,
// anything else wraps into 0..n - 1.
long long wrapPathIndex(long long i, long long n);

}  // namespace velund
