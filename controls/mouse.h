// Mouse events as the window's controls receive them.
#pragma once

namespace velund {

enum class MouseButton { Left, Right, Middle };

// Buttons held and modifier keys down during a mouse event.
struct MouseState {
    bool left = false;
    bool right = false;
    bool middle = false;
    bool shift = false;
    bool ctrl = false;
    bool alt = false;

    // Exactly the left button: no other button, no modifier key.
    bool onlyLeft() const { return left && !right && !middle && !shift && !ctrl && !alt; }
};

// A press, move or release at pixel (x, y) of the control. `button` is the
// button pressed or released (Left for a move); `state` what is held.
struct MouseEvent {
    int x = 0;
    int y = 0;
    MouseButton button = MouseButton::Left;
    MouseState state;
};

// The shape of the mouse pointer over a control.
enum class CursorShape { Arrow, Cross, HandPoint };

}  // namespace velund
