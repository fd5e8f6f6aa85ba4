/*
 * Each render builds its own GlyphPainter and EdgeLayout over the render context, then lays every
 * stored row through putalllines; addEdgeTextLayers installs the layer.
 */
#include "edgetext/edge_layers.h"

#include "edgetext/putalllines.h"

namespace velund {

void EdgeTextLayers::putalllines(RenderContext& ctx, DrawingSurface& target) {
    GlyphPainter painter(ctx.design, ctx.render);
    EdgeLayout layout(ctx, painter, target, observer_);
    velund::putalllines(layout, texts_);
}

void addEdgeTextLayers(RenderLayers& layers, const TSealTexts& texts, GlyphObserver observer) {
    layers.edgeText = std::make_shared<EdgeTextLayers>(texts, std::move(observer));
}

}  // namespace velund
