// The mouse over the schematic: the coordinates in the status bar, the shape
// that follows the mouse while it is placed, and the clicks that fix it or
// add polyline points.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "outline/form_page.h"
#include "outline/geometry.h"
#include "outline/shapes.h"
#include "platform/text/numbers.h"

namespace velund {

namespace {

// The X part of the status text is padded to this many characters.
constexpr std::size_t kStatusXWidth = 26;

// Mouse positions far outside the schematic (a captured mouse) are held to
// the pixel limit, so the arithmetic below stays in range.
int held(int px) {
    return std::clamp(px, -kPixelLimit, kPixelLimit);
}

// Characters of UTF-8 text: the bytes that start one.
std::size_t characters(const std::string& text) {
    return static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

// "Координаты  X = " + a + " мм, " padded with spaces to 26 characters,
// + "Y = " + b + " mm", a and b the millimetres rounded to tenths.
std::string coordinateText(const TSealDesign& d, int x, int y) {
    auto tenths = [&](int px) {
        return formatDecimal(
            static_cast<double>(roundHalfEven(10 * ptomm(d, px - FormPage::kSchematicCenter))) /
            10);
    };
    std::string text = "Координаты  X = " + tenths(x) + " мм, ";
    const std::size_t n = characters(text);
    if (n < kStatusXWidth) text.append(kStatusXWidth - n, ' ');
    return text + "Y = " + tenths(y) + " mm";
}

}  // namespace

void FormPage::sformMouseMove(const MouseEvent& event) {
    TSealDesign& d = ctx_.design;
    const int x = held(event.x), y = held(event.y);
    ctx_.status.setText(coordinateText(d, x, y));

    d.editorRadiusXPx = std::abs(x - FormPage::kSchematicCenter);
    d.editorRadiusYPx = std::abs(y - FormPage::kSchematicCenter);
    d.editorMouseX = std::max(x, 1);
    d.editorMouseY = std::max(y, 1);
    const double r = std::hypot(static_cast<double>(d.editorRadiusXPx), d.editorRadiusYPx);
    d.editorRadiusPx =
        static_cast<int>(std::clamp<long long>(roundHalfEven(r), 2, FormPage::kSchematicCenter));

    if (!d.outlineSet) redrawform();
}

void FormPage::sformMouseUp(const MouseEvent& event) {
    TSealDesign& d = ctx_.design;
    if (d.outlineSet || d.outlineKind == TOutlineKind::None) return;
    const bool polyline = d.outlineKind == TOutlineKind::Polyline;
    // A full outline takes no further point; the click does nothing.
    if (polyline && event.button != MouseButton::Right && d.segmentCount >= kMaxPolylineSegments)
        return;
    // The boxes that show the new shape or segment run their handlers; the
    // schematic is drawn once, below.
    boxWrites([&] {
        if (polyline)
            polylineClick(event);
        else
            placeShape();
    });
    if (d.outlineSet) sform.setCursor(CursorShape::Arrow);
    redrawform();
    ctx_.showr();
}

void FormPage::polylineClick(const MouseEvent& event) {
    TSealDesign& d = ctx_.design;
    const int n = std::clamp(d.segmentCount, 0, kMaxSegments);
    if (event.button == MouseButton::Right) {
        // Ends drawing without the rubber band, or resumes it.
        if (n > 0 && d.polylineDrawing) {
            d.segmentCount = n - 1;
            d.polylineOpenSegment = false;
        }
        d.polylineDrawing = !d.polylineDrawing;
    } else {
        d.polylineDrawing = true;
        // A last segment of no length (start and end exactly equal) leaves
        // the flag as it is.
        const TOutlineSegment& last = d.segments[n];
        if (n == 0 || last.x1 != last.x2 || last.y1 != last.y2) d.polylineOpenSegment = true;
        d.segmentCount = n + 1;
        // Its end follows the mouse (showform).
        d.segments[n + 1].x1 = ptomm(d, held(event.x) - FormPage::kSchematicCenter);
        d.segments[n + 1].y1 = ptomm(d, held(event.y) - FormPage::kSchematicCenter);
    }

    // The spinner selects the last finished segment. Its range is set first,
    // so that 0 (no segment selected) stays 0 within a range of 1..1.
    const int count = d.segmentCount;
    int selected = d.polylineDrawing || count <= 1 ? count - 1 : count;
    if (count == 0) selected = 0;
    spinedit2.setRange(count == 0 ? 0 : 1, count);
    spinedit2.setValue(selected);
    if (selected > 0) showSegment(selected);
}

void FormPage::placeShape() {
    TSealDesign& d = ctx_.design;
    Edit6.setEnabled(true);
    Edit7.setEnabled(true);
    UpDown6.setEnabled(true);
    UpDown7.setEnabled(true);
    auto show = [](EntryBox& box, double mm) { box.setText(formatDecimal(mm)); };
    switch (d.outlineKind) {
        case TOutlineKind::Polygon: {
            const int n = std::clamp(d.cornerCount, kMinPolygonCorners, kMaxPolygonCorners);
            d.radiusMm = ptomm(d, d.editorRadiusPx);
            d.segmentCount = n;
            show(Edit6, d.radiusMm);
            show(Edit7, d.radiusMm);
            // The first corner lies at the bottom (next to it for odd counts).
            buildRegularPolygon(d, n, d.radiusMm, n / 2);
            break;
        }
        case TOutlineKind::Ellipse:
            d.radiusXMm = ptomm(d, d.editorRadiusXPx);
            d.radiusYMm = ptomm(d, d.editorRadiusYPx);
            show(Edit6, d.radiusXMm);
            show(Edit7, d.radiusYMm);
            break;
        case TOutlineKind::Circle:
            d.radiusMm = ptomm(d, d.editorRadiusPx);
            show(Edit6, d.radiusMm);
            show(Edit7, d.radiusMm);
            break;
        case TOutlineKind::Rectangle:
            d.radiusXMm = ptomm(d, d.editorRadiusXPx);
            d.radiusYMm = ptomm(d, d.editorRadiusYPx);
            show(Edit6, d.radiusXMm);
            show(Edit7, d.radiusYMm);
            buildRectangle(d, ptomm(d, d.editorRadiusXPx), ptomm(d, d.editorRadiusYPx));
            break;
        case TOutlineKind::Polyline:
        case TOutlineKind::None:
            return;
    }
    d.outlineSet = true;
}

}  // namespace velund
