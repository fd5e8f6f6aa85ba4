/*
 * Forwards the centre layer's two render steps to the free putpicture and putcenlines, the latter
 * over the held texts' centerLines; addCenterLayers installs one as layers.center.
 */
#include "center/center_layers.h"

#include "center/center_lines.h"
#include "center/putpicture.h"

namespace velund {

void CenterLayers::putpicture(RenderContext& ctx, DrawingSurface& target) {
    // The velund:: qualifier is needed, since an unqualified putpicture here would name this
    // member and call itself.
    velund::putpicture(ctx, target);
}

void CenterLayers::putcenlines(RenderContext& ctx, DrawingSurface& target) {
    velund::putcenlines(ctx, texts_.centerLines, target);
}

void addCenterLayers(RenderLayers& layers, const TSealTexts& texts) {
    layers.center = std::make_shared<CenterLayers>(texts);
}

}  // namespace velund
