#include "raster/rotation.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <vector>

#include "platform/text/numbers.h"

namespace velund {

namespace {

double degreesToRadians(int degrees) {
    return degrees * std::numbers::pi / 180.0;
}

// Per-row products (y - cy) * sin and (y - cy) * cos of one angle. They are
// the very products of the formula, so the results stay bit-identical.
struct RowTerms {
    std::vector<double> sinTerm, cosTerm;
    RowTerms(int h, int cy, double c, double s) : sinTerm(h), cosTerm(h) {
        for (int y = 0; y < h; ++y) {
            sinTerm[y] = (y - cy) * s;
            cosTerm[y] = (y - cy) * c;
        }
    }
};

// Writes p at (x, y) and, with the right-neighbour rule, at (x + 1, y) first.
inline void place(Bitmap& target, long long x, long long y, Color p, bool rightMatches) {
    const int w = target.width(), h = target.height();
    if (y < 0 || y >= h) return;
    Color* row = target.row(static_cast<int>(y));
    if (rightMatches && x + 1 >= 0 && x + 1 < w) row[x + 1] = p;
    if (x >= 0 && x < w) row[x] = p;
}

// Visits the non-white pixels of `source` column by column and calls
// f(x, y, colour, rightMatches); reports progress per column.
template <class F>
void forEachInkPixel(const Bitmap& source, ProgressReporter* progress, F&& f) {
    const int w = source.width(), h = source.height();
    const long long total = static_cast<long long>(w) * h;
    if (progress) progress->setPrefix(kRotationProgress);
    for (int x = 0; x < w; ++x) {
        if (progress) progress->report(static_cast<long long>(x) * h + 1, total);
        for (int y = 0; y < h; ++y) {
            const Color* row = source.row(y);
            const Color p = row[x];
            if (p == kWhite) continue;
            f(x, y, p, x + 1 < w && row[x + 1] == p);
        }
        if (progress) progress->report(static_cast<long long>(x + 1) * h, total);
    }
}

}  // namespace

void rotatePlain(Bitmap& raster, int angle, ProgressReporter* progress) {
    angle = std::clamp(angle, -kMaxRotationAngle, kMaxRotationAngle);
    if (angle == 0 || raster.empty()) return;
    const int w = raster.width(), h = raster.height();
    const int cx = static_cast<int>(divTrunc(w, 2)), cy = static_cast<int>(divTrunc(h, 2));
    const double c = std::cos(degreesToRadians(angle)), s = std::sin(degreesToRadians(angle));
    const RowTerms rows(h, cy, c, s);

    const Bitmap source = raster;
    raster.fill(kWhite);
    double colCos = 0.0, colSin = 0.0;
    int column = -1;
    forEachInkPixel(source, progress, [&](int x, int y, Color p, bool right) {
        if (x != column) {
            column = x;
            colCos = (x - cx) * c;
            colSin = (x - cx) * s;
        }
        const long long xr = roundHalfEven(colCos - rows.sinTerm[y]) + cx;
        const long long yr = roundHalfEven(rows.cosTerm[y] + colSin) + cy;
        place(raster, xr, yr, p, right);
    });
}

void rotateGhosted(Bitmap& raster, int angle, RandomGenerator& random, ProgressReporter* progress) {
    angle = std::clamp(angle, -kMaxRotationAngle, kMaxRotationAngle);
    if (angle == 0 || raster.empty()) return;
    const int w = raster.width(), h = raster.height();
    const int cx = static_cast<int>(divTrunc(w, 2)), cy = static_cast<int>(divTrunc(h, 2));
    const int steps = std::abs(angle);
    const int sign = angle > 0 ? 1 : -1;

    // Per step i = 1..|A|: the angle k = sign * i, its row terms and the
    // probability threshold 1000 * (k / A)^4.
    std::vector<double> cosK(steps + 1), sinK(steps + 1), threshold(steps + 1);
    std::vector<RowTerms> rows;
    rows.reserve(steps + 1);
    rows.emplace_back(0, 0, 0.0, 0.0);
    for (int i = 1; i <= steps; ++i) {
        const int k = sign * i;
        cosK[i] = std::cos(degreesToRadians(k));
        sinK[i] = std::sin(degreesToRadians(k));
        const double q = static_cast<double>(k) / angle;
        threshold[i] = 1000.0 * (q * q * q * q);
        rows.emplace_back(h, cy, cosK[i], sinK[i]);
    }

    const Bitmap source = raster;
    raster.fill(kWhite);
    forEachInkPixel(source, progress, [&](int x, int y, Color p, bool right) {
        for (int i = 1; i <= steps; ++i) {
            const int r = random.Random(1000);
            if (!(r < threshold[i])) continue;
            const long long xr = roundHalfEven((x - cx) * cosK[i] - rows[i].sinTerm[y]) + cx;
            const long long yr = roundHalfEven(rows[i].cosTerm[y] + (x - cx) * sinK[i]) + cy;
            place(raster, xr, yr, p, right);
        }
    });
}

}  // namespace velund
