#include "platform/pixels/path_scan.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "platform/pixels/canvas.h"

namespace velund {
namespace {

// The slow, obviously right rule: the winding of the polygon about the pixel
// centre, counted edge by edge (a crossing when the edge spans the centre's
// line half-open, [ya, yb)).
bool insideReference(const std::vector<Vec2>& poly, double px, double py, FillRule rule) {
    int winding = 0, crossings = 0;
    for (std::size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
        const Vec2 a = poly[j], b = poly[i];
        if (a.y == b.y) continue;
        const bool down = a.y < b.y;
        const Vec2 lo = down ? a : b, hi = down ? b : a;
        if (!(py >= lo.y && py < hi.y)) continue;
        const double x = lo.x + (py - lo.y) * (hi.x - lo.x) / (hi.y - lo.y);
        if (x <= px) continue;  // crossings right of the centre
        ++crossings;
        winding += down ? 1 : -1;
    }
    return rule == FillRule::EvenOdd ? (crossings & 1) != 0 : winding != 0;
}

Bitmap scanned(const Path& path, FillRule rule, int w, int h, const Affine& m = {}) {
    Bitmap b(w, h, PixelFormat::Rgb32, kWhite);
    PathScanner().scan(path, rule, m, {0, 0, w, h}, [&](int y, int x0, int x1) {
        for (int x = x0; x < x1; ++x) {
            EXPECT_EQ(b.pixel(x, y), kWhite) << "pixel filled twice";
            b.setPixel(x, y, kBlack);
        }
    });
    return b;
}

TEST(PathScanner, MatchesTheWindingRuleOnRandomPolygons) {
    std::mt19937 rng(7);
    std::uniform_real_distribution<double> coord(-5, 45);
    for (int iter = 0; iter < 200; ++iter) {
        std::vector<Vec2> poly(3 + iter % 7);
        for (Vec2& p : poly)
            p = {std::round(coord(rng) * 4) / 4, std::round(coord(rng) * 4) / 4};
        Path path;
        path.addPolygon(std::span<const Vec2>(poly));
        for (FillRule rule : {FillRule::EvenOdd, FillRule::NonZero}) {
            const Bitmap b = scanned(path, rule, 40, 40);
            for (int y = 0; y < 40; ++y)
                for (int x = 0; x < 40; ++x)
                    ASSERT_EQ(b.pixel(x, y) == kBlack,
                              insideReference(poly, x + 0.5, y + 0.5, rule))
                        << iter << " " << x << "," << y;
        }
    }
}

// On integer corners the scanner's inside is the canvas polygon's interior:
// every scanned pixel is one the canvas fills (the canvas adds its border).
TEST(PathScanner, IntegerPolygonsLieInsideTheCanvasPolygon) {
    std::mt19937 rng(3);
    std::uniform_int_distribution<int> coord(0, 30);
    for (int iter = 0; iter < 100; ++iter) {
        std::vector<Point> pts(4);
        for (Point& p : pts)
            p = {coord(rng), coord(rng)};
        Path path;
        path.addPolygon(std::span<const Point>(pts));
        const Bitmap inside = scanned(path, FillRule::EvenOdd, 32, 32);
        Bitmap canvasPixels(32, 32, PixelFormat::Rgb32, kWhite);
        Canvas c(canvasPixels);
        c.setBrushColor(kBlack);
        c.setPenColor(kBlack);
        c.polygon(pts);
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x)
                if (inside.pixel(x, y) == kBlack) {
                    ASSERT_EQ(canvasPixels.pixel(x, y), kBlack);
                }
    }
}

TEST(PathScanner, CurvesAreFlattenedCloseToTheCircle) {
    Path circle;
    circle.addEllipse({50, 50}, 40, 40);
    double worst = 0;
    circle.flatten(kScanTolerance, [&](std::span<const Vec2> poly) {
        for (const Vec2& p : poly)
            worst = std::max(worst, std::abs(std::hypot(p.x - 50, p.y - 50) - 40));
    });
    EXPECT_LT(worst, 0.02);  // the cubic quarters are within 0.03 % of the radius
    // Filled: pixel centres within the radius, within a pixel of the edge.
    const Bitmap b = scanned(circle, FillRule::NonZero, 100, 100);
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x) {
            const double r = std::hypot(x + 0.5 - 50, y + 0.5 - 50);
            if (r < 39.9) {
                ASSERT_EQ(b.pixel(x, y), kBlack) << x << "," << y;
            }
            if (r > 40.1) {
                ASSERT_EQ(b.pixel(x, y), kWhite) << x << "," << y;
            }
        }
}

TEST(PathScanner, TransformAndWindowClipTheSpans) {
    Path square;
    const Vec2 pts[4] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    square.addPolygon(std::span<const Vec2>(pts));
    // Doubled and moved by (5, 3): pixels [5, 25) × [3, 23), seen through
    // the window [10, 30) × [0, 8).
    int count = 0;
    PathScanner().scan(square, FillRule::NonZero, Affine{2, 0, 0, 2, 5, 3}, {10, 0, 30, 8},
                       [&](int y, int x0, int x1) {
                           EXPECT_GE(y, 3);
                           EXPECT_LT(y, 8);
                           EXPECT_EQ(x0, 10);
                           EXPECT_EQ(x1, 25);
                           count += x1 - x0;
                       });
    EXPECT_EQ(count, 5 * 15);
}

TEST(Affine, ComposesRotatesAndTranslates) {
    const Affine r = Affine::rotate(90);  // clockwise on a y-down screen
    const Vec2 p = r.apply({10, 0});
    EXPECT_NEAR(p.x, 0, 1e-12);
    EXPECT_NEAR(p.y, 10, 1e-12);
    const Affine m = Affine::translate(3, 4).after(Affine::scale(2, 5));
    EXPECT_EQ(m.apply({1, 1}), (Vec2{5, 9}));
}

}  // namespace
}  // namespace velund
