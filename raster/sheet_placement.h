// SheetPlacement: where on a sheet of paper the seal is to be printed, with
// the sheet's miniature (Panel7) and the cross that marks the position.
//
// The four values live in SheetSettings (centimetres). Each has an entry box;
// the boxes are handled here as numbers: the GUI converts the typed text with
// the platform's number conversion (a conversion error leaves everything as it
// was) and shows boxValue() in the general decimal form. A value written into
// a box goes through its 15 significant digits, as the box's text would, and
// its change handler runs only when the box's value changes.
//
//  - Sheet width or height typed: below 1 (or not a number) becomes 1; the
//    miniature is sized to the sheet's proportions, the longer side 97 pixels,
//    and centred in the group's 121 pixels.
//  - X or Y typed: a negative value becomes 0; no upper limit; the cross moves.
//  - The miniature changed its pixel size: a position beyond the sheet is
//    pulled back to the sheet's edge; the cross moves.
//  - A click at pixel (x, y) of the miniature sets the position
//    x * width / (miniature width - 1), rounded to two decimals (likewise y).
//  - The cross: L = round(miniature width * X / width), T likewise; the
//    vertical line (Shape1) at (L, T - 8), 1 × 17, the horizontal line (Shape2)
//    at (L - 8, T), 17 × 1.
#pragma once

#include "platform/pixels/canvas.h"

namespace velund {

struct SheetSettings {
    double sheetWidthCm = 21.0;
    double sheetHeightCm = 29.7;
    double placeXCm = 10.5;
    double placeYCm = 10.0;
};

// The four entry boxes with their up-downs.
enum class SheetBox {
    Width,   // LabeledEdit18 "Ширина листа в см", UpDown35
    Height,  // LabeledEdit19 "Высота листа в см", UpDown36
    X,       // LabeledEdit20 "Размещение по X", UpDown37
    Y,       // LabeledEdit21 "Размещение по Y", UpDown38
};

struct PixelRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

class SheetPlacement {
  public:
    static constexpr int kMiniatureMax = 97;
    static constexpr int kGroupWidth = 121;
    static constexpr int kMiniatureTop = 96;
    static constexpr int kCrossArm = 8;

    // The start-up state: 10.5, 10, 29.7 and 21 written into the X, Y, height
    // and width boxes in this order, which sizes the miniature (69 × 97 at
    // left 26) and places the cross.
    SheetPlacement();

    const SheetSettings& settings() const { return settings_; }
    double boxValue(SheetBox box) const { return boxes_[static_cast<int>(box)]; }

    // The miniature within the group box, and the cross within the miniature.
    PixelRect miniature() const { return {left_, kMiniatureTop, width_, height_}; }
    Point cross() const { return cross_; }
    PixelRect verticalLine() const {
        return {cross_.x, cross_.y - kCrossArm, 1, 2 * kCrossArm + 1};
    }
    PixelRect horizontalLine() const {
        return {cross_.x - kCrossArm, cross_.y, 2 * kCrossArm + 1, 1};
    }

    // A number written into a box, by the user or from code (LabeledEdit18Change
    // to LabeledEdit21Change follow when the value changes).
    void setBox(SheetBox box, double value);

    // The box's up-down arrow (UpDown35Click to UpDown38Click): the box's
    // number, made non-negative, plus 0.1 (step +1) or minus 0.1 (step -1),
    // and 0 if that is negative, written back into the box.
    void UpDownClick(SheetBox box, int step);

    // A click on the miniature at its pixel (x, y). Along an axis where the
    // miniature is at most one pixel long the click cannot tell a position, so
    // that coordinate keeps its value.
    void Panel7MouseUp(int x, int y);

    // Places the cross.
    void showcr();

  private:
    void boxChanged(SheetBox box);
    void sheetSizeChanged();
    void Panel7Resize();

    SheetSettings settings_;
    double boxes_[4] = {};
    int width_ = kMiniatureMax;
    int height_ = kMiniatureMax;
    int left_ = (kGroupWidth - kMiniatureMax) / 2;
    Point cross_;
};

}  // namespace velund
