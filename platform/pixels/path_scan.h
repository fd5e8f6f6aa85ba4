// One-bit scan conversion of paths: which pixels of a window lie inside a
// path, sampled at the pixel centres. This is the rule of Canvas::polygon's
// interior (a pixel (x, y) is inside when its centre (x + 0.5, y + 0.5) is),
// extended to curves and to the nonzero rule; no border is added.
//
// Use:
//   PathScanner scanner;
//   scanner.scan(path, FillRule::NonZero, transform, window,
//                [&](int y, int x0, int x1) { ... pixels [x0, x1) of row y ... });
//
// Curves are flattened within kScanTolerance pixels. Rows are visited top to
// bottom, spans of a row left to right; the scanner keeps its buffers between
// calls, so one scanner reused for many small paths allocates little.
#pragma once

#include <functional>
#include <vector>

#include "platform/pixels/path.h"

namespace velund {

// The pixels [x0, x1) × [y0, y1).
struct PixelWindow {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

inline constexpr double kScanTolerance = 0.05;

class PathScanner {
  public:
    using SpanFn = std::function<void(int y, int x0, int x1)>;

    void scan(PathView path, FillRule rule, const Affine& transform, PixelWindow window,
              const SpanFn& span);
    void scan(const Path& path, FillRule rule, const Affine& transform, PixelWindow window,
              const SpanFn& span) {
        scan(path.view(), rule, transform, window, span);
    }

  private:
    struct Edge {
        double x, y;      // the upper end
        double dx, dy;    // to the lower end (dy > 0)
        int top, bottom;  // rows [top, bottom) whose centre lines cross the edge
        int dir;          // +1 downward, -1 upward
    };
    struct Crossing {
        double x;
        int dir;
    };
    std::vector<Edge> edges_;
    std::vector<Edge> active_;
    std::vector<Crossing> crossings_;
    std::vector<Vec2> moved_;
};

}  // namespace velund
