// The centre's hooks of the render pipeline.
#pragma once

#include "model/render_pipeline.h"
#include "model/seal_texts.h"

namespace velund {

// Fills layers.putpicture with putpicture and layers.putcenlines with
// putcenlines over texts.centerLines. `texts` is read at every render and
// must outlive the layers.
void addCenterLayers(RenderLayers& layers, const TSealTexts& texts);

}  // namespace velund
