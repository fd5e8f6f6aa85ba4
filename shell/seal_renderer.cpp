/*
 * Builds a Renderer over a design and its texts and plugs in the outline, edge-text and centre
 * layers. One constructor makes and owns a render state and progress reporter; the other borrows
 * them.
 */
#include "shell/seal_renderer.h"

#include "center/center_layers.h"
#include "edgetext/edge_layers.h"
#include "outline/lineit.h"

namespace velund {

// ownState_ and ownReporter_ are declared before the references, so they exist when state_ and
// reporter_ bind to them.
SealRenderer::SealRenderer(TSealDesign& design, const TSealTexts& texts,
                           ProgressReporter::Sink statusSink)
    : ownState_(std::make_unique<TRenderState>()),
      ownReporter_(std::make_unique<ProgressReporter>(std::move(statusSink))),
      state_(*ownState_),
      reporter_(*ownReporter_),
      progress_(state_, reporter_),
      renderer_(design, state_, progress_) {
    addLayers(texts);
}

SealRenderer::SealRenderer(TSealDesign& design, const TSealTexts& texts, TRenderState& state,
                           ProgressReporter& reporter)
    : state_(state),
      reporter_(reporter),
      progress_(state_, reporter_),
      renderer_(design, state_, progress_) {
    addLayers(texts);
}

// Each constructor calls this once, after renderer_ is built.
void SealRenderer::addLayers(const TSealTexts& texts) {
    addOutlineLayers(renderer_.layers());
    addEdgeTextLayers(renderer_.layers(), texts);
    addCenterLayers(renderer_.layers(), texts);
}

}  // namespace velund
