// StartupWork: the designer's start-up work that needs no main thread, done
// on a thread of its own while the main thread reads the settings and makes
// the design model: Qt's font database read (fontconfig started and every
// installed face listed), how the first page's font families are stood in
// for, and the buttons' pictures painted (gui/icons.h).
// Whatever the main thread needs of either meanwhile waits for it: Qt's
// font database is guarded by its own lock, the pictures by theirs.
//
// Made once the QApplication exists, and ended (joined) before it goes.
#pragma once

#include <thread>

namespace velund::gui {

class StartupWork {
  public:
    StartupWork();

  private:
    std::jthread thread_;
};

}  // namespace velund::gui
