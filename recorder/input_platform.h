// InputPlatform: what the demonstration recorder needs of the window
// system: the mouse cursor on the screen, a left click where it is, and the
// most recent keyboard scan code (set 1: a key's make code on press, the
// make code plus 128 on release; Esc 1, F1 59, F2 60).
#pragma once

namespace velund {

struct ScreenPoint {
    int x = 0;
    int y = 0;
    friend bool operator==(const ScreenPoint&, const ScreenPoint&) = default;
};

class InputPlatform {
  public:
    virtual ~InputPlatform() = default;
    virtual ScreenPoint cursorPosition() = 0;
    virtual void setCursorPosition(ScreenPoint p) = 0;
    // A press and a release of the left button where the cursor is.
    virtual void leftClick() = 0;
    virtual int lastScanCode() = 0;
};

// The scan codes the recorder reacts to.
inline constexpr int kScanEsc = 1;
inline constexpr int kScanF1 = 59;
inline constexpr int kScanF2 = 60;

}  // namespace velund
