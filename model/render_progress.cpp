#include "model/render_progress.h"

#include <algorithm>
#include <limits>

#include "platform/text/numbers.h"

namespace velund {

namespace {
constexpr std::int64_t kInt32Max = std::numeric_limits<std::int32_t>::max();
}

void RenderProgress::setPrefix(std::string prefix) {
    reporter_->setPrefix(prefix);
    render_->progressPrefix = std::move(prefix);
    nextReport_ = 0;
}

void RenderProgress::start(std::int32_t total) {
    render_->progressTotal = total;
    render_->progressDone = 0;
    nextReport_ = 0;
}

void RenderProgress::advance(std::int64_t steps) {
    if (steps <= 0) return;
    // The counter saturates instead of wrapping.
    const std::int64_t end = std::min(render_->progressDone + steps, kInt32Max);
    if (!render_->fullResolution) {
        render_->progressDone = static_cast<std::int32_t>(end);
        return;
    }
    // Stop at every count where the percentage changes, as single steps would.
    while (render_->progressDone < end) {
        if (nextReport_ > end) {
            render_->progressDone = static_cast<std::int32_t>(end);
            return;
        }
        render_->progressDone = static_cast<std::int32_t>(
            std::max<std::int64_t>(render_->progressDone + 1, nextReport_));
        publish();
    }
}

void RenderProgress::publish() {
    const std::int64_t total = render_->progressTotal;
    const std::int64_t done = render_->progressDone;
    reporter_->setEnabled(render_->fullResolution);
    reporter_->report(done, total);
    if (total <= 0 || done < 0) {
        nextReport_ = done + 1;
        return;
    }
    // The first count of the next percentage: ceil((percent + 1) × total / 100).
    const std::int64_t percent = divTrunc(done * 100, total);
    nextReport_ = ((percent + 1) * total + 99) / 100;
}

void RenderProgress::clear() {
    reporter_->clear();
    nextReport_ = 0;
}

}  // namespace velund
