// Picture bands: a small picture repeated along the outline, one filled
// quadrilateral per ink pixel sample.
//
// The band is a grid of cells: columns along the outline, rows across the
// band. A column lies between two "rays" that run from the band's outer edge
// inward (on an ellipse along the normals at two neighbouring arc points, on a
// segment outline from the inner to the outer edge); cell r of a column has
// the corners a(r), a(r + 1), b(r + 1), b(r). The cell's colour comes from
// one picture pixel; non-white cells are filled.
//
// Speed: corners are computed once per row and reused by the next row; cells
// are filled by QuadPainter on a raster, and become the outlines of their
// union elsewhere (band_outline.h); the rows (and on segments the columns) whose
// cells certainly lie outside the target are skipped as whole ranges, with
// their progress counted in one go. Reference mode turns the skipping and the
// fast fill off; the tests compare both.
#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

#include "outline/band.h"
#include "outline/quad.h"
#include "platform/text/numbers.h"

namespace velund::band {

namespace {

bool gReference = false;

// A ray's corners a(j) lie within one pixel of (x + j·dx, y + j·dy).
struct Ray {
    double x, y, dx, dy;
};

// Open interval of reals; empty when lo >= hi.
struct Interval {
    double lo, hi;
};

// The j where v0 + j·dv < bound (below) or > bound (above).
Interval beyond(double v0, double dv, double bound, bool below) {
    constexpr double inf = std::numeric_limits<double>::infinity();
    const double diff = below ? bound - v0 : v0 - bound;  // the condition is j·(±dv) < diff
    const double slope = below ? dv : -dv;
    if (slope == 0) return diff > 0 ? Interval{-inf, inf} : Interval{0, 0};
    const double j = diff / slope;
    return slope > 0 ? Interval{-inf, j} : Interval{j, inf};
}

// Calls visit(first, last) in increasing order for the ranges [first, last)
// of cells 0..count-1 between rays a and b that may touch the w × h target,
// and skipped(n) for the cells between them that certainly lie outside it
// (all four corners beyond one edge of the target).
template <class Visit, class Skip>
void forVisibleCells(const Ray& a, const Ray& b, long long count, int w, int h, Visit&& visit,
                     Skip&& skipped) {
    if (count <= 0) return;
    if (gReference) {
        visit(0LL, count);
        return;
    }
    constexpr double kMargin = 2;  // corners are within 1 px of the rays
    struct Side {
        double Ray::*v;
        double Ray::*dv;
        double bound;
        bool below;
    };
    const Side sides[4] = {
        {&Ray::x, &Ray::dx, -kMargin, true},
        {&Ray::x, &Ray::dx, w - 1 + kMargin, false},
        {&Ray::y, &Ray::dy, -kMargin, true},
        {&Ray::y, &Ray::dy, h - 1 + kMargin, false},
    };
    std::pair<long long, long long> skips[4];
    int skipCount = 0;
    for (const Side& s : sides) {
        const Interval ia = beyond(a.*s.v, a.*s.dv, s.bound, s.below);
        const Interval ib = beyond(b.*s.v, b.*s.dv, s.bound, s.below);
        const double lo = std::max(ia.lo, ib.lo);
        const double hi = std::min(ia.hi, ib.hi);
        if (!(lo < hi)) continue;
        // Cells r with lo < r and r + 1 < hi.
        const double c = static_cast<double>(count);
        const long long first = static_cast<long long>(std::floor(std::clamp(lo, -2.0, c + 2))) + 1;
        const long long last = static_cast<long long>(std::ceil(std::clamp(hi, -2.0, c + 2))) - 1;
        const long long f = std::max(first, 0LL);
        const long long l = std::min(last, count);
        if (f < l) skips[skipCount++] = {f, l};
    }
    for (int i = 1; i < skipCount; ++i) {  // insertion sort of at most four ranges
        for (int j = i; j > 0 && skips[j] < skips[j - 1]; --j)
            std::swap(skips[j], skips[j - 1]);
    }
    long long cursor = 0;
    for (int i = 0; i < skipCount; ++i) {
        const auto [f, l] = skips[i];
        if (f > cursor) visit(cursor, f);
        if (l > cursor) {
            skipped(l - std::max(cursor, f));
            cursor = l;
        }
    }
    if (cursor < count) visit(cursor, count);
}

// The ink of a picture sampled at one column: ink(r) for the band rows.
class PictureColumns {
  public:
    // The picture row of each of the first `drawn` of `rows` band rows.
    PictureColumns(const Bitmap& picture, long long rows, long long drawn, bool topRowOutside)
        : picture_(picture) {
        rowOf_.resize(static_cast<std::size_t>(drawn));
        const long long ph = picture.height();
        for (long long r = 0; r < drawn; ++r) {
            const long long k = topRowOutside ? rows - r - 1 : r;
            rowOf_[static_cast<std::size_t>(r)] = static_cast<int>(divTrunc(k * ph, rows));
        }
    }
    bool ink(int column, long long row) const {
        return picture_.row(rowOf_[static_cast<std::size_t>(row)])[column] != kWhite;
    }

  private:
    const Bitmap& picture_;
    std::vector<int> rowOf_;
};

std::int32_t saturate32(long long v) {
    return static_cast<std::int32_t>(
        std::clamp<long long>(v, 0, std::numeric_limits<std::int32_t>::max()));
}

Point roundPoint(double x, double y) {
    return {static_cast<int>(roundHalfEven(x)), static_cast<int>(roundHalfEven(y))};
}

}  // namespace

void setReferenceMode(bool on) {
    gReference = on;
}

void pictureBandRound(const Setup& s, RenderProgress& progress, const Bitmap& picture, int count,
                      double line1, double depth) {
    const TSealDesign& d = s.design;
    const double a = d.radiusXMm - depth;
    const double b = d.radiusYMm - depth;
    const long long rows = s.px(line1);

    // Perimeter, summed over steps of 0.01 in the angle.
    double perimeter = 0;
    {
        double px = a, py = 0;
        for (double t = 0.01; t < 2 * std::numbers::pi + 0.01; t += 0.01) {
            const double x = a * std::cos(t), y = b * std::sin(t);
            perimeter += std::hypot(x - px, y - py);
            px = x;
            py = y;
        }
    }
    // A band without length has no direction to follow; one whose arc is
    // absurdly long (kMaxArcPoints) is not drawn.
    const double pxPerMm = d.sizeMm > 0 ? static_cast<double>(s.side) / d.sizeMm : 0;
    if (rows <= 0 || picture.empty() || !(perimeter > 0) || !std::isfinite(perimeter) ||
        perimeter * 100 > static_cast<double>(kMaxArcWalkSteps) ||
        perimeter * pxPerMm > static_cast<double>(kMaxArcPoints)) {
        progress.start(0);
        return;
    }

    // Arc points about one pixel apart: e[1..n-1], with e[0] = 0, the closing
    // point e[n] = 0 and the wrap-around entries e[-1] = e[n-1], e[n+1] = e[1].
    // angles[i + 1] holds e[i].
    std::vector<double> angles{0.0, 0.0};
    {
        const double dt = 2 * std::numbers::pi / perimeter / 100;
        double acc = 0, px = a, py = 0;
        for (double t = 0; t < 2 * std::numbers::pi + dt; t += dt) {
            const double x = a * std::cos(t), y = b * std::sin(t);
            acc += std::hypot(x - px, y - py);
            px = x;
            py = y;
            if (s.side * acc / d.sizeMm >= 1) {
                acc = 0;
                angles.push_back(t);
            }
        }
    }
    angles.push_back(0.0);  // e[n], the closing point
    const long long n = static_cast<long long>(angles.size()) - 2;
    angles[0] = angles[static_cast<std::size_t>(n)];  // e[-1] = e[n-1]
    angles.push_back(angles[2]);                      // e[n+1] = e[1]
    auto e = [&](long long i) { return angles[static_cast<std::size_t>(i + 1)]; };

    const int ra = s.px(a), rb = s.px(b);
    progress.start(saturate32(n * rows));

    // Per arc point: the outer edge point F (unrounded) and the inward normal.
    struct ArcPoint {
        double fx, fy;  // F = centre + (RA cos e, RB sin e)
        Point edge;     // row 0: the centre plus the rounded offset
        double nx, ny;  // (cos phi, sin phi), phi = pi/2 - geta(neighbours)
    };
    auto arcPoint = [&](long long i) {
        const double ox = ra * std::cos(e(i)), oy = rb * std::sin(e(i));
        const double phi =
            std::numbers::pi / 2 - geta(ra * std::cos(e(i - 1)), rb * std::sin(e(i - 1)),
                                        ra * std::cos(e(i + 1)), rb * std::sin(e(i + 1)));
        return ArcPoint{s.cx + ox,
                        s.cy + oy,
                        {s.cx + static_cast<int>(roundHalfEven(ox)),
                         s.cy + static_cast<int>(roundHalfEven(oy))},
                        std::cos(phi),
                        std::sin(phi)};
    };
    auto corner = [](const ArcPoint& p, long long j) {
        return j == 0 ? p.edge : roundPoint(p.fx + j * p.nx, p.fy + j * p.ny);
    };

    const long long rowLimit = std::min(rows, kMaxBandRowsPerSide * s.side + 16);
    const PictureColumns columns(picture, rows, rowLimit, false);
    CellPainter painter(s.target, s.color);
    painter.setReferenceOnly(gReference);
    const int w = s.target.width(), h = s.target.height();
    const long long pw = picture.width();

    // One grid; its rows follow the ellipse.
    painter.grid(rowLimit, false);
    ArcPoint p = arcPoint(0);
    for (long long k = 0; k < n; ++k) {
        const ArcPoint q = arcPoint(k + 1);
        const int column = pictureColumn(pw * count - 1, k, n, picture.width());
        const Ray ra{p.fx, p.fy, p.nx, p.ny}, rb{q.fx, q.fy, q.nx, q.ny};
        if (painter.wantsRays())
            painter.column(k, {{p.fx, p.fy}, {p.nx, p.ny}}, {{q.fx, q.fy}, {q.nx, q.ny}});
        forVisibleCells(
            ra, rb, rowLimit, w, h,
            [&](long long first, long long last) {
                Point p0 = corner(p, first), p1 = corner(q, first);
                for (long long r = first; r < last; ++r) {
                    progress.step();
                    const Point c0 = corner(p, r + 1), c1 = corner(q, r + 1);
                    if (columns.ink(column, r)) painter.fill(r, {p0, c0, c1, p1});
                    p0 = c0;
                    p1 = c1;
                }
            },
            [&](long long skippedRows) { progress.advance(skippedRows); });
        progress.advance(rows - rowLimit);
        p = q;
    }
    painter.finish();
}

void pictureBandSegments(const Setup& s, RenderProgress& progress, const Bitmap& picture, int count,
                         double line1, double depth, const TFrameParams& params) {
    const TSealDesign& d = s.design;
    const int n = std::clamp(d.segmentCount, 0, kMaxSegments);
    SegmentList inner, outer;
    getline(d.segments, inner, depth + line1, false, d.segmentCount);
    getline(inner, outer, -line1, !params.uniform, d.segmentCount);

    const long long rows = s.px(line1);
    double total = 0;
    for (int k = 1; k <= n; ++k) {
        total += std::hypot(outer[k].x2 - outer[k].x1, outer[k].y2 - outer[k].y1);
    }
    progress.start(saturate32(static_cast<long long>(s.px(1.5 * total)) * rows));
    // Without rows or a picture there is nothing to draw; an outline without
    // length (all segments of length 0) gets no pictures.
    if (rows <= 0 || picture.empty() || !(total > 0)) return;

    const long long rowLimit = std::min(rows, kMaxBandRowsPerSide * s.side + 16);
    const PictureColumns columns(picture, rows, rowLimit, true);
    CellPainter painter(s.target, s.color);
    painter.setReferenceOnly(gReference);
    const int w = s.target.width(), h = s.target.height();
    const long long pw = picture.width();
    auto toPx = [&](double x, double y) { return Point{s.cx + s.px(x), s.cy + s.px(y)}; };
    // Row j of the column at (i, o) is i + j·(o - i) div T per coordinate
    // (LineStepper).

    for (int k = 1; k <= n; ++k) {
        const double len = std::hypot(outer[k].x2 - outer[k].x1, outer[k].y2 - outer[k].y1);
        const long long steps = s.px(1.5 * len);
        if (steps <= 0) continue;
        const long long pictures =
            params.perSide ? count : roundHalfEven(len / total * static_cast<double>(count));
        const Point i1 = toPx(inner[k].x1, inner[k].y1), i2 = toPx(inner[k].x2, inner[k].y2);
        const Point o1 = toPx(outer[k].x1, outer[k].y1), o2 = toPx(outer[k].x2, outer[k].y2);
        // Point u of `steps` along an edge, per coordinate, truncating.
        auto along = [steps](Point from, Point to, long long u) {
            return Point{static_cast<int>(from.x + divTrunc((to.x - from.x) * u, steps)),
                         static_cast<int>(from.y + divTrunc((to.y - from.y) * u, steps))};
        };
        const double fs = static_cast<double>(steps);
        // One grid per side, its rows straight: the exact corners of column u
        // lie on the ray from the inner edge's point u to the outer edge's.
        painter.grid(rowLimit, true);
        const double fr = static_cast<double>(rows);
        auto exactRay = [&](long long u) {
            const double t = static_cast<double>(u) / fs;
            const Vec2 in{i1.x + (i2.x - i1.x) * t, i1.y + (i2.y - i1.y) * t};
            const Vec2 out{o1.x + (o2.x - o1.x) * t, o1.y + (o2.y - o1.y) * t};
            return CornerRay{in, {(out.x - in.x) / fr, (out.y - in.y) / fr}};
        };
        const Ray innerEdge{double(i1.x), double(i1.y), (i2.x - i1.x) / fs, (i2.y - i1.y) / fs};
        const Ray outerEdge{double(o1.x), double(o1.y), (o2.x - o1.x) / fs, (o2.y - o1.y) / fs};
        forVisibleCells(
            innerEdge, outerEdge, steps, w, h,
            [&](long long firstStep, long long lastStep) {
                Point in0 = along(i1, i2, firstStep), out0 = along(o1, o2, firstStep);
                for (long long u = firstStep; u < lastStep; ++u) {
                    const Point in1 = along(i1, i2, u + 1), out1 = along(o1, o2, u + 1);
                    const int column = pictureColumn(pw * pictures - 1, u, steps, picture.width());
                    if (painter.wantsRays()) painter.column(u, exactRay(u), exactRay(u + 1));
                    const Ray ra{double(in0.x), double(in0.y), (out0.x - in0.x) / fr,
                                 (out0.y - in0.y) / fr};
                    const Ray rb{double(in1.x), double(in1.y), (out1.x - in1.x) / fr,
                                 (out1.y - in1.y) / fr};
                    forVisibleCells(
                        ra, rb, rowLimit, w, h,
                        [&](long long first, long long last) {
                            LineStepper a(in0, out0, rows, first), b(in1, out1, rows, first);
                            Point p0 = a.value(), p1 = b.value();
                            for (long long r = first; r < last; ++r) {
                                progress.step();
                                a.next();
                                b.next();
                                const Point c0 = a.value(), c1 = b.value();
                                if (columns.ink(column, r)) painter.fill(r, {p0, p1, c1, c0});
                                p0 = c0;
                                p1 = c1;
                            }
                        },
                        [&](long long skippedRows) { progress.advance(skippedRows); });
                    progress.advance(rows - rowLimit);
                    in0 = in1;
                    out0 = out1;
                }
            },
            [&](long long skippedSteps) { progress.advance(skippedSteps * rows); });
    }
    painter.finish();
}

}  // namespace velund::band
