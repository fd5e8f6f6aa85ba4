// Imprint correction: the lines that make a clean seal raster look pressed by
// hand.
//
// A correction line runs between two ends chosen at random on the raster's
// border and pulled toward a target point, so the lines converge on it.
// "Размытие" (blur) smears ink along the line with Lineit2; "Неточность"
// (inaccuracy) cuts a one-pixel white line. Coordinates are raster pixels,
// x to the right, y down; w and h are the raster's width and height.
//
// Every random number comes from the RandomGenerator passed in, in a fixed
// order, so a seed reproduces a run exactly.
#pragma once

#include "platform/pixels/bitmap.h"
#include "platform/pixels/canvas.h"
#include "platform/system/progress.h"
#include "platform/system/random.h"

namespace velund {

inline constexpr const char* kBlurProgress = "Размытие: ";
inline constexpr const char* kInaccuracyProgress = "Неточность: ";

// The ranges of the design's correction settings: "Кол-во линий"
// (`correctionLineCount`) and "Допуск" (`blurTolerancePx`, pixels).
inline constexpr int kMinCorrectionLines = 1;
inline constexpr int kMaxCorrectionLines = 10000;
inline constexpr int kMinBlurTolerance = 1;
inline constexpr int kMaxBlurTolerance = 20;

// One end of a correction line: the border it came from (0 top row, 1 bottom
// row, 2 left column, 3 right column), the border point drawn, and that point
// pulled toward the target.
struct LineEnd {
    int border = 0;
    Point onBorder;
    Point end;
};

// Chooses one line end for the target (x0, y0):
//  1. border e := Random(40) div 10, drawn again while the target lies on it
//     (y0 = 0 for the top row, y0 = h - 1 for the bottom row, x0 = 0 for the
//     left column, x0 = w - 1 for the right column);
//  2. the border point: (Random(w), 0), (Random(w), h - 1), (0, Random(h)) or
//     (w - 1, Random(h));
//  3. the pull: x += round(sqrt(Random(10000)) * (x0 - x) / 100), then the
//     same for y with a new draw; rounding half to even. The end lies in the
//     rectangle spanned by the border point and the target.
// Throws std::invalid_argument when the raster is empty or no border is
// allowed (a 1 × 1 raster with the target on its only pixel).
LineEnd chooseLineEnd(int x0, int y0, int w, int h, RandomGenerator& random);

// The smear. The ends are clamped into the raster; the line is walked with
// Bresenham's algorithm, both end pixels included, always toward increasing y
// on steep lines (|dx| < |dy|) and toward increasing x on the others, so the
// direction the ends are given in does not matter. Where the walk leaves a
// non-white pixel for an exactly white one (0xFFFFFF), `inkColor` becomes the
// colour left behind and that colour is painted over the next `tolerance`
// pixels of the walk, the white one included, whatever they hold. `inkColor`
// keeps the last colour dragged. Nothing happens on an empty raster.
void Lineit2(Bitmap& raster, int x1, int y1, int x2, int y2, int tolerance, Color& inkColor);

// "Размытие" smears ink, "Неточность" cuts white lines.
enum class CorrectionKind { Inaccuracy, Blur };

inline CorrectionKind correctionKindOf(bool blurMode) {
    return blurMode ? CorrectionKind::Blur : CorrectionKind::Inaccuracy;
}

// How correction lines are drawn: their kind and, for the blur, the
// tolerance in pixels and the ink colour it drags (kept from line to line).
struct CorrectionPen {
    CorrectionKind kind;
    int tolerance;
    Color& inkColor;
};

// One correction line toward `target`: the first end, then the second end,
// then the smear (blur) or a white line without its end pixel (inaccuracy).
void drawCorrectionLine(Bitmap& raster, Point target, const CorrectionPen& pen,
                        RandomGenerator& random);

// `lineCount` correction lines toward `target`. With a reporter, the texts
// "Размытие: " or "Неточность: " + (i * 100 div lineCount) + "%" follow each
// line i; the caller clears the status. Nothing happens on an empty raster or
// a count below 1.
void correctionRun(Bitmap& raster, Point target, int lineCount, const CorrectionPen& pen,
                   RandomGenerator& random, ProgressReporter* progress);

// The nine targets of the direction buttons, in the grid's reading order.
enum class Direction {
    TopLeft,      // SpeedButton27: (0, 0)
    Top,          // SpeedButton26: (w div 2, 0)
    TopRight,     // SpeedButton25: (w - 1, 0)
    Left,         // SpeedButton24: (0, h div 2)
    Centre,       // SpeedButton23: (w div 2, h div 2)
    Right,        // SpeedButton22: (w - 1, h div 2)
    BottomLeft,   // SpeedButton21: (0, h - 1)
    Bottom,       // SpeedButton20: (w div 2, h - 1)
    BottomRight,  // SpeedButton19: (w - 1, h - 1)
};

Point directionTarget(Direction direction, int w, int h);

// The two targets of the automatic correction: b := Random(3), a := Random(3),
// both drawn again while they are the centre cell (1, 1); the blur aims at
// (b * w div 2, a * h div 2) and the inaccuracy at the opposite cell
// ((2 - b) * w div 2, (2 - a) * h div 2). A target may lie one pixel beyond
// the raster (x = w or y = h).
struct AutoCorrectionTargets {
    Point blur;
    Point inaccuracy;
};
AutoCorrectionTargets chooseAutoCorrectionTargets(int w, int h, RandomGenerator& random);

}  // namespace velund
