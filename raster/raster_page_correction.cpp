// "Редактирование печати": the correction lines, the direction grid, the
// automatic correction, the correction settings and the click modes of the
// view.
#include <algorithm>
#include <string>

#include "platform/text/numbers.h"
#include "raster/messages.h"
#include "raster/progress_scope.h"
#include "raster/raster_page.h"

namespace velund {

namespace {

// An integer box tied to an up-down: the number, kept within the up-down's
// range, becomes its position; a number beyond the range is shown as the
// bound. Returns the number in use.
int takeTiedNumber(EntryBox& box, UpDown& upDown) {
    const int typed = parseInteger(box.text());
    upDown.setPosition(typed);
    const int used = upDown.position();
    if (used != typed) box.setText(std::to_string(used));
    return used;
}

}  // namespace

ClickMode RasterPage::clickMode() const {
    switch (ComboBox2.itemIndex()) {
        case 1:
            return ClickMode::Fill;
        case 2:
            return ClickMode::Correction;
        default:
            return ClickMode::None;
    }
}

// A parameter file may bring counts outside the controls' ranges; the tools
// use the nearest bound.
int RasterPage::correctionLines() const {
    return std::clamp<int>(ctx_.design.correctionLineCount, kMinCorrectionLines,
                           kMaxCorrectionLines);
}

int RasterPage::blurTolerance() const {
    return std::clamp<int>(ctx_.design.blurTolerancePx, kMinBlurTolerance, kMaxBlurTolerance);
}

void RasterPage::correction(Point target, CorrectionKind kind, CorrectionExtent extent) {
    if (checkm()) return;
    const bool wholeRun = extent == CorrectionExtent::WholeRun;
    {
        ProgressScope progress(ctx_.progress);
        const CorrectionPen pen{kind, blurTolerance(), ctx_.design.inkColor};
        correctionRun(raster(), target, wholeRun ? correctionLines() : 1, pen, ctx_.random,
                      wholeRun ? progress.get() : nullptr);
    }
    if (wholeRun) rasterChanged();
}

void RasterPage::directionClick(Direction direction) {
    if (checkm()) return;
    keepSnapshot();
    const Point target = directionTarget(direction, raster().width(), raster().height());
    correction(target, correctionKindOf(ctx_.design.blurMode), CorrectionExtent::WholeRun);
}

void RasterPage::SpeedButton28Click() {
    ctx_.design.blurMode = true;
}

void RasterPage::SpeedButton29Click() {
    ctx_.design.blurMode = false;
}

void RasterPage::Edit17Change() {
    ctx_.design.correctionLineCount = static_cast<std::int16_t>(takeTiedNumber(Edit17, UpDown40));
}

void RasterPage::Edit18Change() {
    ctx_.design.blurTolerancePx = static_cast<std::int16_t>(takeTiedNumber(Edit18, UpDown41));
}

void RasterPage::SpeedButton31Click() {
    if (checkm()) return;
    keepSnapshot();
    const AutoCorrectionTargets t =
        chooseAutoCorrectionTargets(raster().width(), raster().height(), ctx_.random);
    correction(t.blur, CorrectionKind::Blur, CorrectionExtent::WholeRun);
    correction(t.inaccuracy, CorrectionKind::Inaccuracy, CorrectionExtent::WholeRun);
}

void RasterPage::recordStrokePoint(int x, int y) {
    stroke_.record(viewToRaster(x, y, raster().width(), raster().height(), viewWindow()));
    Image5.bitmap().setPixel(x, y, rgb(255, 0, 0));
    Image5.invalidate();
}

void RasterPage::Image5MouseDown(const MouseEvent& event) {
    stroke_.clear();
    if (clickMode() == ClickMode::Correction && event.state.onlyLeft())
        recordStrokePoint(event.x, event.y);
}

void RasterPage::Image5MouseMove(const MouseEvent& event) {
    if (clickMode() == ClickMode::Correction && event.state.onlyLeft())
        recordStrokePoint(event.x, event.y);
}

void RasterPage::Image5MouseUp(const MouseEvent& event) {
    switch (clickMode()) {
        case ClickMode::None:
            return;
        case ClickMode::Fill:
            fillAt(
                viewToRaster(event.x, event.y, raster().width(), raster().height(), viewWindow()));
            return;
        case ClickMode::Correction:
            strokeCorrection();
            stroke_.clear();
            showim();
            return;
    }
}

void RasterPage::fillAt(Point p) {
    if (raster().contains(p.x, p.y)) {
        const Color surface = raster().pixel(p.x, p.y);
        // Filling an area with its own colour changes nothing: no snapshot.
        if (surface != raster().store(ctx_.design.inkColor)) {
            keepSnapshot();
            Canvas canvas(raster());
            canvas.setBrushColor(ctx_.design.inkColor);
            canvas.floodFill(p.x, p.y, surface);
            Image3.invalidate();
        }
    }
    showim();
}

// The stroke's lines: each aims at a point of the stroke picked at random.
// The guard runs once for the whole stroke, not once per line.
void RasterPage::strokeCorrection() {
    if (stroke_.count() == 0) return;
    if (checkm()) return;
    keepSnapshot();
    const bool blur = ctx_.design.blurMode;
    const int n = correctionLines();
    const CorrectionPen pen{correctionKindOf(blur), blurTolerance(), ctx_.design.inkColor};
    {
        ProgressScope progress(ctx_.progress);
        progress.get()->setPrefix(blur ? kBlurProgress : kInaccuracyProgress);
        for (int k = 1; k <= n; ++k) {
            const Point target = stroke_.pick(ctx_.random);
            drawCorrectionLine(raster(), target, pen, ctx_.random);
            progress.get()->report(k, n);
        }
    }
    Image3.invalidate();
}

}  // namespace velund
