// The toolbar Panel6 (504 × 32) with its seven flat buttons, left to right.
#include <utility>

#include "gui/layout/page_layouts.h"

namespace velund::gui {

QWidget* layoutToolbar(PageBuilder& b, QWidget* parent) {
    QWidget* bar = b.place("Panel6", {0, 0, 504, 32}, parent);
    const std::pair<const char*, IconKind> buttons[] = {
        {"SpeedButton41", IconKind::NewSeal}, {"SpeedButton39", IconKind::Open},
        {"SpeedButton36", IconKind::Save},    {"SpeedButton37", IconKind::SavePicture},
        {"SpeedButton38", IconKind::Print},   {"SpeedButton35", IconKind::Preview},
        {"SpeedButton42", IconKind::None}};
    // The buttons are 27 wide at a pitch of 28, from x 4: the seventh starts at 4 + 6 × 28 = 172
    // and ends at 199.
    int x = 4;
    for (const auto& [name, icon] : buttons) {
        // At y 3 and 26 high, each button leaves 3 pixels above and below it within the 32-pixel
        // bar.
        b.place(name, {x, 3, 27, 26}, bar, {.icon = icon, .flat = true});
        x += 28;
    }
    return bar;
}

}  // namespace velund::gui
