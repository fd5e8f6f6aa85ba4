// RangedInt: an integer control kept within a range: TrackBar (a slider),
// ScrollBar and UpDown. A write beyond the range lands on the nearest bound; the change
// handler runs when the position changes (ValueControl). Changing the range
// pulls the position into it silently, as the platform's controls do.
#pragma once

#include <algorithm>

#include "controls/value_control.h"

namespace velund {

class RangedInt : public ValueControl<int> {
  public:
    RangedInt(std::string name, ControlKind kind, int min, int max, int position)
        : ValueControl(std::move(name), kind, std::clamp(position, min, std::max(min, max))),
          min_(min),
          max_(std::max(min, max)) {}

    int position() const { return value(); }
    bool setPosition(int position) { return set(position); }
    int min() const { return min_; }
    int max() const { return max_; }

    void setRange(int min, int max) {
        max = std::max(min, max);
        if (min == min_ && max == max_) return;
        min_ = min;
        max_ = max;
        notify();
        store(std::clamp(value(), min_, max_));
    }

  protected:
    int normalize(int position) const override { return std::clamp(position, min_, max_); }

  private:
    int min_;
    int max_;
};

// A slider ("Яркость", the R, G, B sliders of the ink colour).
class TrackBar : public RangedInt {
  public:
    TrackBar(std::string name, int min, int max, int position)
        : RangedInt(std::move(name), ControlKind::TrackBar, min, max, position) {}
};

// A scroll bar with its small and large steps.
class ScrollBar : public RangedInt {
  public:
    ScrollBar(std::string name, int min, int max, int position, int smallStep = 1,
              int largeStep = 1)
        : RangedInt(std::move(name), ControlKind::ScrollBar, min, max, position),
          smallStep_(smallStep),
          largeStep_(largeStep) {}

    int smallStep() const { return smallStep_; }
    int largeStep() const { return largeStep_; }

  private:
    int smallStep_;
    int largeStep_;
};

}  // namespace velund
