#include "raster/rotation.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <numbers>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

constexpr std::size_t kStepsPerWord = 64;

// Bit i set where draws[i] < threshold[i], for i below `count` (at most 64).
// Both arrays may be read up to `count` rounded up to 8; the thresholds past
// `count` are 0.
inline std::uint64_t acceptedSteps(const std::uint16_t* draws, const std::uint16_t* threshold,
                                   std::size_t count) {
    std::uint64_t bits = 0;
#if defined(__SSE2__)
    // Draws and thresholds are below 2^15, so the signed comparison is exact.
    for (std::size_t i = 0; i < count; i += 8) {
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(draws + i));
        const __m128i t = _mm_loadu_si128(reinterpret_cast<const __m128i*>(threshold + i));
        const __m128i below = _mm_packs_epi16(_mm_cmplt_epi16(d, t), _mm_setzero_si128());
        bits |= static_cast<std::uint64_t>(_mm_movemask_epi8(below) & 0xFF) << i;
    }
#else
    for (std::size_t i = 0; i < count; ++i)
        bits |= static_cast<std::uint64_t>(draws[i] < threshold[i]) << i;
#endif
    return bits;
}

// The draws Random(1000) of the ghosted rotation, `perPixel` for each ink
// pixel, made ahead a block at a time in a tight loop of their own. The
// generator stays a local copy while drawing (kept in registers) and is
// handed back on destruction as if exactly the draws taken had been made:
// the same numbers in the same order, and the same state afterwards.
class GhostDraws {
  public:
    GhostDraws(RandomGenerator& random, std::size_t perPixel)
        : random_(random),
          local_(random),
          blockStart_(random),
          perPixel_(perPixel),
          block_(perPixel * std::max<std::size_t>(1, kBlockDraws / perPixel)) {}
    GhostDraws(const GhostDraws&) = delete;
    GhostDraws& operator=(const GhostDraws&) = delete;
    ~GhostDraws() {
        // The draws of the block not taken are made again from the block's
        // start, up to the ones taken.
        RandomGenerator handed = blockStart_;
        for (std::size_t i = 0; i < taken_; ++i)
            handed.Random(1000);
        random_ = handed;
    }

    // The next pixel's draws, one per step.
    const std::uint16_t* next() {
        if (taken_ == made_) refill();
        const std::uint16_t* draws = buffer_.data() + taken_;
        taken_ += perPixel_;
        return draws;
    }

  private:
    static constexpr std::size_t kBlockDraws = 1 << 14;

    void refill() {
        blockStart_ = local_;
        buffer_.resize(block_ + kStepsPerWord);
        RandomGenerator g = local_;
        for (std::size_t i = 0; i < block_; ++i)
            buffer_[i] = static_cast<std::uint16_t>(g.Random(1000));
        local_ = g;
        made_ = block_;
        taken_ = 0;
    }

    RandomGenerator& random_;
    RandomGenerator local_, blockStart_;
    std::size_t perPixel_, block_;
    // Room after the last pixel's draws for a whole word of steps.
    std::vector<std::uint16_t> buffer_;
    std::size_t made_ = 0, taken_ = 0;
};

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
    // step i (counted from 0 here, the angle k = sign * (i + 1)) the cosine
    // and sine, the row products of every row (the steps of one row side by
    // side), and the threshold as a whole number (for a whole r, r < t is
    // r < ceil(t)).
    std::vector<double> cosK(steps), sinK(steps);
    // Padded with thresholds of 0 (never drawn below) to whole words of steps.
    std::vector<std::uint16_t> threshold(steps + kStepsPerWord);
    struct RowTerm {
        double sinTerm, cosTerm;
    };
    std::vector<RowTerm> rowTerms(steps * static_cast<std::size_t>(h));
    for (std::size_t i = 0; i < steps; ++i) {
        const int k = sign * static_cast<int>(i + 1);
        cosK[i] = std::cos(degreesToRadians(k));
        sinK[i] = std::sin(degreesToRadians(k));
        const double q = static_cast<double>(k) / angle;
        threshold[i] = static_cast<std::uint16_t>(std::ceil(1000.0 * (q * q * q * q)));
        for (int y = 0; y < h; ++y)
            rowTerms[y * steps + i] = {(y - cy) * sinK[i], (y - cy) * cosK[i]};
    }
    std::vector<double> colCos(steps), colSin(steps);

    const Bitmap source = raster;
    raster.fill(kWhite);
    // Each ink pixel takes one draw per step, in order. The draws are made
    // ahead, a block at a time, and the generator is handed back as if only
    // the draws used had been made, however the walk ends.
    GhostDraws draws(random, steps);
    std::vector<std::uint64_t> accepted((steps + kStepsPerWord - 1) / kStepsPerWord);
    int column = -1;
    forEachInkPixel(source, progress, [&](int x, int y, Color p, bool right) {
        if (x != column) {
            column = x;
            for (std::size_t i = 0; i < steps; ++i) {
                colCos[i] = (x - cx) * cosK[i];
                colSin[i] = (x - cx) * sinK[i];
            }
        }
        // Which steps place the pixel, as bits, without a branch per step.
        const std::uint16_t* r = draws.next();
        for (std::size_t word = 0, first = 0; first < steps; ++word, first += kStepsPerWord)
            accepted[word] = acceptedSteps(r + first, threshold.data() + first,
                                           std::min(kStepsPerWord, steps - first));
        const RowTerm* terms = rowTerms.data() + y * steps;
        for (std::size_t word = 0; word < accepted.size(); ++word) {
            for (std::uint64_t bits = accepted[word]; bits != 0; bits &= bits - 1) {
                const std::size_t i =
                    word * kStepsPerWord + static_cast<std::size_t>(std::countr_zero(bits));
                const long long xr = roundEvenSmall(colCos[i] - terms[i].sinTerm) + cx;
                const long long yr = roundEvenSmall(terms[i].cosTerm + colSin[i]) + cy;
                place(raster, xr, yr, p, right);
            }
        }
    });
}

}  // namespace velund
