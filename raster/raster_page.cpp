#include "raster/raster_page.h"

#include "platform/pixels/canvas.h"
#include "raster/negative_mirror.h"
#include "raster/rotation.h"

namespace velund {

namespace {

// Shows the progress of one command: enabled while it runs, cleared at its
// end (also when it throws), the reporter's previous switch restored.
class ProgressScope {
  public:
    explicit ProgressScope(ProgressReporter& progress)
        : progress_(progress), wasEnabled_(progress.enabled()) {
        progress_.setEnabled(true);
    }
    ~ProgressScope() {
        progress_.clear();
        progress_.setEnabled(wasEnabled_);
    }
    ProgressScope(const ProgressScope&) = delete;
    ProgressScope& operator=(const ProgressScope&) = delete;

    ProgressReporter* operator->() { return &progress_; }
    ProgressReporter* get() { return &progress_; }

  private:
    ProgressReporter& progress_;
    bool wasEnabled_;
};

}  // namespace

RasterPage::RasterPage(RasterServices services)
    : services_(services), raster_(kDefaultSize, kDefaultSize, PixelFormat::Rgb16, kWhite) {}

CreateResult RasterPage::SpeedButton3Click(bool outlineReady, const RenderFn& render) {
    try {
        services_.snapshots.deleteAll();
    } catch (const SnapshotError& e) {
        services_.messages.show(e.what());
        return CreateResult::SnapshotsNotDeleted;
    }
    if (!outlineReady) {
        services_.messages.show(kSetOutlineFirst);
        return CreateResult::OutlineNotReady;
    }
    const int n = sizeBox_.position();
    sizeBox_.writePosition(services_.messages);
    view_.prepareFor(n);
    raster_.resize(n, n);
    rasterRendered_ = true;
    if (render) render(raster_);
    showim();
    return CreateResult::Created;
}

bool RasterPage::keepSnapshot() {
    try {
        services_.snapshots.push(raster_);
        return true;
    } catch (const SnapshotError& e) {
        services_.messages.show(e.what());
        return false;
    }
}

bool RasterPage::SpeedButton32Click() {
    try {
        if (!services_.snapshots.undo(raster_)) return false;
    } catch (const SnapshotError& e) {
        services_.messages.show(e.what());
        return false;
    }
    showim();
    return true;
}

void RasterPage::correction(int x0, int y0, bool wholeRun, bool blur,
                            const CorrectionSettings& settings, Color& inkColor) {
    if (checkm()) return;
    const CorrectionSettings s = settings.clamped();
    ProgressScope progress(services_.progress);
    correctionRun(raster_, x0, y0, wholeRun ? s.correctionLineCount : 1, blur, s.blurTolerancePx,
                  inkColor, services_.random, wholeRun ? progress.get() : nullptr);
    if (wholeRun) showim();
}

void RasterPage::directionClick(Direction direction, const CorrectionSettings& settings,
                                Color& inkColor) {
    if (checkm() || !keepSnapshot()) return;
    const Point target = directionTarget(direction, raster_.width(), raster_.height());
    correction(target.x, target.y, true, settings.blurMode, settings, inkColor);
}

void RasterPage::SpeedButton31Click(const CorrectionSettings& settings, Color& inkColor) {
    if (checkm() || !keepSnapshot()) return;
    const AutoCorrectionTargets t =
        chooseAutoCorrectionTargets(raster_.width(), raster_.height(), services_.random);
    correction(t.blur.x, t.blur.y, true, true, settings, inkColor);
    correction(t.inaccuracy.x, t.inaccuracy.y, true, false, settings, inkColor);
}

void RasterPage::recordStrokePoint(int x, int y) {
    stroke_.record(view_.viewToRaster(x, y, raster_.width(), raster_.height()));
    view_.markStrokePoint(x, y);
}

void RasterPage::Image5MouseDown(int x, int y, MouseState state) {
    stroke_.clear();
    if (clickMode == ClickMode::Correction && state.onlyLeft()) recordStrokePoint(x, y);
}

void RasterPage::Image5MouseMove(int x, int y, MouseState state) {
    if (clickMode == ClickMode::Correction && state.onlyLeft()) recordStrokePoint(x, y);
}

void RasterPage::Image5MouseUp(int x, int y, const CorrectionSettings& settings, Color& inkColor) {
    switch (clickMode) {
        case ClickMode::None:
            return;
        case ClickMode::Fill:
            fillAt(view_.viewToRaster(x, y, raster_.width(), raster_.height()), inkColor);
            showim();
            return;
        case ClickMode::Correction:
            strokeCorrection(settings, inkColor);
            stroke_.clear();
            showim();
            return;
    }
}

void RasterPage::fillAt(Point p, Color inkColor) {
    if (!raster_.contains(p.x, p.y)) return;
    const Color surface = raster_.pixel(p.x, p.y);
    if (surface == raster_.store(inkColor)) return;  // nothing would change
    if (!keepSnapshot()) return;
    Canvas canvas(raster_);
    canvas.setBrushColor(inkColor);
    canvas.floodFill(p.x, p.y, surface);
}

void RasterPage::strokeCorrection(const CorrectionSettings& settings, Color& inkColor) {
    if (stroke_.count() == 0) return;
    if (checkm() || !keepSnapshot()) return;
    const CorrectionSettings s = settings.clamped();
    const int n = s.correctionLineCount;
    ProgressScope progress(services_.progress);
    progress->setPrefix(s.blurMode ? kBlurProgress : kInaccuracyProgress);
    for (int k = 1; k <= n; ++k) {
        const Point target = stroke_.pick(services_.random);
        drawCorrectionLine(raster_, target.x, target.y, s.blurMode, s.blurTolerancePx, inkColor,
                           services_.random);
        progress->report(k, n);
    }
}

void RasterPage::SpeedButton30Click() {
    const int angle = angleBox_.position();
    if (angle == 0) return;
    angleBox_.writePosition(services_.messages);
    if (checkm() || !keepSnapshot()) return;
    {
        ProgressScope progress(services_.progress);
        if (ghostedRotation) {
            rotateGhosted(raster_, angle, services_.random, progress.get());
        } else {
            rotatePlain(raster_, angle, progress.get());
        }
    }
    showim();
}

void RasterPage::SpeedButton34Click() {
    if (checkm() || !keepSnapshot()) return;
    {
        ProgressScope progress(services_.progress);
        negative(raster_, progress.get());
    }
    showim();
}

void RasterPage::SpeedButton40Click() {
    if (checkm() || !keepSnapshot()) return;
    {
        ProgressScope progress(services_.progress);
        mirror(raster_, progress.get());
    }
    showim();
}

}  // namespace velund
