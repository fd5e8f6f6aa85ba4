#include "raster/sheet_placement.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "platform/text/numbers.h"

namespace velund {

namespace {

// The number a box shows after `v` is written into it: 15 significant digits.
double throughBox(double v) {
    if (!std::isfinite(v)) return v;
    char text[64];
    std::snprintf(text, sizeof text, "%.15g", v);
    return std::strtod(text, nullptr);
}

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

SheetPlacement::SheetPlacement() {
    // The boxes start empty, so each write below runs its handler.
    for (double& b : boxes_)
        b = std::nan("");
    setBox(SheetBox::X, 10.5);
    setBox(SheetBox::Y, 10.0);
    setBox(SheetBox::Height, 29.7);
    setBox(SheetBox::Width, 21.0);
}

void SheetPlacement::setBox(SheetBox box, double value) {
    value = throughBox(value);
    double& shown = boxes_[static_cast<int>(box)];
    if (value == shown) return;  // unchanged: no change handler
    shown = value;
    boxChanged(box);
}

void SheetPlacement::boxChanged(SheetBox box) {
    const double typed = boxValue(box);
    switch (box) {
        case SheetBox::Width:
        case SheetBox::Height: {
            double& side =
                box == SheetBox::Width ? settings_.sheetWidthCm : settings_.sheetHeightCm;
            side = typed >= 1.0 ? typed : 1.0;  // NaN too becomes 1
            setBox(box, side);
            sheetSizeChanged();
            break;
        }
        case SheetBox::X:
        case SheetBox::Y: {
            double& place = box == SheetBox::X ? settings_.placeXCm : settings_.placeYCm;
            place = typed >= 0.0 ? typed : 0.0;  // NaN too becomes 0
            setBox(box, place);
            showcr();
            break;
        }
    }
}

void SheetPlacement::sheetSizeChanged() {
    const double w = settings_.sheetWidthCm, h = settings_.sheetHeightCm;
    int newWidth = kMiniatureMax, newHeight = kMiniatureMax;
    if (w >= h) {
        newHeight = roundPixel(kMiniatureMax * h / w);
    } else {
        newWidth = roundPixel(kMiniatureMax * w / h);
    }
    const bool resized = newWidth != width_ || newHeight != height_;
    width_ = newWidth;
    height_ = newHeight;
    if (resized) Panel7Resize();
    left_ = static_cast<int>(divTrunc(kGroupWidth - width_, 2));
}

void SheetPlacement::Panel7Resize() {
    if (settings_.placeXCm > settings_.sheetWidthCm) {
        settings_.placeXCm = settings_.sheetWidthCm;
        setBox(SheetBox::X, settings_.placeXCm);
    }
    if (settings_.placeYCm > settings_.sheetHeightCm) {
        settings_.placeYCm = settings_.sheetHeightCm;
        setBox(SheetBox::Y, settings_.placeYCm);
    }
    showcr();
}

void SheetPlacement::UpDownClick(SheetBox box, int step) {
    const double shown = boxValue(box);
    double next = std::fabs(std::isnan(shown) ? 0.0 : shown) + step / 10.0;
    if (next < 0.0) next = 0.0;
    setBox(box, next);
}

void SheetPlacement::Panel7MouseUp(int x, int y) {
    // Both values are computed from the sheet before either box changes.
    const bool alongX = width_ > 1, alongY = height_ > 1;
    const double newX = alongX ? x * settings_.sheetWidthCm / (width_ - 1) : 0.0;
    const double newY = alongY ? y * settings_.sheetHeightCm / (height_ - 1) : 0.0;
    if (alongX) setBox(SheetBox::X, roundToHundredths(newX));
    if (alongY) setBox(SheetBox::Y, roundToHundredths(newY));
}

void SheetPlacement::showcr() {
    cross_ = {roundPixel(width_ * settings_.placeXCm / settings_.sheetWidthCm),
              roundPixel(height_ * settings_.placeYCm / settings_.sheetHeightCm)};
}

}  // namespace velund
