// Turns the command-line options into what a user would do in the window:
// pressing buttons, placing the outline on the schematic, typing into boxes,
// choosing files in the open dialog. The window's handlers then store the
// values, so the command line and the window cannot drift apart.
#pragma once

#include <functional>
#include <string>

#include "cli/cli_services.h"
#include "cli/options.h"
#include "shell/main_window.h"

namespace velund::cli {

// Runs the user's actions for one option. A failure of a handler, or a
// message box it shows, becomes a UsageError that names the option.
void actAsUser(CliServices& services, const std::string& option,
               const std::function<void()>& actions);

// Applies every option that shapes the design, in a fixed order: files first
// (so a file that cannot be read changes nothing), then texts, outline,
// frame and ink. Raises UsageError naming the option and the reason.
void applyOptions(const Options& options, MainWindow& window, CliServices& services);

}  // namespace velund::cli
