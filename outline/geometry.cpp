/*
 * Converts millimetres to pixels and back, offsets closed rings of segments with mitred corners,
 * intersects lines, measures chord angles and finds the inner radius. getline takes its offset
 * points from getp and its corner points from getsec, and getradius samples segments through
 * nearestSampleSquared. Pixel results pass through clampedRound, so NaN gives 0 and huge values
 * stop at ±kPixelLimit.
 */
#include "outline/geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/text/numbers.h"

namespace velund {

namespace {

int clampedRound(double v) {
    // Caught first because std::clamp passes NaN through, and NaN has no integer value.
    if (std::isnan(v)) return 0;
    v = std::clamp(v, -static_cast<double>(kPixelLimit), static_cast<double>(kPixelLimit));
    return static_cast<int>(roundHalfEven(v));
}

bool sameCorner(double xa, double ya, double xb, double yb) {
    return std::abs(xa - xb) + std::abs(ya - yb) < kCornerTolerance;
}

bool zeroLength(const TOutlineSegment& s) {
    return s.x1 == s.x2 && s.y1 == s.y2;
}

}  // namespace

int mmtop(const TSealDesign& design, int px, double mm) {
    if (design.sizeMm <= 0) return 0;
    // Example: px 150, mm 10, sizeMm 40 gives 37.5, which rounds to the even 38.
    return clampedRound(static_cast<double>(px) * mm / design.sizeMm);
}

double mmtopFraction(const TSealDesign& design, int px, double mm) {
    if (design.sizeMm <= 0) return 0;
    const double exact = static_cast<double>(px) * mm / design.sizeMm;
    const double fraction = exact - mmtop(design, px, mm);
    // In that example the fraction is 37.5 - 38 = -0.5; a clamped result leaves more than 0.5 and
    // gives 0 instead.
    return std::abs(fraction) <= 0.5 ? fraction : 0;
}

double ptomm(const TSealDesign& design, int px) {
    return static_cast<double>(static_cast<long long>(px) * design.sizeMm) / 150;
}

void getp(double& x, double& y, double x1, double y1, double x2, double y2, double d) {
    double len = std::hypot(x2 - x1, y2 - y1);
    // A zero length makes the unit vector (0, 0), so both candidates equal the point itself and
    // nothing is divided by zero.
    if (len == 0) len = 1;
    const double ux = (x2 - x1) / len;
    const double uy = (y2 - y1) / len;
    const double c1x = x1 - d * uy, c1y = y1 + d * ux;
    const double c2x = x1 + d * uy, c2y = y1 - d * ux;
    const double s1 = c1x * c1x + c1y * c1y;
    const double s2 = c2x * c2x + c2y * c2y;
    // c1 and c2 lie |d| to either side of the line; comparing squared distances from the centre
    // picks the nearer for d > 0 and the farther otherwise, whatever the segment's direction.
    const bool first = d > 0 ? s1 < s2 : s1 > s2;
    x = first ? c1x : c2x;
    y = first ? c1y : c2y;
}

bool getsec(double& x, double& y, Vec2 p1, Vec2 p2, Vec2 p3, Vec2 p4) {
    const double x1 = p1.x, y1 = p1.y, x2 = p2.x, y2 = p2.y;
    const double x3 = p3.x, y3 = p3.y, x4 = p4.x, y4 = p4.y;
    // Each line is a·x - b·y + c = 0, and (x1, y1) satisfies it by the choice of c.
    const double a1 = y2 - y1, b1 = x2 - x1, c1 = y1 * b1 - x1 * a1;
    const double a2 = y4 - y3, b2 = x4 - x3, c2 = y3 * b2 - x3 * a2;
    // Parallel when the directions' cross product vanishes next to their
    // lengths (sine of the angle between them below 1e-12).
    const double cross = a2 * b1 - a1 * b2;
    const double scale = std::hypot(a1, b1) * std::hypot(a2, b2);
    if (scale == 0 || std::abs(cross) <= 1e-12 * scale) return false;
    double X, Y;
    if (std::abs(b1) > 0.000001) {
        X = (c2 - b2 * c1 / b1) / (a2 - a1 * b2 / b1);
        Y = (c1 - a1 * X) / b1;
    } else {
        Y = (c2 - a2 * c1 / a1) / (b2 - b1 * a2 / a1);
        X = (c1 - b1 * Y) / a1;
    }
    if (!std::isfinite(X) || !std::isfinite(Y)) return false;
    x = -X;
    y = Y;
    return true;
}

void getline(const SegmentList& src, SegmentList& dst, double d, bool noJoin, int segmentCount) {
    const int n = std::clamp(segmentCount, 0, kMaxSegments);
    // A copy closed into a ring through entries 0 and n + 1.
    SegmentList c;
    std::copy_n(src.begin(), n + 2, c.begin());
    // Entry 0 repeats the last segment and entry n + 1 the first, so the loop also reaches the
    // corner that closes the ring.
    c[0] = c[n];
    c[n + 1] = c[1];

    // Pair k writes the end of dst[k] and the start of dst[k + 1]; it reads only the copy, which
    // is why dst may be src.
    for (int k = 0; k <= n; ++k) {
        const TOutlineSegment& s = c[k];
        const TOutlineSegment& t = c[k + 1];
        double ax, ay, bx, by, px, py, qx, qy;
        getp(ax, ay, s.x1, s.y1, s.x2, s.y2, d);
        getp(bx, by, s.x2, s.y2, s.x1, s.y1, d);
        getp(px, py, t.x1, t.y1, t.x2, t.y2, d);
        getp(qx, qy, t.x2, t.y2, t.x1, t.y1, d);
        double endX = bx, endY = by, startX = px, startY = py;
        if (!noJoin && sameCorner(s.x2, s.y2, t.x1, t.y1)) {
            double jx = bx, jy = by;  // parallel neighbours meet at the shared offset point
            if (zeroLength(s) && !zeroLength(t)) {
                jx = px;
                jy = py;
            } else if (!zeroLength(s) && !zeroLength(t)) {
                // The mitre is where the two offset lines meet; if getsec finds them parallel, j
                // stays at b.
                getsec(jx, jy, {ax, ay}, {bx, by}, {px, py}, {qx, qy});
            }
            endX = startX = jx;
            endY = startY = jy;
        }
        dst[k].x2 = endX;
        dst[k].y2 = endY;
        dst[k + 1].x1 = startX;
        dst[k + 1].y1 = startY;
    }
}

double geta(double x1, double y1, double x2, double y2) {
    const double dx = x1 - x2;
    const double dy = y1 - y2;
    // After the quadrant steps a lies in [0, 2pi). Example (0, 0) to (1, 0): dx = -1, dy = 0, a =
    // 0 then pi, result -2pi, whose (cos, -sin) is (1, 0).
    double a = std::abs(dx) < 0.000001 ? std::numbers::pi / 2 : std::atan(std::abs(dy / dx));
    if (std::abs(dy) < 0.000001) a = 0;
    if (dx < 0) a = std::numbers::pi - a;
    if (dy < 0) a = 2 * std::numbers::pi - a;
    return -a - std::numbers::pi;
}

namespace {

// Nearest of the samples start + (end - start)·t/len at t = 0.01·k,
// k = 1..K, where K is the first k with 0.01·(k + 1) >= len. The squared
// distance is a convex function of t, so the nearest sample is one of the two
// next to the nearest point of the line; this gives the result of walking all
// samples in constant time.
double nearestSampleSquared(const TOutlineSegment& s, double len) {
    constexpr double kStep = 0.01;
    // K is at least 1, so every segment of positive length gives a sample.
    const double K = std::max(1.0, std::ceil(len / kStep - 1));
    const double ux = (s.x2 - s.x1) / len;
    const double uy = (s.y2 - s.y1) / len;
    const double tStar = -(s.x1 * ux + s.y1 * uy);  // along the line from the start
    // Clamping keeps both candidates among the real samples. Example: (-1, 5) to (1, 5), len 2: K
    // = 199, tStar = 1, k = 100, sample (0, 5), squared distance 25.
    const double kStar = std::clamp(tStar / kStep, 1.0, K);
    double best = INFINITY;
    for (double k : {std::floor(kStar), std::ceil(kStar)}) {
        k = std::clamp(k, 1.0, K);
        const double t = k * kStep;
        const double x = s.x1 + (s.x2 - s.x1) * t / len;
        const double y = s.y1 + (s.y2 - s.y1) * t / len;
        best = std::min(best, x * x + y * y);
    }
    return best;
}

}  // namespace

void getradius(TSealDesign& design) {
    switch (design.outlineKind) {
        case TOutlineKind::Circle:
            design.innerRadiusMm = design.radiusMm;
            return;
        case TOutlineKind::Ellipse:
            design.innerRadiusMm = std::min(design.radiusXMm, design.radiusYMm);
            return;
        case TOutlineKind::Polyline:
        case TOutlineKind::Polygon:
        case TOutlineKind::Rectangle:
            break;
        default:
            return;
    }
    const int n = std::clamp(design.segmentCount, 0, kMaxSegments);
    // -1 marks no sample yet, since squared distances are never negative.
    double best = -1;
    for (int k = 1; k <= n; ++k) {
        const TOutlineSegment& s = design.segments[k];
        const double len = std::hypot(s.x2 - s.x1, s.y2 - s.y1);
        if (!(len > 0) || !std::isfinite(len)) continue;
        const double r2 = nearestSampleSquared(s, len);
        if (best < 0 || r2 < best) best = r2;
    }
    // Without a single sample the radius stays as it was.
    if (best >= 0) design.innerRadiusMm = std::sqrt(best);
}

}  // namespace velund
