// Where putline puts the units of a line in which some units touch the one
// before them (TGlyphRecord::joinedToPrevious: joined Arabic letters, the
// syllables of a Devanagari word), so that they keep touching.
//
//  1. Each unit takes a share of the stretch proportional to its advance, as
//     in any line; where the stretch is longer than the line's natural length
//     a share is the unit's ink (its advance at the path's scale) with
//     spacing on either side of it.
//  2. A word (units between spaces) with joined units in it is set tight: no
//     spacing inside it, and its centres lie as far apart as their baselines
//     need — the half-advances, less an overlap of a pixel between joined
//     units, scaled for the curve (a baseline outside the path, the lower
//     line's or that of a unit hanging from the path, is longer than the path
//     beneath it by the outline's curvature times its distance). The spacing
//     taken out goes to the other gaps in proportion to theirs: between the
//     words, and between the letters of words without joins (Hebrew, Latin);
//     where there are none, the line stays centred in its stretch.
//  3. Centres are fractional path indexes: the units are drawn between the
//     path's points, at their exact pixel positions (pointBetween).
#pragma once

#include <vector>

#include "edgetext/edge_path.h"

namespace velund {

struct JoinedLine {
    std::vector<double> advanceMm;  // the units' advances (getcharl)
    std::vector<bool> joined;       // joinedToPrevious of each unit
    std::vector<bool> space;        // the unit is a space between words
    // The baseline's distance from the unit's anchor point along the unit's
    // upward direction (which turns with a reversed unit), millimetres.
    std::vector<double> baselineMm;
    bool reversed = false;  // a lower line: units turned half a circle
    double overlapMm = 0;   // joined units overlap by this much
};

// The centres of the units as fractional path indexes, from `start` toward
// `end`, before the row's shift; `fillFromStart` false centres the first unit
// on `start`. Empty when the line cannot be laid so (no joined units, a path
// of no length, no stretch, advances that add up to nothing).
std::vector<double> joinedCentres(const JoinedLine& line, const EdgePath& path, long long start,
                                  long long end, bool fillFromStart);

// The point at a fractional index of the path (indexes taken modulo N, as
// wrapPathIndex takes them), between its two neighbouring points; the angle
// turns the short way between theirs.
PathPoint pointBetween(const EdgePath& path, double index);

}  // namespace velund
