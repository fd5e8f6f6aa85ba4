// Clock and timers on an injectable clock.
//
// Timer semantics (those of the classic toolkit timer): while enabled, a timer
// calls its handler every `interval` milliseconds. Enabling a stopped timer
// starts a fresh interval; enabling a running one changes nothing; disabling
// stops it, and disabling a stopped one does nothing.
//
// ClockTimers implements timers over a Clock. Its owner calls runDue() from
// its event loop (the GUI from a toolkit timer, tests after moving a
// ManualClock); every timer whose deadline has passed fires, earliest deadline
// first. A timer that is late fires once and is re-armed one interval after
// the current time.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace velund {

using Millis = std::int64_t;

class Clock {
  public:
    virtual ~Clock() = default;
    virtual Millis now() const = 0;
};

// Milliseconds of the system's monotonic clock.
class SteadyClock final : public Clock {
  public:
    Millis now() const override;
};

// A clock that moves only when told to.
class ManualClock final : public Clock {
  public:
    Millis now() const override { return now_; }
    void set(Millis t) { now_ = t; }
    void advance(Millis dt) { now_ += dt; }

  private:
    Millis now_ = 0;
};

class Timer {
  public:
    virtual ~Timer() = default;
    virtual void setEnabled(bool on) = 0;
    virtual bool enabled() const = 0;
    virtual Millis interval() const = 0;
};

class TimerFactory {
  public:
    virtual ~TimerFactory() = default;
    // A new, disabled timer.
    virtual std::unique_ptr<Timer> createTimer(Millis interval, std::function<void()> onTick) = 0;
};

class ClockTimers final : public TimerFactory {
  public:
    explicit ClockTimers(const Clock& clock) : clock_(&clock) {}
    ClockTimers(const ClockTimers&) = delete;
    ClockTimers& operator=(const ClockTimers&) = delete;
    ~ClockTimers() override;

    // Timers must not outlive the ClockTimers that made them.
    std::unique_ptr<Timer> createTimer(Millis interval, std::function<void()> onTick) override;

    // Fires every due timer; handlers may enable and disable timers.
    void runDue();
    // The earliest deadline of an enabled timer.
    std::optional<Millis> nextDeadline() const;

    const Clock& clock() const { return *clock_; }

  private:
    class ClockTimer;
    friend class ClockTimer;

    const Clock* clock_;
    std::vector<ClockTimer*> timers_;
};

}  // namespace velund
