// The geometry of the sheet miniature (Panel7) and of its cross (Shape1,
// Shape2), in pixels of the group box "Распечатка".
//
//  - The miniature keeps the sheet's proportions: the longer side is 97
//    pixels, the other round(97 * shorter / longer) (halves to even); it sits
//    96 pixels from the group's top, centred in the group's 121 pixels
//    (left = (121 - width) div 2).
//  - The cross: L = round(miniature width * X / sheet width), T likewise; the
//    vertical line (Shape1, 1 × 17) at (L, T - 8), the horizontal line
//    (Shape2, 17 × 1) at (L - 8, T), within the miniature.
//  - A click at pixel (x, y) of the miniature means the position
//    x * sheet width / (miniature width - 1), rounded to two decimals
//    (likewise y). Along an axis where the miniature is at most one pixel
//    long a click cannot tell a position: that coordinate is not given.
//
// Absurd values (a sheet of 1e300 cm, a position far beyond the sheet) give
// pixel coordinates held at a distance no miniature reaches, never an
// overflow.
#pragma once

#include <optional>

#include "controls/bounds.h"
#include "platform/pixels/canvas.h"

namespace velund {

inline constexpr int kMiniatureMax = 97;
inline constexpr int kSheetGroupWidth = 121;
inline constexpr int kMiniatureTop = 96;
inline constexpr int kCrossArm = 8;
inline constexpr double kMinSheetSideCm = 1.0;

// The miniature's place in the group box for a sheet of this size (both
// sides at least 1).
Bounds miniatureBounds(double sheetWidthCm, double sheetHeightCm);

// The crossing point of the cross within a miniature of this size.
Point crossPoint(int miniatureWidth, int miniatureHeight, double sheetWidthCm, double sheetHeightCm,
                 double placeXCm, double placeYCm);
Bounds verticalCrossLine(Point cross);    // Shape1
Bounds horizontalCrossLine(Point cross);  // Shape2

// The position a click at pixel `pixel` along an axis of `miniaturePixels`
// pixels means on a sheet side of `sheetCm`, rounded to two decimals; nothing
// when the miniature is at most one pixel long along that axis.
std::optional<double> clickedPosition(int pixel, int miniaturePixels, double sheetCm);

}  // namespace velund
