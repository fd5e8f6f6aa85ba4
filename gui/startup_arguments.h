// The designer's command line: `velund [FILE.q80 | rec | demo]`, and the
// two questions a program answers without opening a window, --help and
// --version.
//
// "rec" and "demo" as the first argument start the demonstration recorder
// or player; any other argument names a design file, opened once the window
// has started, as "Открыть параметры" opens a chosen one.
#pragma once

#include <string>
#include <vector>

namespace velund::gui {

struct StartupArguments {
    enum class Action { Run, Help, Version, Error };
    Action action = Action::Run;
    // "rec" or "demo", for the recorder; empty otherwise.
    std::string firstArgument;
    // The design file to open after start-up; empty for none.
    std::string designFile;
    // What is wrong with the arguments (Action::Error).
    std::string error;
};

// The arguments after the program's name, as Qt left them (its own options
// such as -platform are taken out before).
StartupArguments parseStartupArguments(const std::vector<std::string>& arguments);

// The text of --help.
std::string startupUsage();
// The text of --version.
std::string startupVersion();

}  // namespace velund::gui
