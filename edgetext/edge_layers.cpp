#include "edgetext/edge_layers.h"

#include "edgetext/putalllines.h"

namespace velund {

void addEdgeTextLayers(RenderLayers& layers, const TSealTexts& texts, GlyphObserver observer) {
    layers.putalllines = [&texts, observer = std::move(observer)](RenderContext& ctx,
                                                                  DrawingSurface& target) {
        GlyphPainter painter(ctx.design, ctx.render);
        EdgeLayout layout(ctx, painter, target, observer);
        putalllines(layout, texts);
    };
}

}  // namespace velund
