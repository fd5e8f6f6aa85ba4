#include "center/center_layers.h"

#include "center/center_lines.h"
#include "center/putpicture.h"

namespace velund {

void addCenterLayers(RenderLayers& layers, const TSealTexts& texts) {
    layers.putpicture = [](RenderContext& ctx, DrawingSurface& target) { putpicture(ctx, target); };
    layers.putcenlines = [&texts](RenderContext& ctx, DrawingSurface& target) {
        putcenlines(ctx, texts.centerLines, target);
    };
}

}  // namespace velund
