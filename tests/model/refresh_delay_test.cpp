/*
 * Tests the two-timer redraw delay and the clock-driven timers against a manual clock. In the
 * fixture, RefreshDelay::showr stands for one edit, Timer1 and Timer2 wait the class's first and
 * second delays, and each redraw records the clock time. ClockTimers fires due timers only when
 * runDue is called after the clock has been set.
 */
#include "model/refresh_delay.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace velund {
namespace {

// Runs the event loop millisecond by millisecond: the edits due at a time
// come first, then the timers.
struct DelayFixture : ::testing::Test {
    // Each millisecond sets the clock, applies any edit due then, and only then fires due timers.
    // An edit and a deadline at the same time therefore see the edit first.
    void run(const std::set<Millis>& editsAt, Millis until) {
        for (Millis t = 0; t <= until; ++t) {
            clock.set(t);
            if (editsAt.count(t)) delay.showr();
            timers.runDue();
        }
    }
    ManualClock clock;
    ClockTimers timers{clock};
    TRenderState render;
    std::vector<Millis> redraws;
    // The timers are declared before `delay`, so they are constructed before the RefreshDelay that
    // refers to them.
    TimerControl timer1{"Timer1", timers, RefreshDelay::kFirstWaitMs};
    TimerControl timer2{"Timer2", timers, RefreshDelay::kSecondWaitMs};
    RefreshDelay delay{timer1, timer2, render, [this] { redraws.push_back(clock.now()); }};
};

TEST_F(DelayFixture, TenEditsGiveOneRedrawAt1550) {
    render.previewOn = true;
    // Ten edits, 100 ms apart from 0 to 900, still give a single redraw, at 1550.
    run({0, 100, 200, 300, 400, 500, 600, 700, 800, 900}, 5000);
    EXPECT_EQ(redraws, std::vector<Millis>{1550});
}

TEST_F(DelayFixture, OneEditRedrawsAfter850) {
    render.previewOn = true;
    run({40}, 3000);
    // A lone edit at 40 redraws at 890, which is 850 ms after it.
    EXPECT_EQ(redraws, std::vector<Millis>{890});
}

TEST_F(DelayFixture, EditsInTheFirstWaitDoNotExtendIt) {
    render.previewOn = true;
    // The edit at 599 falls inside the first wait, so the redraw stays at 850, as for a single
    // edit at 0.
    run({0, 599}, 3000);
    EXPECT_EQ(redraws, std::vector<Millis>{850});
}

TEST_F(DelayFixture, PreviewSwitchedOffDrawsNothingAndStopsTheTimers) {
    // previewOn is left unset here: no redraw happens and both timers end disabled.
    run({0, 300}, 3000);
    EXPECT_TRUE(redraws.empty());
    EXPECT_FALSE(delay.timer1().enabled());
    EXPECT_FALSE(delay.timer2().enabled());
}

TEST(ClockTimers, RepeatsUntilDisabledAndDiesQuietly) {
    ManualClock clock;
    ClockTimers timers(clock);
    int ticks = 0;
    auto t = timers.createTimer(100, [&] { ++ticks; });
    // A new timer starts disabled, so there is no deadline.
    EXPECT_FALSE(timers.nextDeadline());
    t->setEnabled(true);
    EXPECT_EQ(timers.nextDeadline(), 100);
    for (Millis now = 0; now <= 350; ++now) {
        clock.set(now);
        timers.runDue();
        // Enabling a running timer keeps its schedule, so it ticks at 100, 200 and 300: three
        // ticks by 350.
        if (now == 150) t->setEnabled(true);  // already running: no restart
    }
    EXPECT_EQ(ticks, 3);
    t->setEnabled(false);
    clock.set(1000);
    timers.runDue();
    EXPECT_EQ(ticks, 3);
    // Destroying the timer removes it from the timers, leaving no deadline.
    t.reset();
    EXPECT_FALSE(timers.nextDeadline());
}

TEST(ClockTimers, LateTimerFiresOnceAndRearmsFromNow) {
    ManualClock clock;
    ClockTimers timers(clock);
    int ticks = 0;
    auto t = timers.createTimer(100, [&] { ++ticks; });
    t->setEnabled(true);
    // The clock jumps from 0 to 1000. The timer ticks once, not ten times, and its next deadline
    // is 1000 + 100.
    clock.set(1000);
    timers.runDue();
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(timers.nextDeadline(), 1100);
}

}  // namespace
}  // namespace velund
