#include "gui/startup_work.h"

#include <QFontDatabase>

#include "gui/icons.h"

namespace velund::gui {

StartupWork::StartupWork()
    : thread_([] {
          (void)QFontDatabase::families();
          paintIconsAhead();
      }) {}

}  // namespace velund::gui
