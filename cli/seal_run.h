// One seal as velund-render makes it: the window model, headless, opened on
// the design the command line names and changed by its options as a user
// would change it; then "Создать" (or the recorded paths) and the picture
// written whole to the output file.
//
// Call order:
//   1. SealRun run(options);           the services, timers and environment
//   2. run.openDesign(options);        the window, the design file, the options
//   3. writeSeal(options, run, bar);   the drawing and the output file
#pragma once

#include <memory>
#include <optional>

#include "cli/cli_services.h"
#include "cli/options.h"
#include "cli/progress_bar.h"
#include "platform/system/timer.h"
#include "shell/main_window.h"
#include "shell/window_environment.h"

namespace velund::cli {

class SealRun {
  public:
    // The window's host as the command line gives it: its timers never run,
    // numbers use '.', the start-up picture comes from the data folder, the
    // font lists stay empty (fonts come with the texts as typed), the
    // random generator takes --seed when given, and what only a user's
    // window needs (the new-seal template, the undo files, the view) is off.
    explicit SealRun(const Options& options);
    SealRun(const SealRun&) = delete;
    SealRun& operator=(const SealRun&) = delete;

    // Creates the window, opens the design file (or the sample) and applies
    // the options. Throws UsageError for a design file or option that
    // cannot be used, other exceptions for other failures.
    void openDesign(const Options& options);

    MainWindow& window() { return *window_; }
    CliServices& services() { return services_; }

  private:
    CliServices services_;
    SteadyClock clock_;
    ClockTimers timers_{clock_};
    WindowEnvironment env_{services_.services, timers_};
    // On the heap, which the run grew ahead: the window is some 90 KB, and a
    // run's stack would be mapped a page at a time for it.
    std::unique_ptr<MainWindow> window_;
};

// Draws the seal of `run`'s window as the options ask and writes the output
// file. The bar, when given, shows the render's status texts. Throws
// UsageError, IoError or another exception naming what failed.
void writeSeal(const Options& options, SealRun& run, ProgressBar* bar);

}  // namespace velund::cli
