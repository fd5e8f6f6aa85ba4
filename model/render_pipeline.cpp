#include "model/render_pipeline.h"

#include <algorithm>
#include <optional>

#include "platform/draw/raster_surface.h"
#include "platform/pixels/ellipses_on_paper.h"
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

// A raster surface whose paper is held back until the first shape: when
// that is a ring line (the frame of a round seal), paper and rings are
// written in one pass (fillThenEllipses) instead of the frame's discs
// overwriting most of the paper. Anything else, a look at the pixels or the
// end of the render writes the paper first, so every pixel ends as before.
class PaperFirstSurface final : public DrawingSurface {
  public:
    explicit PaperFirstSurface(Bitmap& target) : target_(target), surface_(target) {}
    ~PaperFirstSurface() override { settle(); }
    PaperFirstSurface(const PaperFirstSurface&) = delete;
    PaperFirstSurface& operator=(const PaperFirstSurface&) = delete;

    int width() const override { return surface_.width(); }
    int height() const override { return surface_.height(); }
    Bitmap* pixels() override {
        settle();
        return surface_.pixels();
    }
    void fill(Color color) override { paper_ = color; }
    void ellipse(int x1, int y1, int x2, int y2, Color color) override {
        settle();
        surface_.ellipse(x1, y1, x2, y2, color);
    }
    void ellipses(std::span<const Canvas::EllipseBox> boxes) override {
        if (!paper_) return surface_.ellipses(boxes);
        const Color paper = *paper_;
        paper_.reset();
        fillThenEllipses(target_, paper, boxes);
    }
    void polygon(std::span<const Point> points, Color color) override {
        settle();
        surface_.polygon(points, color);
    }
    void text(FontEngine& engine, const LogFont& font, int x, int y, std::u32string_view text,
              Color color) override {
        settle();
        surface_.text(engine, font, x, y, text, color);
    }
    void cluster(FontEngine& engine, const LogFont& font, double x, double y,
                 const GlyphCluster& cluster, Color color) override {
        settle();
        surface_.cluster(engine, font, x, y, cluster, color);
    }
    void picture(const Bitmap& mask, const VectorArt* art, const PixelBox& box,
                 Color color) override {
        settle();
        surface_.picture(mask, art, box, color);
    }
    void region(const Path& outlines, Color color) override {
        settle();
        surface_.region(outlines, color);
    }

  private:
    void settle() {
        if (!paper_) return;
        const Color paper = *paper_;
        paper_.reset();
        surface_.fill(paper);
    }

    Bitmap& target_;
    RasterSurface surface_;
    std::optional<Color> paper_;
};

}  // namespace

void Renderer::preview(Bitmap& target, bool fullResolution) {
    PaperFirstSurface surface(target);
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
