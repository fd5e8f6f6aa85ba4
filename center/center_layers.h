// The centre's layer of the render pipeline.
#pragma once

#include "model/render_pipeline.h"
#include "model/seal_texts.h"

namespace velund {

// putpicture, and putcenlines over texts.centerLines. `texts` is read at
// every render and must outlive the layer.
class CenterLayers final : public CenterLayer {
  public:
    explicit CenterLayers(const TSealTexts& texts) : texts_(texts) {}
    void putpicture(RenderContext& ctx, DrawingSurface& target) override;
    void putcenlines(RenderContext& ctx, DrawingSurface& target) override;

  private:
    const TSealTexts& texts_;
};

// layers.center := CenterLayers over `texts`.
void addCenterLayers(RenderLayers& layers, const TSealTexts& texts);

}  // namespace velund
