// ProgressReporter: the status-bar texts of long work, "prefix + percent + %".
//
// Call order:
//  1. setEnabled(true) for work whose progress is shown (a full-resolution
//     render, a finishing tool); while disabled nothing is produced.
//  2. setPrefix("Размытие: ") when a stage starts.
//  3. report(done, total) as often as convenient: the text
//     prefix + (done * 100 div total) + "%" reaches the sink only when it
//     differs from the last text sent, so per-pixel calls cost no UI work.
//  4. clear() at the end: the sink receives the empty text, always, so it
//     also clears a status text that came from elsewhere.
//
// Work that the user may stop: after each new text the cancel check (when
// set) is asked, and a true answer raises WorkCancelled out of report(); the
// caller that started the work puts back what it changed.
#pragma once

#include <functional>
#include <stdexcept>
#include <string>

namespace velund {

class WorkCancelled : public std::runtime_error {
  public:
    WorkCancelled() : std::runtime_error("cancelled") {}
};

class ProgressReporter {
  public:
    using Sink = std::function<void(const std::string&)>;

    explicit ProgressReporter(Sink sink = {}) : sink_(std::move(sink)) {}

    void setSink(Sink sink) { sink_ = std::move(sink); }
    void setCancelCheck(std::function<bool()> check) { cancelCheck_ = std::move(check); }
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool enabled() const { return enabled_; }

    void setPrefix(std::string prefix) { prefix_ = std::move(prefix); }
    const std::string& prefix() const { return prefix_; }

    // A total of 0 or less reports 0 %.
    void report(long long done, long long total) {
        if (!enabled_) return;
        const long long percent = total > 0 ? done * 100 / total : 0;
        if (percent == lastPercent_ && prefix_ == lastPrefix_) return;
        lastPercent_ = percent;
        lastPrefix_ = prefix_;
        publish(prefix_ + std::to_string(percent) + "%");
        if (cancelCheck_ && cancelCheck_()) throw WorkCancelled();
    }

    void clear() {
        lastPercent_ = -1;
        lastPrefix_.clear();
        text_.clear();
        if (sink_) sink_(text_);
    }

    // The last text sent to the sink.
    const std::string& text() const { return text_; }

  private:
    void publish(std::string text);

    Sink sink_;
    std::function<bool()> cancelCheck_;
    bool enabled_ = false;
    std::string prefix_;
    std::string lastPrefix_;
    long long lastPercent_ = -1;
    std::string text_;
};

}  // namespace velund
