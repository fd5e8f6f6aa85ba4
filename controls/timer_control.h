// TimerControl: a timer of the window (Timer1 … Timer4), over a timer from
// the window's TimerFactory, so that tests drive it with a ManualClock.
// While enabled, onTimer runs every interval; enabling a running timer does
// not restart it (platform/system/timer.h).
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "controls/control.h"
#include "platform/system/timer.h"

namespace velund {

class TimerControl : public Control {
  public:
    TimerControl(std::string name, TimerFactory& timers, Millis interval);

    Millis interval() const { return timer_->interval(); }
    bool enabled() const { return timer_->enabled(); }
    void setEnabled(bool on);

    std::function<void()> onTimer;

  private:
    std::unique_ptr<Timer> timer_;
};

}  // namespace velund
