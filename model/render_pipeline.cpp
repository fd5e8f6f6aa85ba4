#include "model/render_pipeline.h"

#include <algorithm>

#include "platform/draw/raster_surface.h"
#include "platform/text/numbers.h"

namespace velund {

BandSpec frameBandOf(const TSealDesign& d) {
    return {.fill = d.frameOfPictures ? BandFill::Pictures : BandFill::RingLines,
            .line1Mm = d.frameOfPictures ? d.pictureFrame.thicknessMm : d.frameLine1Mm,
            .gapMm = d.frameGapMm,
            .line2Mm = d.frameLine2Mm,
            .depthMm = 0.0,
            .color = d.frameColor,
            .picture = &d.framePicture,
            .count = d.pictureFrame.count,
            .params = &d.pictureFrame};
}

bool outlineReady(const TSealDesign& d) {
    const TOutlineKind k = d.outlineKind;
    const bool placed = k == TOutlineKind::Polygon || k == TOutlineKind::Ellipse ||
                        k == TOutlineKind::Circle || k == TOutlineKind::Rectangle;
    if (!d.outlineSet && placed) return false;
    if (k == TOutlineKind::Polyline &&
        (d.segmentCount == 0 || (d.polylineDrawing && d.segmentCount == 1))) {
        return false;
    }
    return true;
}

namespace {

// Puts the segment count back however the render ends.
class SegmentCountGuard {
  public:
    explicit SegmentCountGuard(TSealDesign& d) : design_(d), saved_(d.segmentCount) {}
    ~SegmentCountGuard() { design_.segmentCount = saved_; }
    SegmentCountGuard(const SegmentCountGuard&) = delete;
    SegmentCountGuard& operator=(const SegmentCountGuard&) = delete;

  private:
    TSealDesign& design_;
    std::int32_t saved_;
};

}  // namespace

void Renderer::preview(Bitmap& target, bool fullResolution) {
    RasterSurface surface(target);
    preview(surface, fullResolution);
}

void Renderer::preview(DrawingSurface& target, bool fullResolution) {
    TSealDesign& d = ctx_.design;
    TRenderState& r = ctx_.render;
    RenderProgress& progress = ctx_.progress;

    // Every render measures the first character's font again.
    r.measuredFontName = "noname";
    if (!outlineReady(d)) return;
    if (!previewWindowVisible_ && !fullResolution) return;

    SegmentCountGuard restoreSegmentCount(d);
    target.fill(kBackgroundColor);
    if (d.segmentCount == 0 && !isRoundKind(d.outlineKind)) return;
    // The rubber band of a polyline being entered is not drawn.
    if (d.polylineOpenSegment) --d.segmentCount;

    r.centerXPx = static_cast<std::int32_t>(divTrunc(target.width(), 2));
    r.centerYPx = static_cast<std::int32_t>(divTrunc(target.height(), 2));
    r.sidePx = std::min(target.width(), target.height());

    r.depthMm = 0;
    r.fullResolution = fullResolution;
    if (layers_.outline) layers_.outline->getradius(d);
    if (fullResolution) r.rasterRendered = true;

    progress.setPrefix(kFramePrefix);
    r.depthLimitMm = kNoDepthLimit;

    // The frame at depth 0 also fixes the depth limit.
    if (layers_.outline) {
        layers_.outline->lineit(ctx_, frameBandOf(d), target);
    }

    if (layers_.edgeText) layers_.edgeText->putalllines(ctx_, target);

    progress.setPrefix(kOutlineLinePrefix);
    if (r.depthMm < r.depthLimitMm && layers_.outline) {
        const BandSpec outlineLine{.line1Mm = d.outlineLineMm,
                                   .depthMm = r.depthMm,
                                   .color = d.pictures[1].color,
                                   .params = &d.pictureFrame};
        layers_.outline->lineit(ctx_, outlineLine, target);
    }
    // The centre layers start from the depth before the outline line, whether
    // it was drawn or not.
    r.depthMm -= d.outlineLineMm;

    progress.setPrefix(kCenterPicturesPrefix);
    if (r.depthMm < r.depthLimitMm && layers_.center) layers_.center->putpicture(ctx_, target);
    if (r.depthMm < r.depthLimitMm && layers_.center) layers_.center->putcenlines(ctx_, target);

    progress.clear();
}

}  // namespace velund
