/*
 * Fills a path by scanlines inside a pixel window. The points are mapped by the affine and then
 * flattened, and each polyline segment that is not horizontal becomes an edge over the rows whose
 * centre lines it crosses. The edges are sorted by their top row. Row by row the active edges are
 * kept, their crossings at the row centre are sorted, and the spans the fill rule counts as inside
 * are reported. The edge, point and crossing buffers are members reused from call to call.
 */
#include "platform/pixels/path_scan.h"

#include <algorithm>
#include <cmath>

namespace velund {

void PathScanner::scan(PathView path, FillRule rule, const Affine& m, PixelWindow w,
                       const SpanFn& span) {
    // An empty window or path reports no spans.
    if (w.x0 >= w.x1 || w.y0 >= w.y1 || path.verbs.empty()) return;
    edges_.clear();
    const double top = w.y0, bottom = w.y1;
    moved_.resize(path.points.size());
    for (std::size_t i = 0; i < path.points.size(); ++i)
        moved_[i] = m.apply(path.points[i]);
    flattenPath({path.verbs, moved_}, kScanTolerance, [&](std::span<const Vec2> poly) {
        for (std::size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
            Vec2 a = poly[j], b = poly[i];
            // A horizontal edge crosses no row centre, and skipping it also keeps dy from being
            // zero in the division below.
            if (!std::isfinite(a.x) || !std::isfinite(a.y) || !std::isfinite(b.x) ||
                !std::isfinite(b.y) || a.y == b.y)
                continue;
            // After the swap each edge runs downward, and dir keeps its original sense for the
            // nonzero rule.
            int dir = 1;
            if (a.y > b.y) {
                std::swap(a, b);
                dir = -1;
            }
            if (b.y <= top || a.y >= bottom) continue;
            // Rows y whose centre line y + 0.5 lies in [a.y, b.y).
            const double first = std::max(std::ceil(a.y - 0.5), top);
            // Example: a.y = 1.2 and b.y = 3.7 give first 1 and last 4, so rows 1 to 3, whose
            // centres 1.5, 2.5 and 3.5 fall in the range.
            const double last = std::min(std::ceil(b.y - 0.5), bottom);
            if (first >= last) continue;
            edges_.push_back({a.x, a.y, b.x - a.x, b.y - a.y, static_cast<int>(first),
                              static_cast<int>(last), dir});
        }
    });
    if (edges_.empty()) return;
    std::sort(edges_.begin(), edges_.end(),
              [](const Edge& p, const Edge& q) { return p.top < q.top; });

    active_.clear();
    std::size_t next = 0;
    int y = edges_.front().top;
    while (y < w.y1 && (next < edges_.size() || !active_.empty())) {
        // When no edge is active, the scan jumps straight to the next edge's top and skips the
        // empty rows.
        if (active_.empty() && next < edges_.size()) y = std::max(y, edges_[next].top);
        while (next < edges_.size() && edges_[next].top <= y)
            active_.push_back(edges_[next++]);
        crossings_.clear();
        const double centre = y + 0.5;
        for (const Edge& e : active_)
            crossings_.push_back({e.x + (centre - e.y) * e.dx / e.dy, e.dir});
        std::sort(crossings_.begin(), crossings_.end(),
                  [](const Crossing& p, const Crossing& q) { return p.x < q.x; });
        int winding = 0;
        for (std::size_t k = 0; k + 1 < crossings_.size(); ++k) {
            winding += rule == FillRule::EvenOdd ? 1 : crossings_[k].dir;
            const bool inside = rule == FillRule::EvenOdd ? (winding & 1) != 0 : winding != 0;
            if (!inside) continue;
            // Covers the pixels whose centres lie between two crossings. Crossings at 2.3 and 5.6
            // give xa 2 and xb 6, so pixels 2 to 5.
            const double xa = std::max(std::ceil(crossings_[k].x - 0.5), double(w.x0));
            const double xb = std::min(std::ceil(crossings_[k + 1].x - 0.5), double(w.x1));
            if (xa < xb) span(y, static_cast<int>(xa), static_cast<int>(xb));
        }
        ++y;
        // An edge's bottom row is exclusive, so the edge is dropped once y reaches it.
        std::erase_if(active_, [y](const Edge& e) { return e.bottom <= y; });
    }
}

}  // namespace velund
