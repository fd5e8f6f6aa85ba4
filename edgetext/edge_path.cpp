#include "edgetext/edge_path.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <span>

#include "edgetext/unit_circle_table.h"
#include "outline/geometry.h"

namespace velund {

namespace {

bool usable(double len) {
    return len > 0 && std::isfinite(len);
}

// Appends the points at s = h, 2h, ... (s accumulated) from `from` towards
// `to`, until s + h reaches len; at least one point.
void walk(EdgePath& path, double fromX, double fromY, double toX, double toY, double len, double h,
          double angle) {
    double s = 0;
    do {
        if (path.last() + 1 >= kMaxPathPoints) return;
        s += h;
        path.points.push_back(
            {angle, fromX + (toX - fromX) * s / len, fromY + (toY - fromY) * s / len});
    } while (s + h < len);
}

// The spacing that keeps `points` samples of a path of `total` mm, plus one
// extra per piece, within the store.
double spacingFor(double total, int pieces) {
    const double budget = static_cast<double>(kMaxPathPoints) - 2.0 * (pieces + 1);
    return total / kPathSpacingMm > budget ? total / budget : kPathSpacingMm;
}

// Each point's angle: the direction from its predecessor to its successor
// around the closed path.
void setTravelAngles(EdgePath& path) {
    std::vector<PathPoint>& p = path.points;
    const std::size_t count = p.size();
    if (count == 0) return;
    // The neighbours of point i are read before point i - 1 is overwritten:
    // only angles change, positions stay.
    for (std::size_t i = 0; i < count; ++i) {
        const PathPoint& before = p[i == 0 ? count - 1 : i - 1];
        const PathPoint& after = p[i + 1 == count ? 0 : i + 1];
        p[i].angle = geta(before.x, before.y, after.x, after.y);
    }
}

// cos(pi/2 + t) and sin(pi/2 + t) at every parameter value of the ellipse
// walk. The table written at build time is read from the program's file; it
// is checked against this machine's sine and cosine at a few steps, and should
// a different mathematics library disagree, the table is computed here, once.
std::span<const UnitCircleStep> unitCircle() {
    static const std::vector<UnitCircleStep> computed = [] {
        std::vector<UnitCircleStep> at;
        bool agrees = true;
        for (const UnitCircleProbe& p : std::span(kUnitCircleProbes, kUnitCircleProbeCount)) {
            agrees = agrees && p.index < kUnitCircleSteps &&
                     kUnitCircleTable[p.index].c == std::cos(p.angle) &&
                     kUnitCircleTable[p.index].s == std::sin(p.angle);
        }
        if (agrees) return at;
        walkUnitCircle([&](double angle) { at.push_back({std::cos(angle), std::sin(angle)}); });
        return at;
    }();
    if (computed.empty()) return {kUnitCircleTable, kUnitCircleSteps};
    return computed;
}

double distance(double x1, double y1, double x2, double y2) {
    const double dx = x2 - x1, dy = y2 - y1;
    return std::sqrt(dx * dx + dy * dy);
}

// The walk shared by both ellipse routines: `at(k, x, y)` gives the point of
// parameter step k.
template <class PointAt>
void sampleEllipse(EdgePath& path, double b, double step, std::size_t steps, PointAt at) {
    path.clear();
    double acc = 0;
    double curX = 0, curY = b;
    double pendingX = curX, pendingY = curY;
    for (std::size_t k = 0; k < steps; ++k) {
        const double prevX = curX, prevY = curY;
        at(k, curX, curY);
        acc += distance(prevX, prevY, curX, curY);
        if (acc >= step) {
            path.lengthMm += acc;
            acc = 0;
            if (path.last() + 1 < kMaxPathPoints) path.points.push_back({0, pendingX, pendingY});
            pendingX = prevX;
            pendingY = prevY;
        }
    }
    path.lengthMm += acc;
    setTravelAngles(path);
}

}  // namespace

double segmentCharAngle(const TOutlineSegment& s) {
    double qx = 0, qy = 0;
    getp(qx, qy, s.x1, s.y1, s.x2, s.y2, 1);
    return geta(s.x1, s.y1, qx, qy) + std::numbers::pi / 2;
}

void buildSegmentPath(EdgePath& path, const SegmentList& inset, int n) {
    path.clear();
    n = std::clamp(n, 0, kMaxSegments);
    double total = 0;
    for (int k = 1; k <= n; ++k) {
        const TOutlineSegment& s = inset[k];
        const double len = std::hypot(s.x2 - s.x1, s.y2 - s.y1);
        if (usable(len)) total += len;
    }
    path.lengthMm = total;
    const double h = spacingFor(total, n);
    for (int k = 1; k <= n; ++k) {
        const TOutlineSegment& s = inset[k];
        const double len = std::hypot(s.x2 - s.x1, s.y2 - s.y1);
        if (!usable(len)) continue;
        walk(path, s.x1, s.y1, s.x2, s.y2, len, h, segmentCharAngle(s));
    }
}

void buildSidePath(EdgePath& path, const TOutlineSegment& side, bool backwards) {
    path.clear();
    const double len = std::hypot(side.x2 - side.x1, side.y2 - side.y1);
    if (!usable(len)) return;
    path.lengthMm = len;
    const double angle = segmentCharAngle(side);
    const double h = spacingFor(len, 1);
    if (backwards) {
        walk(path, side.x2, side.y2, side.x1, side.y1, len, h, angle);
    } else {
        walk(path, side.x1, side.y1, side.x2, side.y2, len, h, angle);
    }
}

void buildEllipsePath(EdgePath& path, double a, double b, double step) {
    // The walk costs tens of thousands of steps, and a live preview asks for
    // the same half axes render after render: the last paths are kept, keyed
    // by their exact arguments, so a repeat gives the very same points.
    struct Cached {
        double a, b, step;
        EdgePath path;
    };
    constexpr std::size_t kCacheSize = 64;  // rows of a seal and then some
    thread_local std::vector<Cached> cache;
    for (std::size_t i = 0; i < cache.size(); ++i) {
        const Cached& c = cache[i];
        if (c.a == a && c.b == b && c.step == step) {
            path = c.path;
            // Most recently used first.
            std::rotate(cache.begin(), cache.begin() + static_cast<long>(i),
                        cache.begin() + static_cast<long>(i) + 1);
            return;
        }
    }
    const std::span<const UnitCircleStep> unit = unitCircle();
    sampleEllipse(path, b, step, unit.size(), [&](std::size_t k, double& x, double& y) {
        x = a * unit[k].c;
        y = b * unit[k].s;
    });
    if (cache.size() == kCacheSize) cache.pop_back();
    cache.insert(cache.begin(), Cached{a, b, step, path});
}

void buildEllipsePathReference(EdgePath& path, double a, double b, double step) {
    path.clear();
    double t = 0, acc = 0;
    double curX = 0, curY = b;
    double pendingX = curX, pendingY = curY;
    do {
        const double prevX = curX, prevY = curY;
        curX = a * std::cos(std::numbers::pi / 2 + t);
        curY = b * std::sin(std::numbers::pi / 2 + t);
        acc += distance(prevX, prevY, curX, curY);
        if (acc >= step) {
            path.lengthMm += acc;
            acc = 0;
            path.points.push_back({0, pendingX, pendingY});
            pendingX = prevX;
            pendingY = prevY;
        }
        t += kEllipseParameterStep;
    } while (t < 2 * std::numbers::pi);
    path.lengthMm += acc;
    const long long n = path.last();
    for (long long i = 0; i <= n; ++i) {
        const PathPoint& before = path.points[static_cast<std::size_t>(i == 0 ? n : i - 1)];
        const PathPoint& after = path.points[static_cast<std::size_t>(i == n ? 0 : i + 1)];
        path.points[static_cast<std::size_t>(i)].angle = geta(before.x, before.y, after.x, after.y);
    }
}

}  // namespace velund
