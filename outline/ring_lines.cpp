// Ring lines: up to two lines with a gap, drawn inward from a given depth.
#include <algorithm>
#include <vector>

#include "outline/band.h"
#include "outline/quad.h"
#include "platform/pixels/canvas.h"

namespace velund::band {

void ringLinesRound(const Setup& s, double line1, double line2, double depth, double gap) {
    const TSealDesign& d = s.design;
    double a, b;
    if (d.outlineKind == TOutlineKind::Circle) {
        a = b = d.radiusMm - depth;
    } else {
        a = d.radiusXMm - depth;
        b = d.radiusYMm - depth;
    }
    // Each ring is a filled ellipse with the inside erased to white, so the
    // layers inside are drawn on white.
    std::vector<Canvas::EllipseBox> rings;
    auto ellipse = [&](Color color) {
        const int ra = s.px(a), rb = s.px(b);
        rings.push_back({s.cx - ra, s.cy - rb, s.cx + ra, s.cy + rb, color});
    };
    if (line1 > 0) ellipse(s.color);
    a -= line1;
    b -= line1;
    ellipse(kWhite);
    a -= gap;
    b -= gap;
    if (line2 > 0) ellipse(s.color);
    a -= line2;
    b -= line2;
    ellipse(kWhite);
    s.target.ellipses(rings);
}

void ringLinesSegments(const Setup& s, double line1, double line2, double depth, double gap,
                       bool uniform) {
    const TSealDesign& d = s.design;
    const int n = std::clamp(d.segmentCount, 0, kMaxSegments);
    const bool noJoin = !uniform;
    auto fillBetween = [&](const SegmentList& inner, const SegmentList& outer) {
        for (int k = 1; k <= n; ++k) {
            const QuadMm quad{{{inner[k].x1, inner[k].y1},
                               {inner[k].x2, inner[k].y2},
                               {outer[k].x2, outer[k].y2},
                               {outer[k].x1, outer[k].y1}}};
            s.target.polygon(mmQuad(d, {s.cx, s.cy}, quad), s.color);
        }
    };
    SegmentList outer, inner;
    getline(d.segments, outer, depth, false, d.segmentCount);
    getline(outer, inner, line1, noJoin, d.segmentCount);
    if (line1 > 0) fillBetween(inner, outer);
    getline(inner, outer, gap, noJoin, d.segmentCount);
    getline(outer, inner, line2, noJoin, d.segmentCount);
    if (line2 > 0) fillBetween(inner, outer);
}

}  // namespace velund::band
