#include "gui/startup_work.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <cstdlib>
#include <string>
#include <string_view>

#include "gui/app_style.h"
#include "gui/icons.h"
#include "gui/widgets/rich_text_view.h"
#include "platform/system/code_pages.h"
#include "platform/type/font_matcher.h"

namespace velund::gui {

void keepLastInEnvironment(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr) return;
    const std::string kept(value);
    // The C library puts a variable that is not set at the end of the list.
    ::unsetenv(name);
    ::setenv(name, kept.c_str(), 1);
}

StartupWork::StartupWork() {
    // Qt's display connection removes the launcher's startup id.
    keepLastInEnvironment("DESKTOP_STARTUP_ID");
    thread_ = std::thread([application = application_.get_future()]() mutable {
        // Qt's code, which the window is about to run, and the designer's.
        constexpr std::string_view kCode[] = {"", "libQt6"};
        mapLoadedCode(kCode);
        startFontconfig();
        if (!application.get()) return;
        (void)QFontDatabase::families();
        for (const QFont& font : {designerFont(), RichTextView::defaultFont()})
            (void)QFontMetrics(font).height();
        paintIconsAhead();
    });
}

StartupWork::~StartupWork() {
    finish();
}

StartupWork::Running StartupWork::applicationMade() {
    if (!told_) {
        told_ = true;
        application_.set_value(true);
    }
    return Running(*this);
}

void StartupWork::finish() {
    if (!told_) {
        told_ = true;
        application_.set_value(false);
    }
    if (thread_.joinable()) thread_.join();
}

}  // namespace velund::gui
