/*
 * Runs timers against an injected Clock. Each ClockTimer enters its owner's timers_ list when made
 * and leaves it when destroyed. runDue and nextDeadline scan that list for enabled timers and
 * their deadlines.
 */
#include "platform/system/timer.h"

#include <algorithm>
#include <chrono>

namespace velund {

Millis SteadyClock::now() const {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

class ClockTimers::ClockTimer final : public Timer {
  public:
    ClockTimer(ClockTimers& owner, Millis interval, std::function<void()> onTick)
        : owner_(&owner), interval_(std::max<Millis>(interval, 1)), onTick_(std::move(onTick)) {
        owner_->timers_.push_back(this);
    }
    ~ClockTimer() override {
        if (owner_) std::erase(owner_->timers_, this);
    }

    void setEnabled(bool on) override {
        if (on && !enabled_) deadline_ = owner_->clock_->now() + interval_;
        enabled_ = on;
    }
    bool enabled() const override { return enabled_; }
    Millis interval() const override { return interval_; }

    ClockTimers* owner_;
    Millis interval_;
    std::function<void()> onTick_;
    bool enabled_ = false;
    Millis deadline_ = 0;
};

ClockTimers::~ClockTimers() {
    // Detaching each timer lets one destroyed later skip erasing itself from a list that no longer
    // exists.
    for (ClockTimer* t : timers_)
        t->owner_ = nullptr;
}

std::unique_ptr<Timer> ClockTimers::createTimer(Millis interval, std::function<void()> onTick) {
    return std::make_unique<ClockTimer>(*this, interval, std::move(onTick));
}

std::optional<Millis> ClockTimers::nextDeadline() const {
    std::optional<Millis> best;
    for (const ClockTimer* t : timers_) {
        if (t->enabled_ && (!best || t->deadline_ < *best)) best = t->deadline_;
    }
    return best;
}

void ClockTimers::runDue() {
    const Millis now = clock_->now();
    // Each pass fires the earliest due timer; a handler may change any timer,
    // so the choice is made afresh every time. A fired timer's next deadline
    // lies after `now`, so the loop ends.
    for (;;) {
        ClockTimer* due = nullptr;
        for (ClockTimer* t : timers_) {
            // Strict < keeps the earlier timer in timers_ when deadlines tie.
            if (t->enabled_ && t->deadline_ <= now && (!due || t->deadline_ < due->deadline_)) {
                due = t;
            }
        }
        if (!due) return;
        due->deadline_ += due->interval_;
        // A late timer is re-armed from now. With interval 100, deadline 1000 and now 1350, the
        // deadline becomes 1100, which is still due, so it is set to 1450 and the timer fires
        // once.
        if (due->deadline_ <= now) due->deadline_ = now + due->interval_;
        if (due->onTick_) due->onTick_();
    }
}

}  // namespace velund
