// The schematic `sform`: the outline drawn with one-pixel lines on 150 × 150
// white pixels around a red centre cross. While a kind is being placed the
// shape is drawn from the editor's pixel values (the mouse); once fixed,
// from the millimetres of the design.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "outline/form_page.h"
#include "outline/geometry.h"
#include "outline/repaint.h"
#include "outline/shapes.h"
#include "platform/pixels/canvas.h"
#include "platform/text/numbers.h"

namespace velund {

namespace {

constexpr int kCenter = FormPage::kSchematicCenter;
constexpr Color kRed = rgb(255, 0, 0);

// An editor pixel value as a schematic offset. Values come from the mouse or
// a parameter file; the limit keeps the sums below in range.
int offset(long long px) {
    return static_cast<int>(std::clamp<long long>(px, -kPixelLimit, kPixelLimit));
}

// From (75, 72) to (75, 79) and from (72, 75) to (79, 75), end points
// excluded; the pen is black again afterwards.
void drawCentreCross(Canvas& canvas) {
    canvas.setPenColor(kRed);
    canvas.moveTo(kCenter, kCenter - 3);
    canvas.lineTo(kCenter, kCenter + 4);
    canvas.moveTo(kCenter - 3, kCenter);
    canvas.lineTo(kCenter + 4, kCenter);
    canvas.setPenColor(kBlack);
}

}  // namespace

void FormPage::clearform() {
    if (schematicOff_) {
        showPlacingCursor();
        return;
    }
    repaint(sform, [this](Bitmap&) { paintBlank(); });
}

void FormPage::showform() {
    if (schematicOff_) {
        keepEditorValues();
        return;
    }
    repaint(sform, [this](Bitmap&) { paintOutline(); });
}

void FormPage::redrawform() {
    if (schematicOff_) {
        showPlacingCursor();
        keepEditorValues();
        return;
    }
    repaint(sform, [this](Bitmap&) {
        paintBlank();
        paintOutline();
    });
}

void FormPage::keepEditorValues() {
    TSealDesign& d = ctx_.design;
    if (d.outlineSet) {
        d.editorRadiusXPx = mmtop(d, kSchematicSide, d.radiusXMm);
        d.editorRadiusYPx = mmtop(d, kSchematicSide, d.radiusYMm);
        d.editorRadiusPx = mmtop(d, kSchematicSide, d.radiusMm);
    }
    // The segments are drawn (and the rubber band kept at the mouse) for a
    // polyline, and for a polygon or rectangle once fixed.
    const bool segmentsDrawn = d.outlineKind == TOutlineKind::Polyline ||
                               (d.outlineSet && (d.outlineKind == TOutlineKind::Polygon ||
                                                 d.outlineKind == TOutlineKind::Rectangle));
    const int n = std::clamp(d.segmentCount, 0, kMaxSegments);
    if (segmentsDrawn && n > 0 && d.polylineDrawing) {
        d.segments[n].x2 = ptomm(d, d.editorMouseX - kCenter);
        d.segments[n].y2 = ptomm(d, d.editorMouseY - kCenter);
    }
}

void FormPage::showPlacingCursor() {
    if (!ctx_.design.outlineSet) sform.setCursor(CursorShape::Cross);
}

void FormPage::paintBlank() {
    showPlacingCursor();
    Bitmap& b = sform.bitmap();
    Canvas canvas(b);
    canvas.setBrushColor(kWhite);
    canvas.fillRect(0, 0, b.width(), b.height());
    drawCentreCross(canvas);
}

void FormPage::drawSegments() {
    const TSealDesign& d = ctx_.design;
    const int n = std::clamp(d.segmentCount, 0, kMaxSegments);
    if (n == 0) return;
    Canvas canvas(sform.bitmap());
    for (int k = 1; k <= n; ++k) {
        const TOutlineSegment& s = d.segments[k];
        canvas.moveTo(kCenter + mmtop(d, kSchematicSide, s.x1),
                      kCenter + mmtop(d, kSchematicSide, s.y1));
        canvas.lineTo(kCenter + mmtop(d, kSchematicSide, s.x2),
                      kCenter + mmtop(d, kSchematicSide, s.y2));
    }
}

void FormPage::paintOutline() {
    keepEditorValues();
    const TSealDesign& d = ctx_.design;
    Canvas canvas(sform.bitmap());
    canvas.setPenColor(kBlack);
    canvas.setBrushColor(kWhite);
    const int rx = offset(d.editorRadiusXPx), ry = offset(d.editorRadiusYPx);
    const int r = offset(d.editorRadiusPx);

    switch (d.outlineKind) {
        case TOutlineKind::Polyline:
            drawSegments();
            break;
        case TOutlineKind::Polygon:
            if (d.outlineSet) {
                drawSegments();
                break;
            }
            {
                const int n = std::clamp(d.cornerCount, kMinPolygonCorners, kMaxPolygonCorners);
                auto corner = [&](int j) {
                    const double theta = j * 2 * std::numbers::pi / n - std::numbers::pi / 2;
                    return Point{kCenter + offset(roundHalfEven(r * std::cos(theta))),
                                 kCenter + offset(roundHalfEven(r * std::sin(theta)))};
                };
                for (int j = 0; j < n; ++j) {
                    const Point a = corner(j), b = corner(j + 1);
                    canvas.moveTo(a.x, a.y);
                    canvas.lineTo(b.x, b.y);
                }
            }
            break;
        case TOutlineKind::Rectangle:
            if (d.outlineSet) {
                drawSegments();
                break;
            }
            canvas.moveTo(kCenter - rx, kCenter - ry);
            canvas.lineTo(kCenter + rx, kCenter - ry);
            canvas.lineTo(kCenter + rx, kCenter + ry);
            canvas.lineTo(kCenter - rx, kCenter + ry);
            canvas.lineTo(kCenter - rx, kCenter - ry);
            break;
        case TOutlineKind::Ellipse:
            canvas.ellipse(kCenter - rx, kCenter - ry, kCenter + rx, kCenter + ry);
            break;
        case TOutlineKind::Circle:
            canvas.ellipse(kCenter - r, kCenter - r, kCenter + r, kCenter + r);
            break;
        case TOutlineKind::None:
            break;
    }
    drawCentreCross(canvas);
}

}  // namespace velund
