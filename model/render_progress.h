// RenderProgress: the progress counters of the render state, reported through
// the program's ProgressReporter (which builds the status-bar texts and sends
// each distinct text once).
//
// A layer that reports progress:
//  1. setPrefix("Наложение рамки: ") names the layer;
//  2. start(total) sets render.progressTotal and zeroes render.progressDone;
//  3. step() (or advance(n)) counts the work done.
// Only while render.fullResolution is set does counting reach the reporter,
// and then only at the counts where the percentage done × 100 div total
// changes, so a layer of a million steps costs a compare per step. advance(n)
// reports exactly what n single steps would. clear() empties the status bar.
//
// Layers change the counters and the prefix only through this class, which
// caches the next count at which the text changes.
#pragma once

#include <cstdint>
#include <limits>
#include <string>

#include "model/render_state.h"
#include "platform/system/progress.h"

namespace velund {

class RenderProgress {
  public:
    RenderProgress(TRenderState& render, ProgressReporter& reporter)
        : render_(&render), reporter_(&reporter) {}

    void setPrefix(std::string prefix);
    void start(std::int32_t total);
    void step() {
        if (render_->progressDone == std::numeric_limits<std::int32_t>::max()) return;  // saturated
        ++render_->progressDone;
        if (render_->fullResolution && render_->progressDone >= nextReport_) publish();
    }
    void advance(std::int64_t steps);
    void clear();

    ProgressReporter& reporter() { return *reporter_; }

  private:
    void publish();

    TRenderState* render_;
    ProgressReporter* reporter_;
    // progressDone at which the percentage changes next.
    std::int64_t nextReport_ = 0;
};

}  // namespace velund
