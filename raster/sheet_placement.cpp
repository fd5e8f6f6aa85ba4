#include "raster/sheet_placement.h"

#include <algorithm>
#include <cmath>

#include "platform/text/numbers.h"

namespace velund {

namespace {

// round(v) as an int pixel coordinate; far-off values are held at a distance
// no miniature can reach.
int roundPixel(double v) {
    constexpr double kFar = 1e9;
    if (std::isnan(v)) return 0;
    return static_cast<int>(roundHalfEven(std::clamp(v, -kFar, kFar)));
}

// round(v * 100) / 100, halves to even; values too large to have decimals stay.
double roundToHundredths(double v) {
    const double scaled = v * 100.0;
    if (!(std::fabs(scaled) < 4e18)) return v;
    return static_cast<double>(roundHalfEven(scaled)) / 100.0;
}

}  // namespace

Bounds miniatureBounds(double w, double h) {
    int width = kMiniatureMax, height = kMiniatureMax;
    if (w >= h) {
        height = roundPixel(kMiniatureMax * h / w);
    } else {
        width = roundPixel(kMiniatureMax * w / h);
    }
    return {static_cast<int>(divTrunc(kSheetGroupWidth - width, 2)), kMiniatureTop, width, height};
}

Point crossPoint(int miniatureWidth, int miniatureHeight, double sheetWidthCm, double sheetHeightCm,
                 double placeXCm, double placeYCm) {
    return {roundPixel(miniatureWidth * placeXCm / sheetWidthCm),
            roundPixel(miniatureHeight * placeYCm / sheetHeightCm)};
}

Bounds verticalCrossLine(Point cross) {
    return {cross.x, cross.y - kCrossArm, 1, 2 * kCrossArm + 1};
}

Bounds horizontalCrossLine(Point cross) {
    return {cross.x - kCrossArm, cross.y, 2 * kCrossArm + 1, 1};
}

std::optional<double> clickedPosition(int pixel, int miniaturePixels, double sheetCm) {
    if (miniaturePixels <= 1) return std::nullopt;
    return roundToHundredths(pixel * sheetCm / (miniaturePixels - 1));
}

}  // namespace velund
