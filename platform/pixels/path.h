// Path: closed outlines of straight and curved pieces in a plane whose y runs
// downward, the vector counterpart of what the canvas fills. A path is a list
// of contours, each opened by moveTo and ended by close (a contour left open
// is closed where it is filled or written).
//
// Curves are quadratic (one control point, as TrueType glyphs and the traced
// pictures use) or cubic Bezier pieces. `flatten` turns them into polylines
// whose distance from the curve stays within a tolerance.
//
// Coordinates are doubles; an Affine maps them (x' = a·x + c·y + e,
// y' = b·x + d·y + f), as SVG's matrix(a b c d e f) and PDF's cm do.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "platform/pixels/canvas.h"

namespace velund {

struct Vec2 {
    double x = 0;
    double y = 0;
    friend bool operator==(const Vec2&, const Vec2&) = default;
};

// How the inside of a path is decided for a point: by the parity of the
// crossings of a ray from it (even-odd, the canvas's "alternate" rule), or by
// their signed count (nonzero, the rule of font outlines).
enum class FillRule { EvenOdd, NonZero };

struct Affine {
    double a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;

    Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + e, b * p.x + d * p.y + f}; }
    // This map after `first`: (this * first)(p) = this(first(p)).
    Affine after(const Affine& first) const;
    static Affine translate(double x, double y) { return {1, 0, 0, 1, x, y}; }
    static Affine scale(double sx, double sy) { return {sx, 0, 0, sy, 0, 0}; }
    // Turns by `degrees` clockwise on a screen whose y runs downward.
    static Affine rotate(double degrees);
    friend bool operator==(const Affine&, const Affine&) = default;
};

struct PathBounds {
    double minX = 0, minY = 0, maxX = 0, maxY = 0;
    bool empty = true;
    void add(Vec2 p);
};

enum class PathVerb : std::uint8_t { Move, Line, Quad, Cubic, Close };

// A run of a path's verbs with their points (Move, Line: one point; Quad:
// two; Cubic: three; Close: none).
struct PathView {
    std::span<const PathVerb> verbs;
    std::span<const Vec2> points;
};

// Every contour of the view as a closed polyline (the first point not
// repeated at the end), curves split until within `tolerance` of the true
// curve; contours of fewer than two points are left out.
void flattenPath(PathView path, double tolerance,
                 const std::function<void(std::span<const Vec2>)>& contour);

class Path {
  public:
    using Verb = PathVerb;

    void moveTo(Vec2 p);
    void lineTo(Vec2 p);
    void quadTo(Vec2 control, Vec2 p);
    void cubicTo(Vec2 control1, Vec2 control2, Vec2 p);
    void close();

    // A closed polygon through integer pixel points.
    void addPolygon(std::span<const Point> points);
    void addPolygon(std::span<const Vec2> points);
    // A closed ellipse of four cubic quarters (within 0.03 % of the radius).
    void addEllipse(Vec2 centre, double rx, double ry);
    // Appends all of `other`'s contours.
    void append(const Path& other);

    void transform(const Affine& m);
    Path transformed(const Affine& m) const;

    bool empty() const { return verbs_.empty(); }
    std::span<const Verb> verbs() const { return verbs_; }
    std::span<const Vec2> points() const { return points_; }
    // PathBounds of all points, control points included (the curves lie within).
    PathBounds bounds() const;

    PathView view() const { return {verbs_, points_}; }
    // Each contour (from a Move to the next Move) as a view of its own.
    void forEachContour(const std::function<void(PathView)>& contour) const;
    void flatten(double tolerance,
                 const std::function<void(std::span<const Vec2>)>& contour) const {
        flattenPath(view(), tolerance, contour);
    }

    friend bool operator==(const Path&, const Path&) = default;

  private:
    std::vector<Verb> verbs_;
    std::vector<Vec2> points_;  // Move, Line: 1; Quad: 2; Cubic: 3; Close: 0
};

// Twice the signed area of a closed polyline (positive when it runs
// clockwise on a y-down screen).
double signedArea2(std::span<const Vec2> polygon);

}  // namespace velund
