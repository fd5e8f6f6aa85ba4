// SealRenderer: the render pipeline with every layer of the seal plugged in —
// frame and outline line, edge text, centre pictures and centre text — and
// its own render state and progress. The main window, the command-line
// renderer and the benchmarks draw seals through it.
//
//   TSealDesign design = loadStartupDesign();
//   TSealTexts texts = startupTexts();
//   SealRenderer seal(design, texts, [](const std::string& status) { ... });
//   seal.render(raster, true);   // full resolution, with status texts
//
// The design and the texts are read at every render and must outlive it. The
// renderer has a render state and a progress reporter of its own, or uses the
// main window's.
#pragma once

#include <memory>
#include <string>

#include "model/render_pipeline.h"
#include "model/seal_texts.h"
#include "platform/system/progress.h"

namespace velund {

class SealRenderer {
  public:
    SealRenderer(TSealDesign& design, const TSealTexts& texts,
                 ProgressReporter::Sink statusSink = {});
    SealRenderer(TSealDesign& design, const TSealTexts& texts, TRenderState& state,
                 ProgressReporter& reporter);
    SealRenderer(const SealRenderer&) = delete;
    SealRenderer& operator=(const SealRenderer&) = delete;

    // Draws the seal into `target` at its size (see Renderer::preview).
    void render(Bitmap& target, bool fullResolution) { renderer_.preview(target, fullResolution); }

    Renderer& renderer() { return renderer_; }
    TRenderState& state() { return state_; }
    ProgressReporter& reporter() { return reporter_; }

  private:
    void addLayers(const TSealTexts& texts);

    std::unique_ptr<TRenderState> ownState_;
    std::unique_ptr<ProgressReporter> ownReporter_;
    TRenderState& state_;
    ProgressReporter& reporter_;
    RenderProgress progress_;
    Renderer renderer_;
};

}  // namespace velund
