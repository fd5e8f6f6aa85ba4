#include "platform/system/progress.h"

namespace velund {

// Out of line: inlined into callers at -O1, GCC 12 takes the comparison below
// for a read of unbounded length and warns (-Wstringop-overread).
void ProgressReporter::publish(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    if (sink_) sink_(text_);
}

}  // namespace velund
