/*
 * Draws one band along the outline and keeps the depth bookkeeping in ctx.render. lineit checks
 * the band against depthLimitMm and returns early on empty bands. For a band at depth 0 it fixes
 * the limit first. It then hands the drawing to the band functions for segment or round outlines
 * and finally advances depthMm. limitDepthToSegments lowers the limit to the nearest sampled point
 * of the outline with its corners joined, and OutlineLayers forwards the pipeline's calls to the
 * free functions.
 */
#include "outline/lineit.h"

#include <algorithm>
#include <cmath>

#include "outline/band.h"
#include "outline/geometry.h"
#include "platform/draw/raster_surface.h"
#include "platform/text/numbers.h"

namespace velund {

namespace band {

void limitDepthToSegments(const TSealDesign& design, TRenderState& render) {
    SegmentList e;
    // An offset of 0 with joining keeps every point but snaps the shared corners of neighbours to
    // their line intersection, filling both ends of each of e[1..n].
    getline(design.segments, e, 0.0, false, design.segmentCount);
    const int n = std::clamp(design.segmentCount, 0, kMaxSegments);
    for (int k = 1; k <= n; ++k) {
        const TOutlineSegment& s = e[k];
        const double dx = s.x2 - s.x1, dy = s.y2 - s.y1;
        const double len = std::hypot(dx, dy);
        if (!std::isfinite(len) || !std::isfinite(s.x1) || !std::isfinite(s.y1)) continue;
        // The points start + (end - start)·j/m, j = 0..m. A segment shorter
        // than half a millimetre (m = 0) is sampled at its two ends.
        const long long m = roundHalfEven(len);
        // Only lowers the limit, so it starts from whatever depthLimitMm held before the call.
        auto sample = [&](double x, double y) {
            const double dist = std::sqrt(x * x + y * y);
            if (dist < render.depthLimitMm) render.depthLimitMm = dist;
        };
        if (m == 0) {
            sample(s.x1, s.y1);
            sample(s.x2, s.y2);
            continue;
        }
        // The distance is convex along the segment, so the nearest sample is
        // one of the two next to the nearest point of the line.
        const double len2 = dx * dx + dy * dy;
        // t is the origin's projection, clamped to the segment. Example: len 3.4 gives m = 3,
        // samples about 1.13 mm apart, and t·m picks the two j next to it.
        const double t = std::clamp(-(s.x1 * dx + s.y1 * dy) / len2, 0.0, 1.0);
        const double jStar = t * static_cast<double>(m);
        for (double j : {std::floor(jStar), std::ceil(jStar)}) {
            j = std::clamp(j, 0.0, static_cast<double>(m));
            sample(s.x1 + dx * j / static_cast<double>(m), s.y1 + dy * j / static_cast<double>(m));
        }
    }
}

}  // namespace band

void lineit(RenderContext& ctx, const BandSpec& band, Bitmap& target) {
    RasterSurface surface(target);
    lineit(ctx, band, surface);
}

void lineit(RenderContext& ctx, const BandSpec& band, DrawingSurface& target) {
    const TSealDesign& d = ctx.design;
    TRenderState& r = ctx.render;
    const double line1 = band.line1Mm, line2 = band.line2Mm, gap = band.gapMm;
    const double depth = band.depthMm;
    const bool usePictures = band.fill == BandFill::Pictures;
    static const Bitmap kNoPicture;
    static const TFrameParams kNoParams;
    const Bitmap& picture = band.picture ? *band.picture : kNoPicture;
    const TFrameParams& params = band.params ? *band.params : kNoParams;

    // Tested before the depth-0 branch sets the limit; a skipped band, like the empty ones below,
    // returns before depthMm advances.
    if (depth != 0 && depth + gap + line1 + line2 > r.depthLimitMm) return;
    // Colour 0 means the design's ink colour.
    const Color color = band.color == 0 ? d.inkColor : band.color;
    if (usePictures) {
        if (line1 == 0) return;
    } else if (line1 == 0 && line2 == 0 && gap == 0) {
        return;
    }

    const int cx = static_cast<int>(divTrunc(target.width(), 2));
    const int cy = static_cast<int>(divTrunc(target.height(), 2));
    // Example: a 300 × 200 target has centre (150, 100), and 200 pixels span sizeMm.
    const band::Setup setup{d, target, color, cx, cy, 2 * std::min(cx, cy)};

    const TOutlineKind kind = d.outlineKind;
    if (depth == 0 && kind != TOutlineKind::Polyline) {
        // At depth 0 the limit starts afresh from the smaller radius; a polyline keeps its earlier
        // value, which limitDepthToSegments can only lower.
        r.depthLimitMm = d.radiusXMm < d.radiusYMm ? d.radiusXMm : d.radiusYMm;
    }
    if (depth == 0 && isSegmentKind(kind)) band::limitDepthToSegments(d, r);

    // Kinds that are neither segment nor round draw nothing, yet still advance the depth below.
    if (usePictures) {
        if (isSegmentKind(kind)) {
            band::pictureBandSegments(setup, ctx.progress, picture, band.count, line1, depth,
                                      params);
        } else if (isRoundKind(kind)) {
            band::pictureBandRound(setup, ctx.progress, picture, band.count, line1, depth);
        }
    } else {
        if (isSegmentKind(kind)) {
            band::ringLinesSegments(setup, line1, line2, depth, gap, params.uniform);
        } else if (isRoundKind(kind)) {
            band::ringLinesRound(setup, line1, line2, depth, gap);
        }
    }

    // Reached whenever no early return fired, even if nothing visible was drawn.
    if (band.depth == BandDepth::Advance) r.depthMm += band.widthMm();
}

void OutlineLayers::getradius(TSealDesign& design) {
    velund::getradius(design);
}

void OutlineLayers::lineit(RenderContext& ctx, const BandSpec& band, DrawingSurface& target) {
    velund::lineit(ctx, band, target);
}

void addOutlineLayers(RenderLayers& layers) {
    layers.outline = std::make_shared<OutlineLayers>();
}

}  // namespace velund
