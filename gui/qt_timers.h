// QtTimerFactory: the model's timers (Timer1, Timer2 ...) as QTimers of the
// event loop, with the model's semantics: enabling a running timer does not
// restart it, disabling a stopped one does nothing.
//
// A tick that comes while a piece of user input is still running (a modal
// dialog's event loop inside a handler) waits: the timer is marked and
// runWaiting() fires it once the input has ended, so a render never starts
// in the middle of another handler. Every tick runs through `run`, which
// reports a failure as the window reports any (ModelInput).
#pragma once

#include <QObject>
#include <functional>
#include <memory>
#include <vector>

#include "platform/system/timer.h"

namespace velund::gui {

class QtTimerFactory final : public TimerFactory {
  public:
    using Runner = std::function<void(const std::function<void()>&)>;

    QtTimerFactory() = default;
    QtTimerFactory(const QtTimerFactory&) = delete;
    QtTimerFactory& operator=(const QtTimerFactory&) = delete;
    ~QtTimerFactory() override;

    std::unique_ptr<Timer> createTimer(Millis interval, std::function<void()> onTick) override;

    // While `busy` answers true, ticks wait for runWaiting().
    void setBusy(std::function<bool()> busy) { busy_ = std::move(busy); }
    // Runs each tick (the default calls it directly).
    void setRunner(Runner run) { run_ = std::move(run); }
    // Fires the ticks that waited, for the timers still enabled.
    void runWaiting();

  private:
    class QtTimer;
    friend class QtTimer;
    void tick(QtTimer& timer);

    std::function<bool()> busy_;
    Runner run_;
    std::vector<QtTimer*> timers_;
};

}  // namespace velund::gui
