// CliSeal: a started main window with a command line's options applied, as
// velund-render makes it (its services, the point as decimal separator,
// seed 1, a manual clock). The process's decimal separator is put back when
// it goes.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "cli/apply_options.h"
#include "platform/text/numbers.h"

namespace velund::cli {

struct CliSeal {
    char savedSeparator = decimalSeparator();  // first: taken before the window starts
    CliServices services;
    ManualClock clock;
    ClockTimers timers{clock};
    std::unique_ptr<MainWindow> window;
    Options options;

    explicit CliSeal(const std::vector<std::string>& args) {
        options = parseOptions(args);
        WindowEnvironment env(services.services, timers);
        env.decimalSeparator = '.';
        env.seed = 1;
        window = std::make_unique<MainWindow>(env);
        window->FormCreate();
        applyOptions(options, *window, services);
    }
    ~CliSeal() {
        window.reset();
        setDecimalSeparator(savedSeparator);
    }
    CliSeal(const CliSeal&) = delete;
    CliSeal& operator=(const CliSeal&) = delete;
};

}  // namespace velund::cli
