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

// roundHalfEven for |x| < 2^51: adding 1.5 * 2^52 leaves no bits below the
// unit, so the addition rounds x as the FPU rounds, to nearest with halves to
// even; subtracting it again is exact. Pixel coordinates are far inside that
// range.
inline long long roundEvenSmall(double x) {
    constexpr double kShift = 6755399441055744.0;
    return static_cast<long long>((x + kShift) - kShift);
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

void rotateGhostedReference(Bitmap& raster, int angle, RandomGenerator& random,
                            ProgressReporter* progress) {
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

void rotateGhosted(Bitmap& raster, int angle, RandomGenerator& random, ProgressReporter* progress) {
    angle = std::clamp(angle, -kMaxRotationAngle, kMaxRotationAngle);
    if (angle == 0 || raster.empty()) return;
    const int w = raster.width(), h = raster.height();
    const int cx = static_cast<int>(divTrunc(w, 2)), cy = static_cast<int>(divTrunc(h, 2));
    const auto steps = static_cast<std::size_t>(std::abs(angle));
    const int sign = angle > 0 ? 1 : -1;
    // Coordinates this far out cannot be rounded by roundEvenSmall: the
    // reference handles such rasters (none the program makes).
    if (static_cast<long long>(w) + h > (1LL << 40)) {
        rotateGhostedReference(raster, angle, random, progress);
        return;
    }

    // The same numbers as the reference, arranged for the inner loop: per
    // step i the cosine and sine of k = sign * i, the row products of every
    // row, and the threshold as a whole number (for a whole r, r < t is
    // r < ceil(t)).
    std::vector<double> cosK(steps + 1), sinK(steps + 1);
    std::vector<int> threshold(steps + 1);
    std::vector<double> rowSin((steps + 1) * static_cast<std::size_t>(h));
    std::vector<double> rowCos(rowSin.size());
    for (std::size_t i = 1; i <= steps; ++i) {
        const int k = sign * static_cast<int>(i);
        cosK[i] = std::cos(degreesToRadians(k));
        sinK[i] = std::sin(degreesToRadians(k));
        const double q = static_cast<double>(k) / angle;
        threshold[i] = static_cast<int>(std::ceil(1000.0 * (q * q * q * q)));
        for (int y = 0; y < h; ++y) {
            rowSin[i * h + y] = (y - cy) * sinK[i];
            rowCos[i * h + y] = (y - cy) * cosK[i];
        }
    }
    std::vector<double> colCos(steps + 1), colSin(steps + 1);

    const Bitmap source = raster;
    raster.fill(kWhite);
    int column = -1;
    forEachInkPixel(source, progress, [&](int x, int y, Color p, bool right) {
        if (x != column) {
            column = x;
            for (std::size_t i = 1; i <= steps; ++i) {
                colCos[i] = (x - cx) * cosK[i];
                colSin[i] = (x - cx) * sinK[i];
            }
        }
        for (std::size_t i = 1; i <= steps; ++i) {
            if (random.Random(1000) >= threshold[i]) continue;
            const long long xr = roundEvenSmall(colCos[i] - rowSin[i * h + y]) + cx;
            const long long yr = roundEvenSmall(rowCos[i * h + y] + colSin[i]) + cy;
            place(raster, xr, yr, p, right);
        }
    });
}

}  // namespace velund
