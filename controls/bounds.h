// Bounds: a control's place within its parent, in pixels.
#pragma once

namespace velund {

struct Bounds {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    friend bool operator==(const Bounds&, const Bounds&) = default;
};

}  // namespace velund
