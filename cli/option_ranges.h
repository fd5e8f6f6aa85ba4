// The ranges of the numbers the command line takes, those of the controls
// that hold them (the raster size from its up-down, the drawing area from
// its spin box...), so the options, their checks and their help text can
// never disagree with the window.
#pragma once

#include "controls/int_range.h"

namespace velund {
class MainWindow;
}

namespace velund::cli {

// min, max and initial: what a new design starts with.
using Range = IntRange;

struct OptionRanges {
    Range rasterPx;         // UpDown22: side of the raster
    Range areaMm;           // SpinEdit1: side of the drawing area
    Range polygonCorners;   // spinedit2
    Range edgeFontPt;       // UpDown14: size of the edge text
    Range centerFontPt;     // UpDown23: size of the centre text
    Range picturePct;       // UpDown27: width and height of a centre picture
    Range correctionLines;  // UpDown40: lines per correction run
    Range blurTolerancePx;  // UpDown41: how far a blur drags the ink
    Range rotationDeg;      // UpDown39: rotation angle
    friend bool operator==(const OptionRanges&, const OptionRanges&) = default;
};

// The ranges of a window's controls.
OptionRanges rangesOf(const MainWindow& window);

// The ranges the pages declare for those controls, read without making a
// window.
const OptionRanges& controlRanges();

}  // namespace velund::cli
