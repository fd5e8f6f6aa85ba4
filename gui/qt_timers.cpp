/*
 * Implements the model's timers over QTimer. Each QtTimer adds itself to its factory's list, and
 * its timeout calls the factory's tick. tick marks the timer as waiting while busy_ answers true,
 * and otherwise fires it through run_. runWaiting later fires the marked timers that are still
 * enabled. The factory's destructor orphans its remaining timers, so one that outlives the factory
 * leaves the list alone.
 */
#include "gui/qt_timers.h"

#include <QTimer>
#include <algorithm>

namespace velund::gui {

class QtTimerFactory::QtTimer final : public Timer {
  public:
    QtTimer(QtTimerFactory& owner, Millis interval, std::function<void()> onTick)
        : owner_(&owner), onTick_(std::move(onTick)) {
        // PreciseTimer keeps the model's millisecond intervals, not Qt's coarse default tolerance.
        timer_.setTimerType(Qt::PreciseTimer);
        timer_.setInterval(static_cast<int>(interval));
        QObject::connect(&timer_, &QTimer::timeout, [this] { owner_->tick(*this); });
        owner_->timers_.push_back(this);
    }
    ~QtTimer() override {
        if (!owner_) return;
        auto& all = owner_->timers_;
        all.erase(std::remove(all.begin(), all.end(), this), all.end());
    }

    void setEnabled(bool on) override {
        // Starts a stopped timer only, since start() on a running QTimer would restart its
        // interval.
        if (on && !timer_.isActive()) timer_.start();
        if (!on) {
            timer_.stop();
            // Disabling also drops a tick that was waiting, so runWaiting will not fire it later.
            waiting = false;
        }
    }
    bool enabled() const override { return timer_.isActive(); }
    Millis interval() const override { return timer_.interval(); }

    void fire() {
        if (onTick_) onTick_();
    }
    void orphan() { owner_ = nullptr; }

    bool waiting = false;

  private:
    QtTimerFactory* owner_;
    std::function<void()> onTick_;
    QTimer timer_;
};

QtTimerFactory::~QtTimerFactory() {
    for (QtTimer* t : timers_)
        t->orphan();
}

std::unique_ptr<Timer> QtTimerFactory::createTimer(Millis interval, std::function<void()> onTick) {
    return std::make_unique<QtTimer>(*this, interval, std::move(onTick));
}

void QtTimerFactory::tick(QtTimer& timer) {
    if (busy_ && busy_()) {
        timer.waiting = true;
        return;
    }
    timer.waiting = false;
    if (run_)
        run_([&timer] { timer.fire(); });
    else
        timer.fire();
}

void QtTimerFactory::runWaiting() {
    // A tick may enable or disable timers (and so change the list's flags);
    // copy the ones waiting first.
    std::vector<QtTimer*> due;
    for (QtTimer* t : timers_)
        if (t->waiting && t->enabled()) due.push_back(t);
    for (QtTimer* t : due) {
        // Checked again, because an earlier tick in this loop may have disabled this timer or
        // already fired it.
        if (!t->waiting || !t->enabled()) continue;
        tick(*t);
    }
}

}  // namespace velund::gui
