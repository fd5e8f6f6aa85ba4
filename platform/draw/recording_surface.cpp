#include "platform/draw/recording_surface.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "platform/draw/trace.h"

namespace velund {

namespace {

// Convex: every turn of the closed polygon has one sign (or none).
bool convex(std::span<const Vec2> p) {
    int sign = 0;
    const std::size_t n = p.size();
    for (std::size_t i = 0; i < n; ++i) {
        const Vec2 a = p[i], b = p[(i + 1) % n], c = p[(i + 2) % n];
        const double cross = (b.x - a.x) * (c.y - b.y) - (b.y - a.y) * (c.x - b.x);
        const int s = cross > 0 ? 1 : cross < 0 ? -1 : 0;
        if (s == 0) continue;
        if (sign == 0) sign = s;
        if (s != sign) return false;
    }
    return true;
}

double cross(Vec2 o, Vec2 a, Vec2 b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Where segments ab and cd cross, when they cross at one point inside both.
std::optional<Vec2> crossing(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
    const double d1 = cross(a, b, c), d2 = cross(a, b, d);
    const double d3 = cross(c, d, a), d4 = cross(c, d, b);
    if (!((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0))) return std::nullopt;
    if (!((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0))) return std::nullopt;
    const double t = d3 / (d3 - d4);
    return Vec2{a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)};
}

// A quadrilateral that is not convex as the triangles that fill what the
// alternate rule fills of it: a crossed one (a bow-tie) as its two lobes,
// which meet where its sides cross; a dart split along the diagonal from its
// reflex corner. A band's cells are quadrilaterals with corners rounded to
// pixels, and a few are not convex; as triangles they stay convex pieces of
// the band.
std::vector<std::array<Vec2, 3>> trianglesOf(std::span<const Vec2> q) {
    if (const auto x = crossing(q[0], q[1], q[2], q[3]))
        return {{*x, q[1], q[2]}, {*x, q[3], q[0]}};
    if (const auto x = crossing(q[1], q[2], q[3], q[0]))
        return {{q[0], q[1], *x}, {*x, q[2], q[3]}};
    const double area = signedArea2(q);
    for (std::size_t i = 0; i < 4; ++i) {
        const double turn = cross(q[(i + 3) % 4], q[i], q[(i + 1) % 4]);
        if ((area > 0 && turn < 0) || (area < 0 && turn > 0))  // reflex at i
            return {{q[i], q[(i + 1) % 4], q[(i + 2) % 4]}, {q[(i + 2) % 4], q[(i + 3) % 4], q[i]}};
    }
    return {};
}

// Scales a picture's own box onto `box`.
Affine placeBox(double w, double h, const PixelBox& box) {
    return {static_cast<double>(box.width) / w,
            0,
            0,
            static_cast<double>(box.height) / h,
            static_cast<double>(box.left),
            static_cast<double>(box.top)};
}

}  // namespace

RecordedShape& RecordingSurface::shapeFor(Kind kind, Color color, FillRule rule) {
    color &= 0xFFFFFF;
    if (kind == Kind::Other || lastKind_ != kind || shapes_.empty() ||
        shapes_.back().color != color) {
        shapes_.push_back({Path{}, rule, color, kind == Kind::Convex, kind == Kind::Region});
    }
    lastKind_ = kind;
    return shapes_.back();
}

void RecordingSurface::fill(Color color) {
    paper_ = color & 0xFFFFFF;
    shapes_.clear();
    lastKind_ = Kind::Other;
}

void RecordingSurface::ellipse(int x1, int y1, int x2, int y2, Color color) {
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    if (x1 == x2 || y1 == y2) return;
    const double rx = (static_cast<double>(x2) - x1) / 2, ry = (static_cast<double>(y2) - y1) / 2;
    // addEllipse turns clockwise on the screen, as the polygons are turned.
    shapeFor(Kind::Convex, color, FillRule::NonZero).path.addEllipse({x1 + rx, y1 + ry}, rx, ry);
}

void RecordingSurface::polygon(std::span<const Point> points, Color color) {
    if (points.size() < 3) return;
    scratch_.clear();
    for (const Point& p : points)
        scratch_.push_back({static_cast<double>(p.x), static_cast<double>(p.y)});
    const double area = signedArea2(scratch_);
    if (convex(scratch_)) {
        if (area == 0) return;  // a line: no inside
        if (area < 0) std::reverse(scratch_.begin(), scratch_.end());
        shapeFor(Kind::Convex, color, FillRule::NonZero).path.addPolygon(scratch_);
    } else if (scratch_.size() == 4) {
        for (std::array<Vec2, 3>& t : trianglesOf(scratch_)) {
            const double a = signedArea2(t);
            if (a == 0) continue;
            if (a < 0) std::reverse(t.begin(), t.end());
            shapeFor(Kind::Convex, color, FillRule::NonZero).path.addPolygon(t);
        }
    } else {
        shapeFor(Kind::Other, color, FillRule::EvenOdd).path.addPolygon(scratch_);
    }
}

void RecordingSurface::text(FontEngine& engine, const LogFont& font, int x, int y,
                            std::u32string_view text, Color color) {
    addText(engine.outline(font, x, y, text), color);
}

void RecordingSurface::cluster(FontEngine& engine, const LogFont& font, double x, double y,
                               const GlyphCluster& cluster, Color color) {
    addText(engine.outline(font, x, y, cluster), color);
}

void RecordingSurface::addText(Path outline, Color color) {
    if (outline.empty()) return;
    shapeFor(Kind::Text, color, FillRule::NonZero).path.append(outline);
}

void RecordingSurface::region(const Path& outlines, Color color) {
    if (outlines.empty()) return;
    shapeFor(Kind::Region, color, FillRule::NonZero).path.append(outlines);
}

void RecordingSurface::picture(const Bitmap& mask, const VectorArt* art, const PixelBox& box,
                               Color color) {
    if (box.width <= 0 || box.height <= 0) return;
    if (art != nullptr) {
        if (art->path.empty() || !(art->width > 0) || !(art->height > 0)) return;
        shapeFor(Kind::Other, color, art->rule).path =
            art->path.transformed(placeBox(art->width, art->height, box));
        return;
    }
    if (mask.empty()) return;
    Path ink = tracePicture(mask);
    if (ink.empty()) return;
    ink.transform(placeBox(mask.width(), mask.height(), box));
    shapeFor(Kind::Other, color, FillRule::EvenOdd).path = std::move(ink);
}

}  // namespace velund
