/*
 * Keeps a path as two lists in step, its verbs and their points (Move and Line one, Quad two,
 * Cubic three, Close none), so any code that walks the verbs must advance through the points by
 * those counts. The building methods append to both lists, and transforms and bounds touch only
 * the points. forEachContour slices the lists into views at each Move. flattenPath walks a view,
 * turning curves into polyline points and handing each finished contour to its callback.
 * signedArea2 then works on such a polyline.
 */
#include "platform/pixels/path.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace velund {

// Composition by the matrix product, so translate(1, 0).after(scale(2, 2)) is {2, 0, 0, 2, 1, 0}:
// the point (3, 0) goes to (6, 0) and then (7, 0), as 2·3 + 1 gives.
Affine Affine::after(const Affine& m) const {
    return {a * m.a + c * m.b, b * m.a + d * m.b,     a * m.c + c * m.d,
            b * m.c + d * m.d, a * m.e + c * m.f + e, b * m.e + d * m.f + f};
}

// Degrees to radians, then the standard rotation matrix; at 90° the point (1, 0) maps to (0, 1), a
// quarter turn clockwise when y runs downward.
Affine Affine::rotate(double degrees) {
    const double r = degrees * std::numbers::pi / 180;
    const double cs = std::cos(r), sn = std::sin(r);
    return {cs, sn, -sn, cs, 0, 0};
}

void PathBounds::add(Vec2 p) {
    // The first point seeds both extremes; otherwise the default zeros would pull the origin into
    // every box.
    if (empty) {
        minX = maxX = p.x;
        minY = maxY = p.y;
        empty = false;
        return;
    }
    minX = std::min(minX, p.x);
    maxX = std::max(maxX, p.x);
    minY = std::min(minY, p.y);
    maxY = std::max(maxY, p.y);
}

void Path::moveTo(Vec2 p) {
    verbs_.push_back(Verb::Move);
    points_.push_back(p);
}

void Path::lineTo(Vec2 p) {
    verbs_.push_back(Verb::Line);
    points_.push_back(p);
}

void Path::quadTo(Vec2 c, Vec2 p) {
    verbs_.push_back(Verb::Quad);
    points_.push_back(c);
    points_.push_back(p);
}

void Path::cubicTo(Vec2 c1, Vec2 c2, Vec2 p) {
    verbs_.push_back(Verb::Cubic);
    points_.push_back(c1);
    points_.push_back(c2);
    points_.push_back(p);
}

void Path::close() {
    verbs_.push_back(Verb::Close);
}

void Path::addPolygon(std::span<const Point> pts) {
    // An empty list adds nothing, and a single point gives a Move followed directly by a Close.
    if (pts.empty()) return;
    moveTo({static_cast<double>(pts[0].x), static_cast<double>(pts[0].y)});
    for (std::size_t i = 1; i < pts.size(); ++i)
        lineTo({static_cast<double>(pts[i].x), static_cast<double>(pts[i].y)});
    close();
}

void Path::addPolygon(std::span<const Vec2> pts) {
    if (pts.empty()) return;
    moveTo(pts[0]);
    for (std::size_t i = 1; i < pts.size(); ++i)
        lineTo(pts[i]);
    close();
}

void Path::addEllipse(Vec2 o, double rx, double ry) {
    // Control points of a quarter at 0.5523 of the radius.
    constexpr double k = 0.5522847498307936;
    // Starts at the rightmost point and runs through the bottom (o.y + ry on a y-down screen), the
    // left and the top back to the start, which is clockwise on screen.
    moveTo({o.x + rx, o.y});
    cubicTo({o.x + rx, o.y + k * ry}, {o.x + k * rx, o.y + ry}, {o.x, o.y + ry});
    cubicTo({o.x - k * rx, o.y + ry}, {o.x - rx, o.y + k * ry}, {o.x - rx, o.y});
    cubicTo({o.x - rx, o.y - k * ry}, {o.x - k * rx, o.y - ry}, {o.x, o.y - ry});
    cubicTo({o.x + k * rx, o.y - ry}, {o.x + rx, o.y - k * ry}, {o.x + rx, o.y});
    close();
}

void Path::append(const Path& other) {
    // Points are appended as they are; the point counts follow from the verbs, so the two lists
    // stay in step.
    verbs_.insert(verbs_.end(), other.verbs_.begin(), other.verbs_.end());
    points_.insert(points_.end(), other.points_.begin(), other.points_.end());
}

void Path::transform(const Affine& m) {
    // Only the points are mapped; an affine image of a Bezier curve is the curve through the
    // mapped control points, so the verbs need no change.
    for (Vec2& p : points_)
        p = m.apply(p);
}

Path Path::transformed(const Affine& m) const {
    Path p = *this;
    p.transform(m);
    return p;
}

PathBounds Path::bounds() const {
    // A path without points yields bounds still marked empty, with zero fields.
    PathBounds b;
    for (const Vec2& p : points_)
        b.add(p);
    return b;
}

namespace {

// Pieces a curve is cut into so that its polyline stays within `tolerance`:
// the second differences bound the deviation (Wang's formula).
int piecesFor(double deviation, double tolerance) {
    // The negated test also sends a NaN deviation to one piece. Example: deviation 4 and tolerance
    // 0.25 give sqrt(16) = 4 pieces; a zero tolerance gives an infinite ratio, which the cap of
    // 1000 bounds.
    if (!(deviation > tolerance)) return 1;
    const double n = std::ceil(std::sqrt(deviation / tolerance));
    return static_cast<int>(std::min(n, 1000.0));
}

}  // namespace

void Path::forEachContour(const std::function<void(PathView)>& contour) const {
    // `point` counts the points used by the verbs seen so far, so each contour's point slice runs
    // from pointStart to the current count.
    std::size_t verbStart = 0, pointStart = 0, point = 0;
    auto emit = [&](std::size_t verbEnd) {
        if (verbEnd > verbStart) {
            contour({std::span(verbs_).subspan(verbStart, verbEnd - verbStart),
                     std::span(points_).subspan(pointStart, point - pointStart)});
        }
    };
    for (std::size_t v = 0; v < verbs_.size(); ++v) {
        // The v > verbStart test stops a leading Move from emitting an empty contour. Example:
        // Move Line Close Move Line gives verbs [0, 3) with points [0, 2), then verbs [3, 5) with
        // points [2, 4).
        if (verbs_[v] == Verb::Move && v > verbStart) {
            emit(v);
            verbStart = v;
            pointStart = point;
        }
        switch (verbs_[v]) {
            case Verb::Move:
            case Verb::Line:
                point += 1;
                break;
            case Verb::Quad:
                point += 2;
                break;
            case Verb::Cubic:
                point += 3;
                break;
            case Verb::Close:
                break;
        }
    }
    emit(verbs_.size());
}

void flattenPath(PathView path, double tolerance,
                 const std::function<void(std::span<const Vec2>)>& contour) {
    using Verb = PathVerb;
    const std::span<const Vec2> pts = path.points;
    std::vector<Vec2> poly;
    auto flush = [&] {
        // Drops an explicit return to the start, so a contour closed with a lineTo to its first
        // point is not reported with that point doubled.
        if (poly.size() > 1 && poly.front() == poly.back()) poly.pop_back();
        if (poly.size() >= 2) contour(poly);
        poly.clear();
    };
    std::size_t i = 0;
    for (Verb v : path.verbs) {
        switch (v) {
            case Verb::Move:
                flush();
                poly.push_back(pts[i++]);
                break;
            case Verb::Line:
                poly.push_back(pts[i++]);
                break;
            case Verb::Quad: {
                // A curve starts where the polyline ends; with no earlier point, its own first
                // control point stands in as the start.
                const Vec2 p0 = poly.empty() ? pts[i] : poly.back();
                const Vec2 c = pts[i], p = pts[i + 1];
                i += 2;
                // For p0 (0, 0), c (1, 2), p (2, 0) the second difference is (0, -4), so dev is 1;
                // at tolerance 0.25 that makes 2 pieces.
                const double dev = 0.25 * std::hypot(p0.x - 2 * c.x + p.x, p0.y - 2 * c.y + p.y);
                const int n = piecesFor(dev, tolerance);
                // k starts at 1 because p0 is already in the polyline, and at k = n we have u = 0,
                // so the end point comes out exactly.
                for (int k = 1; k <= n; ++k) {
                    const double t = static_cast<double>(k) / n, u = 1 - t;
                    poly.push_back({u * u * p0.x + 2 * u * t * c.x + t * t * p.x,
                                    u * u * p0.y + 2 * u * t * c.y + t * t * p.y});
                }
                break;
            }
            case Verb::Cubic: {
                const Vec2 p0 = poly.empty() ? pts[i] : poly.back();
                const Vec2 c1 = pts[i], c2 = pts[i + 1], p = pts[i + 2];
                i += 3;
                const double d1 = std::hypot(p0.x - 2 * c1.x + c2.x, p0.y - 2 * c1.y + c2.y);
                const double d2 = std::hypot(c1.x - 2 * c2.x + p.x, c1.y - 2 * c2.y + p.y);
                // Each second difference of the control polygon is taken, and the larger one,
                // scaled by 0.75, bounds the cubic's deviation.
                const int n = piecesFor(0.75 * std::max(d1, d2), tolerance);
                for (int k = 1; k <= n; ++k) {
                    const double t = static_cast<double>(k) / n, u = 1 - t;
                    const double b0 = u * u * u, b1 = 3 * u * u * t, b2 = 3 * u * t * t,
                                 b3 = t * t * t;
                    poly.push_back({b0 * p0.x + b1 * c1.x + b2 * c2.x + b3 * p.x,
                                    b0 * p0.y + b1 * c1.y + b2 * c2.y + b3 * p.y});
                }
                break;
            }
            case Verb::Close:
                flush();
                break;
        }
    }
    flush();
}

double signedArea2(std::span<const Vec2> poly) {
    double s = 0;
    // j starts at the last index so the closing edge is counted. An empty list never enters the
    // loop and gives 0. For the square (0,0) (1,0) (1,1) (0,1) the sum is 2.
    for (std::size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++)
        s += poly[j].x * poly[i].y - poly[i].x * poly[j].y;
    return s;
}

}  // namespace velund
