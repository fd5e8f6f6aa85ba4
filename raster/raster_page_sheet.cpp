// "Распечатка": the sheet size and the seal's position on it, typed into the
// four boxes, stepped with their arrows or clicked on the miniature.
#include "model/stepping.h"
#include "platform/text/numbers.h"
#include "raster/raster_page.h"
#include "raster/sheet_placement.h"

namespace velund {

// The handler runs again when the written-back text differs from the typed
// one ("0,5" becomes "1") and then finds nothing to change.
void RasterPage::sheetSideTyped(EntryBox& box, double& side) {
    const double typed = parseDecimal(box.text());
    side = typed >= kMinSheetSideCm ? typed : kMinSheetSideCm;
    box.setText(formatDecimal(side));
    sizeMiniature();
}

void RasterPage::placeTyped(EntryBox& box, double& place) {
    const double typed = parseDecimal(box.text());
    place = typed > 0.0 ? typed : 0.0;  // "-0" too becomes 0
    box.setText(formatDecimal(place));
    showcr();
}

void RasterPage::sizeMiniature() {
    // A change of the miniature's pixel size runs Panel7Resize.
    Panel7.setBounds(miniatureBounds(ctx_.design.sheetWidthCm, ctx_.design.sheetHeightCm));
}

void RasterPage::LabeledEdit18Change() {
    sheetSideTyped(LabeledEdit18, ctx_.design.sheetWidthCm);
}

void RasterPage::LabeledEdit19Change() {
    sheetSideTyped(LabeledEdit19, ctx_.design.sheetHeightCm);
}

void RasterPage::LabeledEdit20Change() {
    placeTyped(LabeledEdit20, ctx_.design.placeXCm);
}

void RasterPage::LabeledEdit21Change() {
    placeTyped(LabeledEdit21, ctx_.design.placeYCm);
}

void RasterPage::UpDown35Click(UpDownButton button) {
    incr3(LabeledEdit18, stepOf(button), ctx_.design.lastStepValue);
}

void RasterPage::UpDown36Click(UpDownButton button) {
    incr3(LabeledEdit19, stepOf(button), ctx_.design.lastStepValue);
}

void RasterPage::UpDown37Click(UpDownButton button) {
    incr3(LabeledEdit20, stepOf(button), ctx_.design.lastStepValue);
}

void RasterPage::UpDown38Click(UpDownButton button) {
    incr3(LabeledEdit21, stepOf(button), ctx_.design.lastStepValue);
}

void RasterPage::Panel7MouseUp(const MouseEvent& event) {
    // Both positions come from the sheet before either box changes. Along an
    // axis where the miniature is at most one pixel long, a click cannot tell
    // a position (it would divide by zero): that coordinate stays.
    const Bounds& m = Panel7.bounds();
    const auto x = clickedPosition(event.x, m.width, ctx_.design.sheetWidthCm);
    const auto y = clickedPosition(event.y, m.height, ctx_.design.sheetHeightCm);
    if (x) LabeledEdit20.setText(formatDecimal(*x));
    if (y) LabeledEdit21.setText(formatDecimal(*y));
}

void RasterPage::Panel7Resize() {
    TSealDesign& d = ctx_.design;
    if (d.placeXCm > d.sheetWidthCm) {
        d.placeXCm = d.sheetWidthCm;
        LabeledEdit20.setText(formatDecimal(d.placeXCm));
    }
    if (d.placeYCm > d.sheetHeightCm) {
        d.placeYCm = d.sheetHeightCm;
        LabeledEdit21.setText(formatDecimal(d.placeYCm));
    }
    showcr();
}

void RasterPage::showcr() {
    const TSealDesign& d = ctx_.design;
    const Bounds& m = Panel7.bounds();
    const Point cross =
        crossPoint(m.width, m.height, d.sheetWidthCm, d.sheetHeightCm, d.placeXCm, d.placeYCm);
    Shape1.setBounds(verticalCrossLine(cross));
    Shape2.setBounds(horizontalCrossLine(cross));
}

}  // namespace velund
