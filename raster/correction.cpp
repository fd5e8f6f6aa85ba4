/*
 * Draws correction lines across a raster. Each line joins two ends, each found by picking a random
 * pixel on a border the target is not on and pulling it part way toward the target. A blur pen
 * walks the line with Lineit2, smearing colour into white pixels; the other pen draws the line in
 * white. The last two functions give targets on a three-by-three grid of the raster.
 */
#include "raster/correction.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <stdexcept>
#include <utility>

#include "platform/text/numbers.h"

namespace velund {

namespace {

// Saturates a long long to the int range.
int clampToInt(long long v) {
    return static_cast<int>(
        std::clamp<long long>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// v + round(sqrt(t) * (target - v) / 100), kept in the int range.
int pull(int v, int target, int t) {
    // Computed in double so target - v cannot overflow. For example, t = 2500 pulls half way, so v
    // = 0 and target = 100 give 50.
    const double delta = std::sqrt(static_cast<double>(t)) *
                         (static_cast<double>(target) - static_cast<double>(v)) / 100.0;
    return clampToInt(static_cast<long long>(v) + roundHalfEven(delta));
}

}  // namespace

LineEnd chooseLineEnd(int x0, int y0, int w, int h, RandomGenerator& random) {
    if (w < 1 || h < 1) throw std::invalid_argument("chooseLineEnd: empty raster");
    // Borders 0..3 are top, bottom, left and right; a border is refused when the target lies on
    // it.
    const bool allowed[4] = {y0 != 0, y0 != h - 1, x0 != 0, x0 != w - 1};
    if (!(allowed[0] || allowed[1] || allowed[2] || allowed[3])) {
        throw std::invalid_argument("chooseLineEnd: the target lies on every border");
    }
    LineEnd e;
    do {
        // Redrawn until the border is allowed; with a draw below 40, dividing by 10 gives 0..3.
        e.border = static_cast<int>(divTrunc(random.Random(40), 10));
    } while (!allowed[e.border]);
    switch (e.border) {
        case 0:
            e.onBorder = {random.Random(w), 0};
            break;
        case 1:
            e.onBorder = {random.Random(w), h - 1};
            break;
        case 2:
            e.onBorder = {0, random.Random(h)};
            break;
        default:
            e.onBorder = {w - 1, random.Random(h)};
            break;
    }
    // With a draw in 0..9999, sqrt(t) / 100 covers from none to 99 hundredths of the distance to
    // the target.
    e.end.x = pull(e.onBorder.x, x0, random.Random(10000));
    e.end.y = pull(e.onBorder.y, y0, random.Random(10000));
    return e;
}

void Lineit2(Bitmap& raster, int x1, int y1, int x2, int y2, int tolerance, Color& inkColor) {
    const int w = raster.width(), h = raster.height();
    if (w <= 0 || h <= 0) return;
    x1 = std::clamp(x1, 0, w - 1);
    x2 = std::clamp(x2, 0, w - 1);
    y1 = std::clamp(y1, 0, h - 1);
    y2 = std::clamp(y2, 0, h - 1);

    int counter = 0;
    Color previous = kWhite;
    Color paint = raster.store(inkColor);
    // Stepping from a pixel that was not white onto a white one takes that colour as ink and
    // paints `tolerance` pixels from there: with tolerance 3, red followed by four whites gives
    // three red pixels and one white. The chosen ink is written back to inkColor. `previous` holds
    // the colour before painting, so painted pixels never start a new smear.
    auto visit = [&](int x, int y) {
        Color& pixel = raster.row(y)[x];
        const Color c = pixel;
        if (c == kWhite && previous != kWhite) {
            inkColor = previous;
            paint = raster.store(inkColor);
            counter = tolerance;
        }
        if (counter > 0) pixel = paint;
        --counter;
        previous = c;
    };

    // The ends are swapped so the walk always runs toward growing y (steep) or x (flat), and the
    // smear spreads in that direction.
    if (std::abs(x2 - x1) < std::abs(y2 - y1)) {
        // Steep: one pixel per row, from the smaller y down.
        if (y1 > y2) {
            std::swap(x1, x2);
            std::swap(y1, y2);
        }
        const int adx = std::abs(x2 - x1), dy = y2 - y1;
        const int sx = x2 > x1 ? 1 : -1;
        int err = 2 * adx - dy;
        for (int x = x1, y = y1; y <= y2; ++y) {
            visit(x, y);
            if (err >= 0) {
                x += sx;
                err += 2 * (adx - dy);
            } else {
                err += 2 * adx;
            }
        }
    } else {
        // Flat: one pixel per column, from the smaller x rightwards.
        if (x1 > x2) {
            std::swap(x1, x2);
            std::swap(y1, y2);
        }
        const int ady = std::abs(y2 - y1), dx = x2 - x1;
        const int sy = y2 > y1 ? 1 : -1;
        int err = 2 * ady - dx;
        for (int x = x1, y = y1; x <= x2; ++x) {
            visit(x, y);
            if (err >= 0) {
                y += sy;
                err += 2 * (ady - dx);
            } else {
                err += 2 * ady;
            }
        }
    }
}

void drawCorrectionLine(Bitmap& raster, Point target, const CorrectionPen& pen,
                        RandomGenerator& random) {
    const int w = raster.width(), h = raster.height();
    // The two ends are chosen independently, so the line need not pass through the target.
    const Point a = chooseLineEnd(target.x, target.y, w, h, random).end;
    const Point b = chooseLineEnd(target.x, target.y, w, h, random).end;
    if (pen.kind == CorrectionKind::Blur) {
        Lineit2(raster, a.x, a.y, b.x, b.y, pen.tolerance, pen.inkColor);
    } else {
        Canvas canvas(raster);
        canvas.setPenColor(kWhite);
        canvas.moveTo(a.x, a.y);
        canvas.lineTo(b.x, b.y);
    }
}

void correctionRun(Bitmap& raster, Point target, int lineCount, const CorrectionPen& pen,
                   RandomGenerator& random, ProgressReporter* progress) {
    if (raster.empty() || lineCount < 1) return;
    if (progress) {
        progress->setPrefix(pen.kind == CorrectionKind::Blur ? kBlurProgress : kInaccuracyProgress);
    }
    for (int i = 1; i <= lineCount; ++i) {
        drawCorrectionLine(raster, target, pen, random);
        if (progress) progress->report(i, lineCount);
    }
}

Point directionTarget(Direction direction, int w, int h) {
    const int index = static_cast<int>(direction);
    // Directions number a three-by-three grid row by row: index 5 is column 2, row 1, the point (w
    // - 1, h / 2).
    const int column = index % 3, row = index / 3;
    const int xs[3] = {0, static_cast<int>(divTrunc(w, 2)), w - 1};
    const int ys[3] = {0, static_cast<int>(divTrunc(h, 2)), h - 1};
    return {xs[column], ys[row]};
}

AutoCorrectionTargets chooseAutoCorrectionTargets(int w, int h, RandomGenerator& random) {
    int b = 0, a = 0;
    // Any cell but the centre; the second point is the cell opposite it through the centre.
    do {
        b = random.Random(3);
        a = random.Random(3);
    } while (b == 1 && a == 1);
    auto cell = [](int k, int side) {
        // k * side / 2 reaches side itself for k = 2: with w = 100, h = 60, b = 0 and a = 2, the
        // points are (0, 60) and (100, 0).
        return static_cast<int>(divTrunc(static_cast<long long>(k) * side, 2));
    };
    return {{cell(b, w), cell(a, h)}, {cell(2 - b, w), cell(2 - a, h)}};
}

}  // namespace velund
