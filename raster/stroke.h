// Input on the raster view: the click mode, the mouse state of an event and
// the stroke drawn in the click mode "Коррекция".
#pragma once

#include <vector>

#include "controls/mouse.h"
#include "platform/pixels/canvas.h"
#include "platform/system/random.h"

namespace velund {

// The click mode of the view (ComboBox2): "Нет", "Заливка", "Коррекция". The
// combo box starts with no entry selected, which acts as "Нет".
enum class ClickMode { None, Fill, Correction };

// The raster points of one stroke, entries 1..count. At most 20000 points are
// kept; once they are all taken, every further point overwrites entry 20000.
class StrokeRecorder {
  public:
    static constexpr int kCapacity = 20000;

    StrokeRecorder() = default;

    int count() const { return count_; }
    // Entry n, 1..count.
    Point at(int n) const { return points_.at(static_cast<std::size_t>(n)); }

    void clear() { count_ = 0; }
    void record(Point p) {
        if (count_ < kCapacity) ++count_;
        // The store grows with the longest stroke yet, up to the capacity.
        const auto n = static_cast<std::size_t>(count_);
        if (points_.size() <= n) points_.resize(n + 1);
        points_[n] = p;
    }
    // Entry Random(count) + 1. Only for a stroke with a point.
    Point pick(RandomGenerator& random) const { return at(random.Random(count_) + 1); }

  private:
    std::vector<Point> points_;  // entry 0 unused
    int count_ = 0;
};

}  // namespace velund
