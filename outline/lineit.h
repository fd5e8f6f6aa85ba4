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
//  - unless keepDepth, render.depthMm advances by the band's width
//    (line1 for pictures, line1 + line2 + gap for ring lines), also when the
//    band is thinner than a pixel.
//
// Limits that only absurd sizes reach (a picture band whose arc would need
// more than kMaxArcPoints points, or deeper than kMaxBandRowsPerSide × the
// target's side) draw nothing beyond them; see picture_band.cpp.
#pragma once

#include "model/render_pipeline.h"
#include "platform/draw/surface.h"
#include "platform/pixels/bitmap.h"

namespace velund {

// Arguments in the order of the seal's formulas:
//  picture      the band picture (white = background, anything else = ink)
//  count        pictures along the outline, or per side with params.perSide
//  line1        thickness of ring line 1, or of the picture band, mm
//  line2, gap   thickness of ring line 2 and the gap before it, mm
//  depth        where the band starts, inward from the outline, mm
//  target       drawn on; its centre is (width div 2, height div 2) and
//               2 × min of those spans the design's sizeMm
//  color        band colour, 0 = the ink colour
//  usePictures  a picture band instead of ring lines
//  params       only `uniform` and `perSide` are read
//  keepDepth    do not advance render.depthMm
void lineit(RenderContext& ctx, const Bitmap& picture, int count, double line1, double line2,
            double depth, double gap, DrawingSurface& target, Color color, bool usePictures,
            const TFrameParams& params, bool keepDepth);
// The same onto a bitmap.
void lineit(RenderContext& ctx, const Bitmap& picture, int count, double line1, double line2,
            double depth, double gap, Bitmap& target, Color color, bool usePictures,
            const TFrameParams& params, bool keepDepth);

// Fills the outline's hooks of the render pipeline: getradius and lineit.
void addOutlineLayers(RenderLayers& layers);

}  // namespace velund
