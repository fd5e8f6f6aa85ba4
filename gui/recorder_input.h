// RecorderInput: the window system as the demonstration recorder sees it:
// the mouse cursor (QCursor), a left click delivered as a real press and
// release to whatever widget lies under the cursor (so a played click
// presses buttons, places outlines and focuses editors), and the most
// recent scan code, taken from the application's own key events because the
// keyboard controller cannot be read here: Esc 1, F1 59, F2 60 on a press,
// plus 128 on the release; any other key replaces it with its own code.
// A press is kept until a tick has read it, so a key tapped between two
// ticks (pressed and released within 80 ms) is still seen once; a key held
// down is seen on every tick.
//
// The click gives the widget under the cursor the focus as a real click
// does (a click into an editor puts the caret there, so typed text follows).
#pragma once

#include <QObject>

#include "recorder/input_platform.h"

namespace velund::gui {

class RecorderInput final : public QObject, public InputPlatform {
    Q_OBJECT

  public:
    // Watches the key events of the whole application.
    RecorderInput();
    ~RecorderInput() override;

    ScreenPoint cursorPosition() override;
    void setCursorPosition(ScreenPoint p) override;
    void leftClick() override;
    int lastScanCode() override;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    int scanCode_ = 0;
    int unreadPress_ = 0;  // a press no tick has read yet
};

}  // namespace velund::gui
