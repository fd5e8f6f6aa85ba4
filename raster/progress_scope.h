// ProgressScope: the progress texts of one raster command, enabled while it
// runs and cleared at its end (also when it throws), the reporter's previous
// switch restored.
#pragma once

#include "platform/system/progress.h"

namespace velund {

class ProgressScope {
  public:
    explicit ProgressScope(ProgressReporter& progress)
        : progress_(progress), wasEnabled_(progress.enabled()) {
        progress_.setEnabled(true);
    }
    ~ProgressScope() {
        progress_.clear();
        progress_.setEnabled(wasEnabled_);
    }
    ProgressScope(const ProgressScope&) = delete;
    ProgressScope& operator=(const ProgressScope&) = delete;

    ProgressReporter* get() { return &progress_; }

  private:
    ProgressReporter& progress_;
    bool wasEnabled_;
};

}  // namespace velund
