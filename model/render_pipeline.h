// The render pipeline: draws the whole seal into a bitmap, layer by layer from
// the outline inward.
//
// preview(target, fullResolution):
//  1. fills the target with the background colour 0xFDFDFD (areas that the
//     layers erase inside the seal become pure white);
//  2. computes the inner radius of the outline (RenderLayers::getradius);
//  3. draws the frame at depth 0, which also fixes the depth limit;
//  4. lays the edge-text rows;
//  5. draws the outline line at the depth reached, then steps back by its
//     thickness;
//  6. draws the centre pictures and the centre text while the depth is short
//     of the limit;
//  7. restores the segment count and clears the status bar.
//
// The pipeline lives below the folders that draw, so it reaches the layers
// through the interfaces of RenderLayers: outline/ implements getradius and
// lineit, edgetext/ putalllines, center/ putpicture and putcenlines. A layer
// left out is skipped. The layers draw on a
// DrawingSurface (platform/draw/surface.h): a bitmap's pixels, or a
// recording of paths for vector files, with the same layout.
#pragma once

#include <memory>

#include "model/band_spec.h"
#include "model/render_progress.h"
#include "model/render_state.h"
#include "model/seal_design.h"
#include "platform/draw/surface.h"
#include "platform/pixels/bitmap.h"

namespace velund {

inline constexpr Color kBackgroundColor = 0xFDFDFD;

inline constexpr const char* kFramePrefix = "Наложение рамки: ";
inline constexpr const char* kOutlineLinePrefix = "Наложение линии обвода: ";
inline constexpr const char* kCenterPicturesPrefix = "Наложение центральных рисунков: ";

// What a layer works with: the design, the render state and the progress
// reporter of the render in progress.
struct RenderContext {
    TSealDesign& design;
    TRenderState& render;
    RenderProgress& progress;
};

// The layers the pipeline draws through. outline/ implements the first,
// edgetext/ and center/ the others (see their add...Layers functions);
// shell/seal_renderer.h plugs them all in.
class OutlineLayer {
  public:
    virtual void getradius(TSealDesign& design) = 0;  // sets design.innerRadiusMm
    // The frame and the outline line.
    virtual void lineit(RenderContext& ctx, const BandSpec& band, DrawingSurface& target) = 0;

  protected:
    ~OutlineLayer() = default;
};

class EdgeTextLayer {
  public:
    // The edge-text rows with their underlines.
    virtual void putalllines(RenderContext& ctx, DrawingSurface& target) = 0;

  protected:
    ~EdgeTextLayer() = default;
};

class CenterLayer {
  public:
    virtual void putpicture(RenderContext& ctx, DrawingSurface& target) = 0;   // centre pictures
    virtual void putcenlines(RenderContext& ctx, DrawingSurface& target) = 0;  // centre text
  protected:
    ~CenterLayer() = default;
};

// A layer left out is skipped.
struct RenderLayers {
    std::shared_ptr<OutlineLayer> outline;
    std::shared_ptr<EdgeTextLayer> edgeText;
    std::shared_ptr<CenterLayer> center;
};

// The frame, the band the pipeline draws first at depth 0.
BandSpec frameBandOf(const TSealDesign& design);

// False while the outline cannot be drawn: a kind other than polyline that is
// still being placed, or a polyline without segments or with only the first
// point of its entry.
bool outlineReady(const TSealDesign& design);

class Renderer {
  public:
    Renderer(TSealDesign& design, TRenderState& render, RenderProgress& progress,
             RenderLayers layers = {})
        : ctx_{design, render, progress}, layers_(std::move(layers)) {}

    RenderLayers& layers() { return layers_; }
    RenderContext& context() { return ctx_; }

    // Whether the preview window is shown; a render that is not at full
    // resolution draws only then.
    void setPreviewWindowVisible(bool visible) { previewWindowVisible_ = visible; }
    bool previewWindowVisible() const { return previewWindowVisible_; }

    // Draws the seal onto `target` at its current size. `fullResolution`
    // marks the final raster: the layers then report progress.
    void preview(DrawingSurface& target, bool fullResolution);
    // The same onto a bitmap (RasterSurface).
    void preview(Bitmap& target, bool fullResolution);

  private:
    RenderContext ctx_;
    RenderLayers layers_;
    bool previewWindowVisible_ = false;
};

}  // namespace velund
