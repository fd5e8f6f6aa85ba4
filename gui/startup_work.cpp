#include "gui/startup_work.h"

#include <QFontDatabase>
#include <QFontMetrics>

#include "gui/app_style.h"
#include "gui/icons.h"
#include "gui/widgets/rich_text_view.h"

namespace velund::gui {

StartupWork::StartupWork()
    : thread_([] {
          (void)QFontDatabase::families();
          // How the first page's font families are stood in for (Arial by
          // its metric twin, for one): found once, Qt keeps it for every
          // thread.
          for (const QFont& font : {designerFont(), RichTextView::defaultFont()})
              (void)QFontMetrics(font).height();
          paintIconsAhead();
      }) {}

}  // namespace velund::gui
