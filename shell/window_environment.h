// WindowEnvironment: what the program's host gives the main window: the
// platform services, the timers of its event loop, the screen, the current
// folder, the user's decimal separator and, for repeatable runs, a seed.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/services/services.h"
#include "platform/system/data_folder.h"
#include "platform/system/timer.h"
#include "recorder/input_platform.h"

namespace velund {

struct ScreenSize {
    int width = 1920;
    int height = 1080;
};

struct WindowEnvironment {
    WindowEnvironment(Services& services, TimerFactory& timers)
        : services(services), timers(timers) {}

    Services& services;
    TimerFactory& timers;
    ScreenSize screen;
    // Where "rusgerb.bmp" and "documentation.htm" are looked for: the
    // program's data folder, never the working folder.
    std::filesystem::path currentFolder = dataFolder();
    // Where the demonstration file "demo" is written and read.
    std::filesystem::path workingFolder = std::filesystem::current_path();
    // The decimal separator of the user's locale; numbers in boxes use it.
    char decimalSeparator = '.';
    // A fixed seed for the random generator; the clock seeds it otherwise.
    std::optional<std::uint64_t> seed;
    // The first command-line argument ("rec", "demo") and the window
    // system's cursor, clicks and keys for the demonstration recorder; no
    // recorder runs without them.
    std::string firstArgument;
    InputPlatform* input = nullptr;
    // The font families the font lists offer; the installed ones otherwise.
    std::optional<std::vector<std::string>> fontFamilies;
    // What only a window a user works in needs: the new-seal template
    // written at start-up ("Создать новую печать" reads it), the undo
    // history of the raster (a file per finishing tool) and the views
    // painted for the user (the raster's view, the outline schematic, the
    // star sample's face). A
    // host that can use none of them (the command line) turns them off; the
    // seal drawn is the same (without the history a long command cannot be
    // cancelled, as the history puts the raster back).
    bool newSealTemplate = true;
    bool undoHistory = true;
    bool views = true;
};

}  // namespace velund
