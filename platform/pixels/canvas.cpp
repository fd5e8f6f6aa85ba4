/*
 * Draws onto the bitmap a Canvas wraps: clipped horizontal runs, rectangles, ellipses, lines,
 * filled polygons, block copies with raster operations, transparent blits and flood fills. Every
 * shape is reduced to inclusive pixel spans per row, and hline is the common writer that clips
 * each span to the bitmap. Brush and pen colours pass through the bitmap's store() before any
 * pixel is written, and after a copy onto a mono bitmap each written pixel goes through toMono.
 * Copies from a canvas's own bitmap go through a separate copy of the source pixels first.
 */
#include "platform/pixels/canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "platform/pixels/ellipses_on_paper.h"
#include "platform/pixels/line_walk.h"

namespace velund {

namespace {

// An inclusive run of columns; the default {0, -1} is the empty span that span() and friends
// return for rows outside a shape.
struct Span {
    int left = 0;
    int right = -1;  // inclusive; right < left means empty
    bool empty() const { return right < left; }
};

// Clips the segment (x0, y0)-(x1, y1) to the box [lo, hi] in both axes
// (Liang-Barsky). Returns false when nothing of it lies inside.
bool clipSegment(double& x0, double& y0, double& x1, double& y1, double lo, double hiX,
                 double hiY) {
    // t0 and t1 are the parameters along the segment of the part still inside; each of the four
    // box sides can only shrink that range.
    double t0 = 0.0, t1 = 1.0;
    const double dx = x1 - x0, dy = y1 - y0;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {x0 - lo, hiX - x0, y0 - lo, hiY - y0};
    for (int i = 0; i < 4; ++i) {
        // A zero p means the segment runs parallel to this side, so it is either wholly outside it
        // (q < 0) or never limited by it.
        if (p[i] == 0.0) {
            if (q[i] < 0.0) return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0.0) {
            if (t > t1) return false;
            t0 = std::max(t0, t);
        } else {
            if (t < t0) return false;
            t1 = std::min(t1, t);
        }
    }
    // The new start is computed before x1 and y1 are overwritten and x0 is replaced last, because
    // both new ends are measured from the original start.
    const double ax = x0 + t0 * dx, ay = y0 + t0 * dy;
    x1 = x0 + t1 * dx;
    y1 = y0 + t1 * dy;
    x0 = ax;
    y0 = ay;
    return true;
}

// dst[i] := dst[i] op src[i] for i in [from, to); without a source the
// source pixels are white.
void applyRop(RasterOp op, Color* dst, const Color* src, long long from, long long to,
              bool haveSource) {
    if (from >= to) return;
    // With no source every source pixel counts as white, so OR and copy both give white, and AND
    // leaves the destination as it was.
    if (!haveSource) {
        switch (op) {
            case RasterOp::SrcAnd:
                return;  // AND with white keeps the destination
            case RasterOp::SrcCopy:
            case RasterOp::SrcPaint:
            case RasterOp::Whiteness:
                std::fill(dst + from, dst + to, kWhite);
                return;
        }
        return;
    }
    switch (op) {
        case RasterOp::SrcCopy:
            std::copy(src + from, src + to, dst + from);
            break;
        case RasterOp::SrcAnd:
            for (long long i = from; i < to; ++i)
                dst[i] &= src[i];
            break;
        case RasterOp::SrcPaint:
            for (long long i = from; i < to; ++i)
                dst[i] |= src[i];
            break;
        case RasterOp::Whiteness:
            std::fill(dst + from, dst + to, kWhite);
            break;
    }
}

}  // namespace

void Canvas::hline(int y, int x1, int x2, Color c) {
    // x1 and x2 are inclusive; both are clamped to the row, so callers may pass spans that reach
    // past either edge.
    if (y < 0 || y >= bmp_->height()) return;
    x1 = std::max(x1, 0);
    x2 = std::min(x2, bmp_->width() - 1);
    if (x2 < x1) return;
    Color* row = bmp_->row(y);
    std::fill(row + x1, row + x2 + 1, c);
}

void Canvas::fillRect(int x1, int y1, int x2, int y2) {
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    // The right and bottom edges are exclusive: fillRect(0, 0, 3, 2) fills columns 0 to 2 of rows
    // 0 and 1.
    const Color c = bmp_->store(brush_);
    const int top = std::max(y1, 0), bottom = std::min(y2, bmp_->height());
    for (int y = top; y < bottom; ++y)
        hline(y, x1, x2 - 1, c);
}

namespace {

// The rows of the ellipse inscribed in a box: a pixel belongs to it when its
// centre lies inside. Rows are computed from the box's own centre and offsets
// from both edges are equal, so the shape is exactly symmetric.
class EllipseRows {
  public:
    // Corners in any order; empty() when the box has no width or height.
    EllipseRows(int x1, int y1, int x2, int y2, int bitmapWidth) : bitmapWidth_(bitmapWidth) {
        // Corners are sorted so that x2 - x1 and y2 - y1 are the box's width and height; a_ and b_
        // are the half-axes, measured from the box's edges rather than rounded to pixels.
        if (x1 > x2) std::swap(x1, x2);
        if (y1 > y2) std::swap(y1, y2);
        x1_ = x1;
        x2_ = x2;
        y1_ = y1;
        y2_ = y2;
        w_ = static_cast<long long>(x2) - x1;
        h_ = static_cast<long long>(y2) - y1;
        a_ = static_cast<double>(w_) / 2.0;
        b_ = static_cast<double>(h_) / 2.0;
    }
    bool empty() const { return w_ == 0 || h_ == 0; }
    int top() const { return y1_; }
    int bottom() const { return y2_; }  // exclusive

    // The pixels of row y, clamped to a little beyond the bitmap.
    Span span(long long y) const {
        if (y < y1_ || y >= y2_) return {};
        // py is the distance of the row's pixel centre from the box centre; t is how much of the
        // half-width survives at that height.
        const double py = (static_cast<double>(y - y1_) + 0.5) - b_;
        const double t = 1.0 - (py / b_) * (py / b_);
        if (t < 0.0) return {};
        const double half = a_ * std::sqrt(t);
        // inset counts the columns cut off at each side: the first column whose centre reaches the
        // ellipse. For a 4 by 4 box, row 0 has py = -1.5, half = 1.32 and inset = ceil(0.18) = 1,
        // giving columns 1 and 2; row 1 has half = 1.94, inset 0, the full row.
        const double inset = std::ceil(a_ - half - 0.5);
        const long long k = static_cast<long long>(std::max(inset, 0.0));
        // When both insets meet or cross nothing of the row remains, so the row is empty rather
        // than inverted.
        if (2 * k >= w_) return {};
        const long long l = x1_ + k, r = x2_ - 1 - k;
        // Clamp to a little beyond the bitmap so that the int fits.
        const long long lo = -2, hi = bitmapWidth_ + 2LL;
        return {static_cast<int>(std::clamp(l, lo, hi)), static_cast<int>(std::clamp(r, lo, hi))};
    }

  private:
    int bitmapWidth_;
    int x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
    long long w_ = 0, h_ = 0;
    double a_ = 0, b_ = 0;
};

}  // namespace

void Canvas::ellipse(int x1, int y1, int x2, int y2) {
    const EllipseRows shape(x1, y1, x2, y2, bmp_->width());
    if (shape.empty()) return;
    // Starting at row -1 lets the walk shift in the real span of the row above row 0, so the
    // outline test for row 0 sees its true neighbour.
    const int top = std::max(shape.top(), -1);
    const int bottom =
        static_cast<int>(std::min<long long>(shape.bottom(), bmp_->height() + 1LL));  // exclusive
    if (top >= bottom) return;

    const Color brush = bmp_->store(brush_);
    const Color pen = bmp_->store(pen_);
    // Three consecutive rows are kept so each row's outline can be found from the spans of the
    // rows above and below it.
    Span above = shape.span(top - 1LL), cur = shape.span(top);
    for (int y = top; y < bottom; ++y) {
        const Span below = shape.span(y + 1LL);
        if (!cur.empty() && y >= 0 && y < bmp_->height()) {
            // With the same pen and brush the outline need not be told apart, so the whole span is
            // one run.
            if (pen == brush) {
                hline(y, cur.left, cur.right, brush);
            } else {
                // Outermost pixels: those with a 4-neighbour outside the shape.
                int il = cur.left + 1, ir = cur.right - 1;
                // The first and last rows of the shape have an outside neighbour at every column,
                // so they are drawn entirely in the pen.
                if (above.empty() || below.empty()) {
                    ir = il - 1;
                } else {
                    // A pixel is inner only when the rows above and below both cover it; columns
                    // beyond their spans keep the pen at this row's ends.
                    il = std::max({il, above.left, below.left});
                    ir = std::min({ir, above.right, below.right});
                }
                if (ir < il) {
                    hline(y, cur.left, cur.right, pen);
                } else {
                    hline(y, cur.left, il - 1, pen);
                    hline(y, il, ir, brush);
                    hline(y, ir + 1, cur.right, pen);
                }
            }
        }
        above = cur;
        cur = below;
    }
}

namespace {

// Canvas::ellipses into `bitmap`; with `paper`, every pixel no ellipse covers
// is written in it, so that the bitmap is filled with paper first.
void paintEllipses(Bitmap& bitmap, std::span<const Canvas::EllipseBox> boxes, const Color* paper) {
    // top and bottom start inverted so that, with no non-empty box and no paper, the row loop does
    // not run at all.
    const int w = bitmap.width(), h = bitmap.height();
    std::vector<EllipseRows> shapes;
    std::vector<Color> colors;
    int top = h, bottom = 0;
    for (const Canvas::EllipseBox& box : boxes) {
        const EllipseRows shape(box.x1, box.y1, box.x2, box.y2, w);
        if (shape.empty()) continue;
        shapes.push_back(shape);
        colors.push_back(bitmap.store(box.color));
        top = std::min(top, std::max(shape.top(), 0));
        bottom = std::max(bottom, std::min(shape.bottom(), h));
    }
    const Color paperColor = paper ? bitmap.store(*paper) : kWhite;
    // With paper every row is visited, since rows that no ellipse touches must still be filled.
    if (paper) {
        top = 0;
        bottom = h;
    }
    // Row by row from the last ellipse to the first, each writing only the
    // part of its span that no later one covers.
    std::vector<Span> covered;
    std::vector<Span> parts;
    for (int y = top; y < bottom; ++y) {
        Color* row = bitmap.row(y);
        covered.clear();
        // Later boxes lie on top, so they are taken first; covered holds the clipped spans already
        // written in this row.
        for (std::size_t i = shapes.size(); i-- > 0;) {
            Span s = shapes[i].span(y);
            s.left = std::max(s.left, 0);
            s.right = std::min(s.right, w - 1);
            if (s.empty()) continue;
            // parts is the span with every covered span cut out; each cut leaves a left piece
            // (possibly empty) in place and appends a right piece.
            parts.assign(1, s);
            for (const Span& c : covered) {
                // n is taken before the cut so pieces appended for this covered span are not
                // tested against it again; they lie to its right already.
                const std::size_t n = parts.size();
                for (std::size_t k = 0; k < n; ++k) {
                    const Span p = parts[k];
                    if (p.empty() || c.right < p.left || c.left > p.right) continue;
                    parts[k] = {p.left, c.left - 1};
                    if (c.right < p.right) parts.push_back({c.right + 1, p.right});
                }
            }
            for (const Span& p : parts)
                if (!p.empty()) std::fill(row + p.left, row + p.right + 1, colors[i]);
            covered.push_back(s);
        }
        if (paper) {
            // The paper between the covered spans.
            std::sort(covered.begin(), covered.end(),
                      [](const Span& l, const Span& r) { return l.left < r.left; });
            int x = 0;
            for (const Span& c : covered) {
                if (c.left > x) std::fill(row + x, row + c.left, paperColor);
                x = std::max(x, c.right + 1);
            }
            if (x < w) std::fill(row + x, row + w, paperColor);
        }
    }
}

}  // namespace

void Canvas::ellipses(std::span<const EllipseBox> boxes) {
    paintEllipses(*bmp_, boxes, nullptr);
}

void fillThenEllipses(Bitmap& bitmap, Color paper, std::span<const Canvas::EllipseBox> boxes) {
    paintEllipses(bitmap, boxes, &paper);
}

void Canvas::lineTo(int x, int y) {
    const Point from = pos_;
    // The current position moves to the end point even when nothing can be drawn on an empty
    // bitmap.
    pos_ = {x, y};
    const Color c = bmp_->store(pen_);
    const int w = bmp_->width(), h = bmp_->height();
    if (w == 0 || h == 0) return;

    long long x0 = from.x, y0 = from.y, x1 = x, y1 = y;
    bool plotEnd = false;
    const long long steps = std::max(std::llabs(x1 - x0), std::llabs(y1 - y0));
    // A line far longer than the bitmap would make walkLine step through mostly unseen pixels, so
    // it is first clipped to a box two pixels beyond the bitmap's sides.
    if (steps > 4LL * (w + h) + 16) {
        // Far-reaching line: walk only the part near the bitmap.
        double fx0 = static_cast<double>(x0), fy0 = static_cast<double>(y0);
        double fx1 = static_cast<double>(x1), fy1 = static_cast<double>(y1);
        if (!clipSegment(fx0, fy0, fx1, fy1, -2.0, w + 1.0, h + 1.0)) return;
        // If clipping moved the end, the true end lies outside and the line continues past the
        // clipped end, so that pixel is painted as well; an unmoved end stays unpainted as for any
        // line.
        const bool endInside = fx1 == static_cast<double>(x1) && fy1 == static_cast<double>(y1);
        x0 = std::llround(fx0);
        y0 = std::llround(fy0);
        x1 = std::llround(fx1);
        y1 = std::llround(fy1);
        plotEnd = !endInside;
    }

    // The end pixel is not painted.
    walkLine(x0, y0, x1, y1, [&](long long px, long long py) {
        if (px >= 0 && px < w && py >= 0 && py < h) bmp_->row(static_cast<int>(py))[px] = c;
    });
    if (plotEnd && x1 >= 0 && x1 < w && y1 >= 0 && y1 < h) bmp_->row(static_cast<int>(y1))[x1] = c;
}

void Canvas::polygon(std::span<const Point> points) {
    const std::size_t n = points.size();
    if (n < 2) return;
    const int h = bmp_->height();

    if (n >= 3) {
        double minY = points[0].y, maxY = points[0].y;
        for (const Point& p : points) {
            minY = std::min(minY, static_cast<double>(p.y));
            maxY = std::max(maxY, static_cast<double>(p.y));
        }
        // Rows whose centre line y + 0.5 lies in [minY, maxY).
        const long long top = std::max<long long>(static_cast<long long>(std::ceil(minY - 0.5)), 0);
        const long long bottom =
            std::min<long long>(static_cast<long long>(std::ceil(maxY - 0.5)), h);  // exclusive
        const Color brush = bmp_->store(brush_);
        // The crossings buffer is reused between calls on the same thread to avoid an allocation
        // per polygon.
        thread_local std::vector<double> crossings;
        for (long long y = top; y < bottom; ++y) {
            const double yc = static_cast<double>(y) + 0.5;
            crossings.clear();
            for (std::size_t i = 0; i < n; ++i) {
                const Point& a = points[i];
                // The modulo pairs the last point with the first, closing the polygon.
                const Point& b = points[(i + 1) % n];
                // Horizontal edges never cross a centre line; each other edge counts a crossing on
                // a half-open range of y, so a vertex shared by two edges is counted once.
                if (a.y == b.y) continue;
                const double ya = a.y, yb = b.y;
                if ((yc >= ya && yc < yb) || (yc >= yb && yc < ya)) {
                    crossings.push_back(a.x +
                                        (yc - ya) * (static_cast<double>(b.x) - a.x) / (yb - ya));
                }
            }
            std::sort(crossings.begin(), crossings.end());
            // Alternate rule: inside between the 1st and 2nd, 3rd and 4th crossings...
            for (std::size_t k = 0; k + 1 < crossings.size(); k += 2) {
                // Pixel x is inside when its centre x + 0.5 lies between the two crossings; ceil(c
                // - 0.5) is the first such column and the second bound is exclusive.
                const double xa = std::ceil(crossings[k] - 0.5);
                const double xb = std::ceil(crossings[k + 1] - 0.5) - 1.0;
                if (xb < xa) continue;
                // Clamping keeps the double within int range; hline does the real clipping.
                const double lo = -1.0, hi = bmp_->width();
                hline(static_cast<int>(y), static_cast<int>(std::clamp(xa, lo, hi)),
                      static_cast<int>(std::clamp(xb, lo, hi)), brush);
            }
        }
    }

    // Border: the closed outline with the pen.
    const Point saved = pos_;
    // Starting from the last point makes the first lineTo draw the closing edge; each edge leaves
    // its end pixel unpainted, but that pixel is the start of the next edge.
    moveTo(points[n - 1].x, points[n - 1].y);
    for (const Point& p : points)
        lineTo(p.x, p.y);
    pos_ = saved;
}

void Canvas::copyRect(const PixelRect& to, const Bitmap& source, Point from, RasterOp op) {
    const int dx = to.x, dy = to.y, w = to.w, h = to.h, sx = from.x, sy = from.y;
    if (w <= 0 || h <= 0) return;
    // Copying a bitmap onto itself goes through a copy of the source block.
    if (&source == bmp_) {
        Bitmap block(w, h, source.format());
        Canvas(block).copyRect({0, 0, w, h}, source, from, RasterOp::SrcCopy);
        copyRect(to, block, {0, 0}, op);
        return;
    }
    const long long x0 = std::max<long long>(dx, 0);
    const long long x1 = std::min<long long>(static_cast<long long>(dx) + w, bmp_->width());
    const long long y0 = std::max<long long>(dy, 0);
    const long long y1 = std::min<long long>(static_cast<long long>(dy) + h, bmp_->height());
    if (x0 >= x1 || y0 >= y1) return;
    const bool mono = bmp_->isMono();
    for (long long y = y0; y < y1; ++y) {
        Color* dst = bmp_->row(static_cast<int>(y)) + x0;
        const long long n = x1 - x0;
        const long long syy = sy + (y - dy);
        // Source columns of this row that exist; the rest read as white.
        const long long first = sx + (x0 - dx);
        // lo and hi bound, as offsets from x0, the columns whose source pixels exist; with sx = -3
        // and dx = 0, first = -3 and lo = 3, so the first three pixels take the white-source op.
        const long long lo = std::clamp<long long>(-first, 0, n);
        const long long hi = std::clamp<long long>(source.width() - first, lo, n);
        const bool rowInside = syy >= 0 && syy < source.height();
        // A row outside the source, or no existing columns, makes the whole row use the
        // white-source case.
        const Color* src =
            rowInside && hi > lo ? source.row(static_cast<int>(syy)) + (first + lo) : nullptr;
        applyRop(op, dst, nullptr, 0, lo, false);
        applyRop(op, dst + lo, src, 0, hi - lo, src != nullptr);
        applyRop(op, dst, nullptr, hi, n, false);
        // A mono bitmap holds only black or white, so every pixel the op wrote is forced back to
        // one of them.
        if (mono) {
            for (long long x = 0; x < n; ++x)
                dst[x] = toMono(dst[x]);
        }
    }
}

void Canvas::stretchCopy(const PixelRect& to, const Bitmap& source, const PixelRect& from,
                         RasterOp op) {
    const int dx = to.x, dy = to.y, dw = to.w, dh = to.h;
    const int sx = from.x, sy = from.y, sw = from.w, sh = from.h;
    if (dw <= 0 || dh <= 0 || sw <= 0 || sh <= 0) return;
    if (&source == bmp_) {
        Bitmap block(sw, sh, source.format());
        Canvas(block).copyRect({0, 0, sw, sh}, source, {sx, sy}, RasterOp::SrcCopy);
        stretchCopy(to, block, {0, 0, sw, sh}, op);
        return;
    }
    const long long x0 = std::max<long long>(dx, 0);
    const long long x1 = std::min<long long>(static_cast<long long>(dx) + dw, bmp_->width());
    const long long y0 = std::max<long long>(dy, 0);
    const long long y1 = std::min<long long>(static_cast<long long>(dy) + dh, bmp_->height());
    if (x0 >= x1 || y0 >= y1) return;

    // Destination pixel i covers source offsets [i*s/d, (i+1)*s/d), at least one.
    auto rangeOf = [](long long i, long long s, long long d) {
        // With s = 3 and d = 6 each source column covers two destination columns; with s = 6 and d
        // = 3 each destination column takes two source columns, ANDed together so black wins when
        // shrinking.
        const long long a = i * s / d;
        const long long b = std::max((i + 1) * s / d, a + 1);
        return std::pair{a, b};
    };
    const long long cols = x1 - x0;
    std::vector<std::pair<long long, long long>> colRange(static_cast<std::size_t>(cols));
    long long srcLo = -1, srcHi = -1;
    for (long long x = x0; x < x1; ++x) {
        colRange[static_cast<std::size_t>(x - x0)] = rangeOf(x - dx, sw, dw);
    }
    // Column ranges grow with x, so the first and last ranges bound every source column this copy
    // reads.
    srcLo = colRange.front().first;
    srcHi = colRange.back().second;
    std::vector<Color> merged(static_cast<std::size_t>(srcHi - srcLo));

    // One stretched row, recomputed only when the source rows change (an
    // enlarged picture repeats each row over several destination rows).
    std::vector<Color> stretched(static_cast<std::size_t>(cols));
    std::pair<long long, long long> rowsOfStretched{-1, -1};
    const bool mono = bmp_->isMono();
    for (long long y = y0; y < y1; ++y) {
        const auto rows = rangeOf(y - dy, sh, dh);
        if (rows != rowsOfStretched) {
            rowsOfStretched = rows;
            // AND the source rows that fall on this destination row...
            std::fill(merged.begin(), merged.end(), kWhite);
            for (long long r = rows.first; r < rows.second; ++r) {
                const long long syy = sy + r;
                if (syy < 0 || syy >= source.height()) continue;
                const Color* src = source.row(static_cast<int>(syy));
                // The columns are clipped so that sx + c always lies within the source row.
                const long long cLo = std::max(srcLo, -static_cast<long long>(sx));
                const long long cHi = std::min(srcHi, source.width() - static_cast<long long>(sx));
                for (long long c = cLo; c < cHi; ++c)
                    merged[c - srcLo] &= src[sx + c];
            }
            // ...then the source columns that fall on each destination pixel.
            for (long long i = 0; i < cols; ++i) {
                const auto [ca, cb] = colRange[static_cast<std::size_t>(i)];
                Color v = merged[ca - srcLo];
                for (long long c = ca + 1; c < cb; ++c)
                    v &= merged[c - srcLo];
                stretched[static_cast<std::size_t>(i)] = v;
            }
        }
        Color* dst = bmp_->row(static_cast<int>(y)) + x0;
        applyRop(op, dst, stretched.data(), 0, cols, true);
        if (mono) {
            for (long long i = 0; i < cols; ++i)
                dst[i] = toMono(dst[i]);
        }
    }
}

void Canvas::drawTransparent(int x, int y, const Bitmap& source, Color transparent) {
    // Only the low 24 bits of the transparent colour are compared.
    transparent &= 0xFFFFFF;
    const long long x0 = std::max<long long>(x, 0);
    const long long x1 =
        std::min<long long>(static_cast<long long>(x) + source.width(), bmp_->width());
    const long long y0 = std::max<long long>(y, 0);
    const long long y1 =
        std::min<long long>(static_cast<long long>(y) + source.height(), bmp_->height());
    if (x0 >= x1 || y0 >= y1) return;
    Bitmap copy;
    const Bitmap* src = &source;
    // A blit from the canvas's own bitmap reads a full copy, so pixels already written do not feed
    // later reads.
    if (&source == bmp_) {
        copy = source;
        src = &copy;
    }
    const bool mono = bmp_->isMono();
    for (long long yy = y0; yy < y1; ++yy) {
        const Color* s = src->row(static_cast<int>(yy - y));
        Color* d = bmp_->row(static_cast<int>(yy));
        for (long long xx = x0; xx < x1; ++xx) {
            const Color c = s[xx - x];
            if (c != transparent) d[xx] = mono ? toMono(c) : c;
        }
    }
}

void Canvas::floodFill(int x, int y, Color surface) {
    surface &= 0xFFFFFF;
    // Nothing is filled unless the seed lies on the bitmap and has the surface colour.
    if (!bmp_->contains(x, y) || bmp_->pixel(x, y) != surface) return;
    const Color fillColor = bmp_->store(brush_);
    // Filling with the surface colour itself would leave every filled pixel still matching, so the
    // stack would never empty.
    if (fillColor == surface) return;

    // Scanline fill: each stack entry is a seed pixel; its whole run in the
    // row is filled, then the rows above and below are scanned for new runs.
    const int w = bmp_->width(), h = bmp_->height();
    std::vector<Point> stack{{x, y}};
    while (!stack.empty()) {
        const Point p = stack.back();
        stack.pop_back();
        Color* row = bmp_->row(p.y);
        // A seed may have been filled by another run after it was pushed; it is then skipped.
        if (row[p.x] != surface) continue;
        int l = p.x, r = p.x;
        while (l > 0 && row[l - 1] == surface)
            --l;
        while (r + 1 < w && row[r + 1] == surface)
            ++r;
        std::fill(row + l, row + r + 1, fillColor);
        for (int ny : {p.y - 1, p.y + 1}) {
            if (ny < 0 || ny >= h) continue;
            const Color* nrow = bmp_->row(ny);
            bool inRun = false;
            for (int i = l; i <= r; ++i) {
                if (nrow[i] == surface) {
                    // One seed per matching run of the neighbouring row inside [l, r]; when that
                    // seed is popped its run is widened past l and r as far as it goes.
                    if (!inRun) stack.push_back({i, ny});
                    inRun = true;
                } else {
                    inRun = false;
                }
            }
        }
    }
}

}  // namespace velund
