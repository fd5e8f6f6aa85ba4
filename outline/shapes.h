// Builders of the segment lists of the regular polygon and the rectangle.
#pragma once

#include "model/seal_design.h"

namespace velund {

inline constexpr int kMinPolygonCorners = 3;
inline constexpr int kMaxPolygonCorners = 100;

// Regular polygon of `corners` corners (clamped to 3..100) on a circle of
// radius r: corner j lies at angle (j - shift)·2pi/n - pi/2, segment j + 1 runs
// from corner j to corner j + 1 (corner n is corner 0). A corner is always
// straight above the centre; `shift` only chooses the corner that comes first
// (n div 2 when the polygon is placed with the mouse, 0 when its radius is
// typed). Sets segments[1..n] and segmentCount = n.
void buildRegularPolygon(TSealDesign& design, int corners, double r, int shift);

// Rectangle of half width a and half height b, clockwise on the screen from
// the top-left corner: top, right, bottom, left. Sets segments[1..4] and
// segmentCount = 4.
void buildRectangle(TSealDesign& design, double a, double b);

}  // namespace velund
