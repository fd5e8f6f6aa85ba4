#include "outline/quad.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "outline/geometry.h"
#include "platform/pixels/line_walk.h"

namespace velund {

Quad mmQuad(const TSealDesign& design, Point centre, const QuadMm& quad) {
    const int side = 2 * std::min(centre.x, centre.y);
    Quad q;
    for (std::size_t i = 0; i < q.size(); ++i) {
        q[i] = {centre.x + mmtop(design, side, quad[i].x),
                centre.y + mmtop(design, side, quad[i].y)};
    }
    return q;
}

void poly(Canvas& canvas, const TSealDesign& design, Point centre, const QuadMm& quad) {
    canvas.polygon(mmQuad(design, centre, quad));
}

void poly2(const Quad& quad, Canvas& canvas) {
    canvas.polygon(quad);
}

QuadPainter::QuadPainter(Bitmap& target, Color color)
    : target_(&target),
      canvas_(target),
      color_(target.store(color)),
      width_(target.width()),
      height_(target.height()) {
    canvas_.setPenColor(color);
    canvas_.setBrushColor(color);
}

void QuadPainter::fillGeneral(const Quad& q) {
    canvas_.polygon(q);
}

// The interior rule and the border walk below are those of Canvas::polygon and
// Canvas::lineTo, specialised to four points that lie inside the bitmap, so
// no clipping is needed. The tests compare both on random quads.
void QuadPainter::fillSmallInside(const Quad& q, int minY, int maxY) {
    // Interior: rows whose centre line y + 0.5 lies in [minY, maxY); on each,
    // the pixels whose centres lie between crossings 1 and 2, 3 and 4.
    for (int y = minY; y < maxY; ++y) {
        const double yc = static_cast<double>(y) + 0.5;
        double crossings[4];
        int count = 0;
        for (int i = 0; i < 4; ++i) {
            const Point& a = q[i];
            const Point& b = q[(i + 1) & 3];
            if (a.y == b.y) continue;
            const double ya = a.y, yb = b.y;
            if ((yc >= ya && yc < yb) || (yc >= yb && yc < ya)) {
                crossings[count++] = a.x + (yc - ya) * (static_cast<double>(b.x) - a.x) / (yb - ya);
            }
        }
        // Insertion sort: at most four values.
        for (int i = 1; i < count; ++i) {
            for (int j = i; j > 0 && crossings[j] < crossings[j - 1]; --j) {
                std::swap(crossings[j], crossings[j - 1]);
            }
        }
        Color* row = target_->row(y);
        for (int k = 0; k + 1 < count; k += 2) {
            const int xa = static_cast<int>(std::ceil(crossings[k] - 0.5));
            const int xb = static_cast<int>(std::ceil(crossings[k + 1] - 0.5)) - 1;
            for (int x = xa; x <= xb; ++x)
                row[x] = color_;
        }
    }
    // Border: the closed outline, each edge without its end pixel.
    line(q[3], q[0]);
    line(q[0], q[1]);
    line(q[1], q[2]);
    line(q[2], q[3]);
}

// A quad within a few pixels: the interior test is done per pixel centre in
// integers. A pixel (x, y) is inside when an odd number of the edges that
// cross the line through its centre (y + 0.5) cross it at or left of the
// centre (x + 0.5) — the same pixels as the spans between pairs of sorted
// crossings. The crossing of edge a-b lies at or left of the centre when
// a.x + (yc - ya)·dx / dy <= xc; doubled to integers, (2y + 1 - 2ya)·dx
// against (2x + 1 - 2a.x)·dy. Where the exact crossing is a half-integer the
// floating computation is exact too, and elsewhere it is at least 1 / (2|dy|)
// away from the centre, so both decide alike.
void QuadPainter::fillTinyInside(const Quad& q, int minX, int minY, int maxX, int maxY) {
    for (int y = minY; y < maxY; ++y) {
        Color* row = target_->row(y);
        for (int x = minX; x < maxX; ++x) {
            bool inside = false;
            for (int i = 0; i < 4; ++i) {
                const Point& a = q[i];
                const Point& b = q[(i + 1) & 3];
                if ((a.y <= y) == (b.y <= y)) continue;  // does not cross this row's centre line
                const int dy = b.y - a.y, dx = b.x - a.x;
                const int lhs = (2 * (y - a.y) + 1) * dx;
                const int rhs = (2 * (x - a.x) + 1) * dy;
                if (dy > 0 ? lhs <= rhs : lhs >= rhs) inside = !inside;
            }
            if (inside) row[x] = color_;
        }
    }
    line(q[3], q[0]);
    line(q[0], q[1]);
    line(q[1], q[2]);
    line(q[2], q[3]);
}

void QuadPainter::line(Point from, Point to) {
    walkLine(from.x, from.y, to.x, to.y,
             [this](long long x, long long y) { target_->row(static_cast<int>(y))[x] = color_; });
}

}  // namespace velund
