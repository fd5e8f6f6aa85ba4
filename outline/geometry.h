// Outline geometry: millimetres to pixels, inward offsets of segment rings
// with mitred corners, line intersection, chord direction, inner radius.
//
// Coordinates are millimetres from the seal centre, x right, y down. An angle
// t denotes the point (cos t, sin t), so -pi/2 points straight up.
//
// Limits: every pixel result is clamped to ±kPixelLimit, so absurd sizes
// (a radius typed as 1e12) stay finite integers; a drawing area of 0 mm or
// less gives 0 pixels.
#pragma once

#include "model/outline_types.h"
#include "model/seal_design.h"
#include "platform/pixels/path.h"

namespace velund {

inline constexpr int kPixelLimit = 1 << 26;

// Two segment ends closer than this (|dx| + |dy|, mm) are one corner.
inline constexpr double kCornerTolerance = 0.0001;

// Pixels for `mm` millimetres on a drawing whose side of `px` pixels spans
// sizeMm millimetres: round(px × mm / sizeMm), halves to even.
int mmtop(const TSealDesign& design, int px, double mm);
// What mmtop rounds, less its result: the fraction of a pixel in [-0.5, 0.5]
// by which the exact position lies beyond the rounded one (0 where mmtop
// saturates or the size is 0).
double mmtopFraction(const TSealDesign& design, int px, double mm);

// Millimetres for a pixel offset on the 150-pixel schematic:
// (px × sizeMm) / 150, the product taken in integers.
double ptomm(const TSealDesign& design, int px);

// (x1, y1) moved by |d| perpendicular to the direction towards (x2, y2):
// towards the seal centre when d > 0, away from it when d <= 0. The side is
// chosen per point by distance from the centre, so rings of either direction
// work. A point of a zero-length segment stays where it is.
void getp(double& x, double& y, double x1, double y1, double x2, double y2, double d);

// Intersection of the line through p1, p2 with the line through p3, p4. Returns false, leaving x
// and y alone, when the lines are parallel or one of them has no direction.
bool getsec(double& x, double& y, Vec2 p1, Vec2 p2, Vec2 p3, Vec2 p4);

// dst[1..n] := src[1..n] offset by d (positive = inward), n = segmentCount
// clamped to 0..kMaxSegments. Neighbours that share a corner are joined at
// their mitre point unless `noJoin`; with `noJoin` every segment moves on its
// own and keeps its length. Where the mitre does not exist the corner is
// joined as follows: parallel neighbours (collinear, or a segment followed by
// its reverse) at the shared offset point; a zero-length segment takes the
// offset end of its proper neighbour, so it bevels the corner. dst[0].end and
// dst[n + 1].start are written too (working entries); dst may be src.
void getline(const SegmentList& src, SegmentList& dst, double d, bool noJoin, int segmentCount);

// The angle g of the chord from (x1, y1) to (x2, y2) such that (cos g, -sin g)
// is its direction on the screen; pi/2 - g is the normal pointing into a ring
// traversed clockwise on the screen. The result lies in [-3pi, -pi].
double geta(double x1, double y1, double x2, double y2);

// Sets design.innerRadiusMm, the distance from the centre to the nearest
// point of the outline: circle radiusMm; ellipse the smaller half axis; a
// segment outline the nearest of its points sampled every 0.01 mm along each
// segment, from 0.01 mm after its start to the first sample within 0.01 mm of
// its end (zero-length segments are skipped; no samples leave it unchanged).
void getradius(TSealDesign& design);

}  // namespace velund
