#include "outline/shapes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace velund {

void buildRegularPolygon(TSealDesign& design, int corners, double r, int shift) {
    const int n = std::clamp(corners, kMinPolygonCorners, kMaxPolygonCorners);
    auto corner = [&](int j, double& x, double& y) {
        const double theta = (j - shift) * 2 * std::numbers::pi / n - std::numbers::pi / 2;
        x = r * std::cos(theta);
        y = r * std::sin(theta);
    };
    for (int j = 0; j < n; ++j) {
        TOutlineSegment& s = design.segments[j + 1];
        corner(j, s.x1, s.y1);
        corner((j + 1) % n, s.x2, s.y2);
    }
    design.segmentCount = n;
}

void buildRectangle(TSealDesign& design, double a, double b) {
    design.segments[1] = {-a, -b, a, -b};
    design.segments[2] = {a, -b, a, b};
    design.segments[3] = {a, b, -a, b};
    design.segments[4] = {-a, b, -a, -b};
    design.segmentCount = 4;
}

}  // namespace velund
