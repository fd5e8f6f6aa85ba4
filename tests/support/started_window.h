// StartedWindow: a main window after its start-up sequence, on a manual clock
// with scripted services, for benchmarks and fuzz targets that drive one.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "shell/main_window.h"
#include "tests/support/scripted_services.h"

namespace velund::testing {

struct StartedWindow {
    ScriptedServices services;
    ManualClock clock;
    ClockTimers timers{clock};
    std::unique_ptr<MainWindow> window;

    StartedWindow() {
        WindowEnvironment env(services.services, timers);
        env.seed = 1;
        env.fontFamilies = std::vector<std::string>{"Arial"};
        window = std::make_unique<MainWindow>(env);
        window->FormCreate();
    }
};

}  // namespace velund::testing
