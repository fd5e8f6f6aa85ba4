// The ranges of the numbers the command line takes, read from the controls
// that hold them (the raster size from its up-down, the drawing area from
// its spin box...), so the options, their checks and their help text can
// never disagree with the window.
#pragma once

namespace velund {
class MainWindow;
}

namespace velund::cli {

struct Range {
    int min = 0, max = 0;
    int initial = 0;  // what a new design starts with
};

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
};

// The ranges of a window's controls.
OptionRanges rangesOf(const MainWindow& window);

// The ranges of a window made once for the purpose (and closed again).
const OptionRanges& controlRanges();

}  // namespace velund::cli
