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
// f(x, y, colour, rightMatches); reports progress per column. The columns
// are read a block at a time into a transposed copy, so that walking down a
// column does not touch a new cache line per pixel.
template <class F>
void forEachInkPixel(const Bitmap& source, ProgressReporter* progress, F&& f) {
    const int w = source.width(), h = source.height();
    const long long total = static_cast<long long>(w) * h;
    if (progress) progress->setPrefix(kRotationProgress);
    constexpr int kBlock = 16;
    // Column c of the block (and the one right of it) at columns[c * h + y].
    std::vector<Color> columns(static_cast<std::size_t>(kBlock + 1) * h);
    for (int first = 0; first < w; first += kBlock) {
        const int count = std::min(kBlock + 1, w - first);
        for (int y = 0; y < h; ++y) {
            const Color* row = source.row(y) + first;
            for (int c = 0; c < count; ++c)
                columns[static_cast<std::size_t>(c) * h + y] = row[c];
        }
        for (int c = 0; c < kBlock && first + c < w; ++c) {
            const int x = first + c;
            const Color* column = columns.data() + static_cast<std::size_t>(c) * h;
            const Color* right = x + 1 < w ? column + h : nullptr;
            if (progress) progress->report(static_cast<long long>(x) * h + 1, total);
            for (int y = 0; y < h; ++y) {
                const Color p = column[y];
                if (p == kWhite) continue;
                f(x, y, p, right && right[y] == p);
            }
            if (progress) progress->report(static_cast<long long>(x + 1) * h, total);
        }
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
    // row (the steps of one row side by side), and the threshold as a whole
    // number (for a whole r, r < t is r < ceil(t)).
    const std::size_t stride = steps + 1;
    std::vector<double> cosK(stride), sinK(stride);
    std::vector<int> threshold(stride);
    struct RowTerm {
        double sinTerm, cosTerm;
    };
    std::vector<RowTerm> rowTerms(stride * static_cast<std::size_t>(h));
    for (std::size_t i = 1; i <= steps; ++i) {
        const int k = sign * static_cast<int>(i);
        cosK[i] = std::cos(degreesToRadians(k));
        sinK[i] = std::sin(degreesToRadians(k));
        const double q = static_cast<double>(k) / angle;
        threshold[i] = static_cast<int>(std::ceil(1000.0 * (q * q * q * q)));
        for (int y = 0; y < h; ++y)
            rowTerms[y * stride + i] = {(y - cy) * sinK[i], (y - cy) * cosK[i]};
    }
    std::vector<double> colCos(stride), colSin(stride);

    const Bitmap source = raster;
    raster.fill(kWhite);
    // The generator works on a local copy (kept in registers) and hands its
    // state back however the walk ends: the same numbers in the same order.
    RandomGenerator local = random;
    struct HandBack {
        RandomGenerator& to;
        const RandomGenerator& from;
        ~HandBack() { to = from; }
    } handBack{random, local};
    int column = -1;
    forEachInkPixel(source, progress, [&](int x, int y, Color p, bool right) {
        if (x != column) {
            column = x;
            for (std::size_t i = 1; i <= steps; ++i) {
                colCos[i] = (x - cx) * cosK[i];
                colSin[i] = (x - cx) * sinK[i];
            }
        }
        const RowTerm* terms = rowTerms.data() + y * stride;
        for (std::size_t i = 1; i <= steps; ++i) {
            if (local.Random(1000) >= threshold[i]) continue;
            const long long xr = roundEvenSmall(colCos[i] - terms[i].sinTerm) + cx;
            const long long yr = roundEvenSmall(terms[i].cosTerm + colSin[i]) + cy;
            place(raster, xr, yr, p, right);
        }
    });
}

}  // namespace velund
