// The edge path: the dense list of points along the outline on which a row's
// characters are placed, inset by the row's depth.
//
// A point holds the character angle there (radians; a character's baseline
// runs along (cos a, -sin a) on the screen) and its position in millimetres
// from the seal centre, y downwards. Points are numbered 0..N, N = last().
//
// Three paths:
//  1. segment outlines: every inset segment walked from its start, a point
//     every 0.01 mm beginning 0.01 mm after the start, all points of a segment
//     sharing its clockwise angle;
//  2. one side alone (the split-by-sides layout), walked from its start or
//     from its end;
//  3. ellipses: the inset ellipse sampled by stepping its parameter by 0.0001
//     rad from the bottom centre, clockwise on the screen, a point about every
//     `step` millimetres; each point's angle is the direction from its
//     predecessor to its successor.
//
// Limits: a path holds at most kMaxPathPoints points. Segment paths longer
// than the store allows at 0.01 mm (1000 mm and more, only long free
// polylines reach that) are sampled more sparsely so the whole outline still
// fits, evenly; segments of zero or non-finite length get no points. An
// ellipse never needs more than one point per parameter step (62 832).
#pragma once

#include <vector>

#include "edgetext/unit_circle_walk.h"
#include "model/outline_types.h"

namespace velund {

inline constexpr long long kMaxPathPoints = 100001;
inline constexpr double kPathSpacingMm = 0.01;

struct PathPoint {
    double angle = 0;
    double x = 0;
    double y = 0;
    friend bool operator==(const PathPoint&, const PathPoint&) = default;
};

struct EdgePath {
    std::vector<PathPoint> points;
    double lengthMm = 0;  // length of the outline (or side) the points follow

    // N, the index of the last point; -1 for an empty path.
    long long last() const { return static_cast<long long>(points.size()) - 1; }
    void clear() {
        points.clear();
        lengthMm = 0;
    }
};

// The clockwise character angle of a segment: the direction of its inward
// normal (towards getp's point 1 mm inside) turned a quarter turn
// counter-clockwise on the screen, whichever way the segment itself runs.
double segmentCharAngle(const TOutlineSegment& s);

// Path 1 over segments 1..n of `inset`.
void buildSegmentPath(EdgePath& path, const SegmentList& inset, int n);

// Path 2: one side, from its start, or from its end towards its start when
// `backwards`; every point has the side's character angle.
void buildSidePath(EdgePath& path, const TOutlineSegment& side, bool backwards);

// Path 3 for half axes a and b (the inset ellipse).
void buildEllipsePath(EdgePath& path, double a, double b, double step);

// The same path computed step by step with the trigonometric functions,
// exactly as stated; buildEllipsePath must give identical points. Kept for
// the tests.
void buildEllipsePathReference(EdgePath& path, double a, double b, double step);

}  // namespace velund
