// The outer size of the program's windows, from their client areas and the
// frame the window system draws around them. The formulas that place the
// windows work on outer sizes; the GUI replaces the defaults with what its
// window system reports.
#pragma once

#include "controls/bounds.h"

namespace velund {

struct FrameExtent {
    int width = 8;    // left and right borders together
    int height = 31;  // caption bar and borders
};

inline Bounds outerBounds(int clientWidth, int clientHeight, FrameExtent frame,
                          int menuHeight = 0) {
    return {0, 0, clientWidth + frame.width, clientHeight + frame.height + menuHeight};
}

}  // namespace velund
