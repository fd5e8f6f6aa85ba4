#include "model/builtin_pictures.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

namespace velund {

namespace {

// Black columns [first, last] of each row of the frame triangle, top to bottom.
constexpr std::array<std::array<int, 2>, 20> kTriangleRows{{
    {25, 25}, {24, 26}, {22, 28}, {21, 29}, {20, 30}, {18, 31}, {17, 33},
    {16, 34}, {14, 35}, {13, 37}, {12, 38}, {10, 39}, {9, 40},  {8, 42},
    {6, 43},  {5, 44},  {4, 45},  {2, 47},  {1, 48},  {0, 49},
}};

struct Vec {
    double x;
    double y;
};

// Even-odd test of a point against a closed polygon.
bool insidePolygon(const std::vector<Vec>& poly, Vec p) {
    bool inside = false;
    for (std::size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
        const Vec a = poly[i];
        const Vec b = poly[j];
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) {
            inside = !inside;
        }
    }
    return inside;
}

double distanceToSegment(Vec p, Vec a, Vec b) {
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double len2 = dx * dx + dy * dy;
    double t = len2 > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / len2 : 0;
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

double distanceToBoundary(const std::vector<Vec>& poly, Vec p) {
    double best = INFINITY;
    for (std::size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
        best = std::min(best, distanceToSegment(p, poly[j], poly[i]));
    }
    return best;
}

// Heater shield: flat top, straight sides, two curves meeting in a point.
std::vector<Vec> shieldOutline() {
    constexpr double left = 14, right = 111, top = 9, shoulder = 62, tipX = 62.5, tipY = 118;
    std::vector<Vec> pts{{left, top}, {right, top}, {right, shoulder}};
    constexpr int kCurveSteps = 24;
    // Right curve: quadratic Bezier from the right shoulder to the tip.
    for (int i = 1; i <= kCurveSteps; ++i) {
        const double t = static_cast<double>(i) / kCurveSteps;
        const double u = 1 - t;
        pts.push_back({u * u * right + 2 * u * t * right + t * t * tipX,
                       u * u * shoulder + 2 * u * t * 100 + t * t * tipY});
    }
    // Left curve, mirrored, from the tip back up to the left shoulder.
    for (int i = kCurveSteps - 1; i >= 0; --i) {
        const double t = static_cast<double>(i) / kCurveSteps;
        const double u = 1 - t;
        pts.push_back({u * u * left + 2 * u * t * left + t * t * tipX,
                       u * u * shoulder + 2 * u * t * 100 + t * t * tipY});
    }
    return pts;
}

std::vector<Vec> starOutline(Vec centre, double outer, double inner) {
    std::vector<Vec> pts;
    for (int i = 0; i < 10; ++i) {
        const double r = i % 2 == 0 ? outer : inner;
        const double a = -std::numbers::pi / 2 + i * std::numbers::pi / 5;
        pts.push_back({centre.x + r * std::cos(a), centre.y + r * std::sin(a)});
    }
    return pts;
}

}  // namespace

Bitmap builtinFramePicture() {
    Bitmap b(50, 20, PixelFormat::Mono1, kWhite);
    for (int y = 0; y < static_cast<int>(kTriangleRows.size()); ++y) {
        for (int x = kTriangleRows[y][0]; x <= kTriangleRows[y][1]; ++x)
            b.setPixel(x, y, kBlack);
    }
    return b;
}

Bitmap builtinUnderlinePicture() {
    return builtinFramePicture();
}

namespace {

Bitmap drawCenterEmblem() {
    // A round medallion, so that the emblem stays inside a round frame at any
    // size up to the free centre: two rings around a small heater shield that
    // bears a five-pointed star. No ink lies outside the inscribed circle.
    constexpr int kSide = 125;
    constexpr Vec kCentre{62.5, 62.5};
    constexpr double kShieldScale = 0.62;  // the shield drawn small inside the rings
    const std::vector<Vec> shield = shieldOutline();
    const std::vector<Vec> star = starOutline({62.5, 60}, 31, 12.5);
    Bitmap b(kSide, kSide, PixelFormat::Mono1, kWhite);
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            const Vec p{x + 0.5, y + 0.5};
            const double r = std::hypot(p.x - kCentre.x, p.y - kCentre.y);
            bool ink = (r >= 56 && r < 61) || (r >= 50 && r < 52);
            // The shield, in its own unscaled coordinates.
            const Vec q{kCentre.x + (p.x - kCentre.x) / kShieldScale,
                        kCentre.y + (p.y - kCentre.y) / kShieldScale};
            if (!ink && insidePolygon(shield, q)) {
                const double d = distanceToBoundary(shield, q) * kShieldScale;
                ink = d < 3 || (d >= 5 && d < 6.5) || insidePolygon(star, q);
            }
            if (ink) b.setPixel(x, y, kBlack);
        }
    }
    return b;
}

}  // namespace

Bitmap builtinCenterEmblem() {
    static const Bitmap emblem = drawCenterEmblem();  // drawn once, copied out
    return emblem;
}

}  // namespace velund
