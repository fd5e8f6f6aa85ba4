#include "controls/timer_control.h"

namespace velund {

TimerControl::TimerControl(std::string name, TimerFactory& timers, Millis interval)
    : Control(std::move(name), ControlKind::Timer), timer_(timers.createTimer(interval, [this] {
          if (onTimer) onTimer();
      })) {}

void TimerControl::setEnabled(bool on) {
    if (timer_->enabled() == on) return;
    timer_->setEnabled(on);
    notify();
}

}  // namespace velund
