// The edge text's layer of the render pipeline.
//
//   TSealTexts texts = ...;            // must outlive the renderer's use
//   addOutlineLayers(renderer.layers());
//   addEdgeTextLayers(renderer.layers(), texts);
//   renderer.preview(target, true);
//
// Every render gets its own GlyphPainter over the render's design and state
// (so the baseline calibration runs as each render starts). The optional
// observer sees every glyph as it is placed.
#pragma once

#include "edgetext/edge_layout.h"
#include "model/render_pipeline.h"
#include "model/seal_texts.h"

#include <utility>

namespace velund {

class EdgeTextLayers final : public EdgeTextLayer {
  public:
    EdgeTextLayers(const TSealTexts& texts, GlyphObserver observer)
        : texts_(texts), observer_(std::move(observer)) {}
    void putalllines(RenderContext& ctx, DrawingSurface& target) override;

  private:
    const TSealTexts& texts_;
    GlyphObserver observer_;
};

// layers.edgeText := EdgeTextLayers over `texts`.
void addEdgeTextLayers(RenderLayers& layers, const TSealTexts& texts, GlyphObserver observer = {});

}  // namespace velund
