// StartupWork: the designer's start-up work that needs no main thread, done
// on a thread of its own while the main thread makes the QApplication, reads
// the settings and makes the design model and the window:
//  1. from before the QApplication on: the pages of Qt's code and the
//     designer's mapped (platform/system/code_pages.h); fontconfig started
//     (its configuration read and parsed, the installed fonts' caches
//     mapped), the larger part of what Qt's font database costs;
//  2. once the QApplication exists (applicationMade): Qt's font database
//     read (every installed face listed), how the first page's font
//     families are stood in for found (Arial by its metric twin, for one;
//     Qt keeps it for every thread), and the buttons' pictures painted
//     (gui/icons.h).
// Whatever the main thread needs of these meanwhile waits for it: Qt's font
// database is guarded by its own lock, the pictures by theirs.
//
// While the thread runs, the process environment must not change: fontconfig
// reads it unguarded. The one change made meanwhile, Qt's removal of
// DESKTOP_STARTUP_ID as it connects to the display, is made harmless first
// (keepLastInEnvironment); the designer changes its own variables only after
// finish().
#pragma once

#include <future>
#include <thread>

namespace velund::gui {

class StartupWork {
  public:
    // Made before the QApplication, once no other thread can change the
    // environment; starts the thread.
    StartupWork();
    ~StartupWork();
    StartupWork(const StartupWork&) = delete;
    StartupWork& operator=(const StartupWork&) = delete;

    // Ends the thread when it goes: kept after the QApplication, in its
    // scope, so that the thread is done before the QApplication is.
    class Running {
      public:
        explicit Running(StartupWork& work) : work_(work) {}
        ~Running() { work_.finish(); }
        Running(const Running&) = delete;
        Running& operator=(const Running&) = delete;

      private:
        StartupWork& work_;
    };

    // The QApplication exists: the thread goes on with Qt's fonts and the
    // pictures.
    [[nodiscard]] Running applicationMade();

    // Returns once the thread has ended; a thread not yet told of the
    // QApplication ends after fontconfig.
    void finish();

  private:
    std::promise<bool> application_;
    bool told_ = false;
    std::thread thread_;
};

// Moves the variable `name`, when set, to the end of the process
// environment's list, with its value: removing it later then moves no other
// variable, so that a thread reading one meanwhile cannot miss it. Only while
// no other thread runs.
void keepLastInEnvironment(const char* name);

}  // namespace velund::gui
