// Writes the built-in centre emblem's paths (builtinCenterEmblemArt) as C++
// data: the path's verbs and its points as exact hexadecimal literals. The
// recipe below runs here, at build time; the programs only read its result.
//   velund-emblem-art OUTPUT.cpp
#include <cmath>
#include <cstdio>
#include <numbers>
#include <vector>

#include "model/emblem_art_data.h"
#include "platform/draw/surface.h"
#include "platform/pixels/path_scan.h"
#include "platform/system/generated_source.h"

namespace velund {

namespace {

// Heater shield: flat top, straight sides, two quadratic curves meeting in a
// point; in the shield's own (unscaled) units.
std::vector<Vec2> shieldOutline() {
    constexpr double left = 14, right = 111, top = 9, shoulder = 62, tipX = 62.5, tipY = 118;
    std::vector<Vec2> pts{{left, top}, {right, top}, {right, shoulder}};
    constexpr int kCurveSteps = 96;
    for (int i = 1; i <= kCurveSteps; ++i) {
        const double t = static_cast<double>(i) / kCurveSteps;
        const double u = 1 - t;
        pts.push_back({u * u * right + 2 * u * t * right + t * t * tipX,
                       u * u * shoulder + 2 * u * t * 100 + t * t * tipY});
    }
    for (int i = kCurveSteps - 1; i >= 0; --i) {
        const double t = static_cast<double>(i) / kCurveSteps;
        const double u = 1 - t;
        pts.push_back({u * u * left + 2 * u * t * left + t * t * tipX,
                       u * u * shoulder + 2 * u * t * 100 + t * t * tipY});
    }
    return pts;
}

// A convex polygon (turning clockwise on the screen) moved inward by `d`: the
// polygon clipped by every edge's half-plane shifted inward.
std::vector<Vec2> inset(const std::vector<Vec2>& poly, double d) {
    std::vector<Vec2> out = poly;
    std::vector<double> side;
    for (std::size_t i = 0; i < poly.size() && !out.empty(); ++i) {
        const Vec2 a = poly[i], b = poly[(i + 1) % poly.size()];
        const double len = std::hypot(b.x - a.x, b.y - a.y);
        if (len == 0) continue;
        // Inward normal of a clockwise (y-down) polygon.
        const double nx = -(b.y - a.y) / len, ny = (b.x - a.x) / len;
        auto keep = [&](Vec2 p) { return (p.x - a.x) * nx + (p.y - a.y) * ny - d; };
        // Each point's side once; a half-plane that keeps every point leaves
        // the polygon as it is.
        side.resize(out.size());
        bool cuts = false;
        for (std::size_t j = 0; j < out.size(); ++j) {
            side[j] = keep(out[j]);
            cuts = cuts || side[j] < 0;
        }
        if (!cuts) continue;
        std::vector<Vec2> next;
        next.reserve(out.size() + 2);
        for (std::size_t j = 0; j < out.size(); ++j) {
            const std::size_t k = (j + 1) % out.size();
            const Vec2 p = out[j], q = out[k];
            const double kp = side[j], kq = side[k];
            if (kp >= 0) next.push_back(p);
            if ((kp >= 0) != (kq >= 0)) {
                const double t = kp / (kp - kq);
                next.push_back({p.x + t * (q.x - p.x), p.y + t * (q.y - p.y)});
            }
        }
        out = std::move(next);
    }
    return out;
}

std::vector<Vec2> starOutline(Vec2 centre, double outer, double inner) {
    std::vector<Vec2> pts;
    for (int i = 0; i < 10; ++i) {
        const double r = i % 2 == 0 ? outer : inner;
        const double a = -std::numbers::pi / 2 + i * std::numbers::pi / 5;
        pts.push_back({centre.x + r * std::cos(a), centre.y + r * std::sin(a)});
    }
    return pts;
}

VectorArt makeEmblemArt() {
    // A round medallion, so that the emblem stays inside a round frame at any
    // size up to the free centre: two rings around a small heater shield that
    // bears a five-pointed star. No ink lies outside the inscribed circle.
    // Every region is nested in or apart from the others, so one even-odd
    // path holds them all.
    constexpr double kSide = 125;
    constexpr Vec2 kCentre{62.5, 62.5};
    constexpr double kShieldScale = 0.62;  // the shield drawn small inside the rings
    VectorArt art;
    art.width = art.height = kSide;
    art.rule = FillRule::EvenOdd;
    // Radii just inside whole and half units, so that no pixel centre of the
    // 125-pixel bitmap lies on a circle and the bitmap stays symmetric.
    for (double r : {60.99, 55.99, 51.99, 49.99})
        art.path.addEllipse(kCentre, r, r);
    auto scaled = [&](std::vector<Vec2> pts) {
        for (Vec2& p : pts)
            p = {kCentre.x + (p.x - kCentre.x) * kShieldScale,
                 kCentre.y + (p.y - kCentre.y) * kShieldScale};
        return pts;
    };
    const std::vector<Vec2> shield = scaled(shieldOutline());
    // Borders: within 3 of the outline, and from 5 to 6.5 inside it.
    for (double d : {0.0, 3.0, 5.0, 6.5})
        art.path.addPolygon(inset(shield, d));
    art.path.addPolygon(scaled(starOutline({62.5, 60}, 31, 12.5)));
    return art;
}

}  // namespace

}  // namespace velund

int main(int argc, char** argv) {
    return velund::writeGeneratedSource(argc, argv, [](std::FILE* out) {
        const velund::VectorArt art = velund::makeEmblemArt();
        std::fprintf(out,
                     "// Written by velund-emblem-art; do not edit.\n"
                     "#include \"model/emblem_art_data.h\"\n\n"
                     "namespace velund::emblem_art_data {\n\n"
                     "const double kWidth = %a;\nconst double kHeight = %a;\n"
                     "const FillRule kRule = FillRule::%s;\n\n",
                     art.width, art.height,
                     art.rule == velund::FillRule::EvenOdd ? "EvenOdd" : "NonZero");
        std::fprintf(out, "const std::size_t kVerbCount = %zu;\nconst PathVerb kVerbs[] = {\n",
                     art.path.verbs().size());
        static const char* const kNames[] = {"Move", "Line", "Quad", "Cubic", "Close"};
        for (const velund::PathVerb verb : art.path.verbs())
            std::fprintf(out, "PathVerb::%s,\n", kNames[static_cast<int>(verb)]);
        std::fprintf(out, "};\n\nconst std::size_t kPointCount = %zu;\nconst Vec2 kPoints[] = {\n",
                     art.path.points().size());
        for (const velund::Vec2 p : art.path.points())
            std::fprintf(out, "{%a, %a},\n", p.x, p.y);
        // The pixels whose centres lie inside the paths, at the bitmap's side.
        constexpr int kSide = velund::emblem_art_data::kBitmapSide;
        std::vector<velund::emblem_art_data::InkSpan> spans;
        velund::PathScanner().scan(art.path, art.rule, velund::Affine{}, {0, 0, kSide, kSide},
                                   [&](int y, int x0, int x1) {
                                       spans.push_back({y, x0, x1});
                                   });
        std::fprintf(out, "};\n\nconst std::size_t kSpanCount = %zu;\nconst InkSpan kSpans[] = {\n",
                     spans.size());
        for (const auto& s : spans)
            std::fprintf(out, "{%d, %d, %d},\n", s.y, s.x0, s.x1);
        std::fprintf(out, "};\n\n}  // namespace velund::emblem_art_data\n");
    });
}
