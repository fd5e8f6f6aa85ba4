// lineit: one band along the outline at a given depth inside it — up to two
// ring lines with a gap between them, or a band of a small picture repeated
// along the outline.
//
// Circles and ellipses are drawn as concentric filled ellipses (each ring
// erases everything inside it to white); segment outlines as one filled
// quadrilateral per segment between two offset copies of the outline. In a
// picture band every non-white picture pixel becomes a small quadrilateral,
// so the picture is stretched along the outline and bent around it, its top
// row on the outer edge.
//
// Besides drawing:
//  - a band at depth 0 fixes render.depthLimitMm (the smaller radius, and for
//    segment outlines the nearest point of the ring sampled about once per mm);
//  - a band at another depth that would end past the limit is skipped;
//  - unless the band keeps the depth, render.depthMm advances by the band's width
//    (line1 for pictures, line1 + line2 + gap for ring lines), also when the
//    band is thinner than a pixel.
//
// Limits that only absurd sizes reach (a picture band whose arc would need
// more than kMaxArcPoints points, or deeper than kMaxBandRowsPerSide × the
// target's side) draw nothing beyond them; see picture_band.cpp.
#pragma once

#include "model/band_spec.h"
#include "model/render_pipeline.h"
#include "platform/draw/surface.h"
#include "platform/pixels/bitmap.h"

namespace velund {

// Draws `band` onto `target`, whose centre is (width div 2, height div 2)
// and whose 2 × min of those spans the design's sizeMm.
void lineit(RenderContext& ctx, const BandSpec& band, DrawingSurface& target);
// The same onto a bitmap.
void lineit(RenderContext& ctx, const BandSpec& band, Bitmap& target);

// The outline's layer of the render pipeline: getradius and lineit.
class OutlineLayers final : public OutlineLayer {
  public:
    void getradius(TSealDesign& design) override;
    void lineit(RenderContext& ctx, const BandSpec& band, DrawingSurface& target) override;
};

// layers.outline := OutlineLayers.
void addOutlineLayers(RenderLayers& layers);

}  // namespace velund
