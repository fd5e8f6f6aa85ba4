// WindowFixture: a main window on a manual clock with scripted services, as
// the tests drive it. advance(ms) moves the clock millisecond by millisecond
// and runs the timers that come due.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "platform/system/timer.h"
#include "platform/text/numbers.h"
#include "shell/main_window.h"
#include "tests/support/scripted_services.h"

namespace velund::testing {

struct WindowFixture : ::testing::Test {
    ManualClock clock;
    ClockTimers timers{clock};
    ScriptedServices scripted;
    char savedSeparator = decimalSeparator();
    // Changes the environment of the windows made from then on.
    std::function<void(WindowEnvironment&)> configure;
    std::unique_ptr<MainWindow> window = makeWindow('.');

    ~WindowFixture() override {
        window.reset();
        setDecimalSeparator(savedSeparator);
    }

    std::unique_ptr<MainWindow> makeWindow(char separator) {
        WindowEnvironment env(scripted.services, timers);
        env.screen = {1280, 1024};
        env.decimalSeparator = separator;
        env.seed = 7;
        env.currentFolder = "/nonexistent-velund-folder";
        if (configure) configure(env);
        return std::make_unique<MainWindow>(env);
    }

    void advance(Millis ms) {
        for (Millis i = 0; i < ms; ++i) {
            clock.advance(1);
            timers.runDue();
        }
    }

    RecordedMessages& messages() { return scripted.messages; }
};

}  // namespace velund::testing
