#include "shell/seal_renderer.h"

#include "center/center_layers.h"
#include "edgetext/edge_layers.h"
#include "outline/lineit.h"

namespace velund {

SealRenderer::SealRenderer(TSealDesign& design, const TSealTexts& texts,
                           ProgressReporter::Sink statusSink)
    : reporter_(std::move(statusSink)),
      progress_(state_, reporter_),
      renderer_(design, state_, progress_) {
    addOutlineLayers(renderer_.layers());
    addEdgeTextLayers(renderer_.layers(), texts);
    addCenterLayers(renderer_.layers(), texts);
}

}  // namespace velund
