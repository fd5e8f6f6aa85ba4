// LongWork: the window while a long piece of work runs (a 2800-pixel
// render, a ghosted rotation, a correction of a thousand lines).
//
// The work runs inside one piece of input and reports its progress to the
// status bar. At each new progress text the window:
//  1. shows the busy cursor (from the first text to the end of the work);
//  2. handles the events that have arrived: paints, and input, which is held
//     off: clicks, keys, the wheel and closing the window are dropped, not
//     queued to run after the work; Esc asks the model to cancel the work
//     (MainWindow::cancelWork()).
// When the piece of input ends, the events still waiting are handled the
// same way once more, and the cursor comes back.
#pragma once

#include <QObject>

#include "gui/model_input.h"

namespace velund::gui {

class LongWork final : public QObject {
  public:
    explicit LongWork(ModelInput& input);
    ~LongWork() override;
    LongWork(const LongWork&) = delete;
    LongWork& operator=(const LongWork&) = delete;

    // A new progress text while input runs.
    void progress();
    // The piece of input has ended.
    void ended();
    bool active() const { return active_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    ModelInput& input_;
    bool active_ = false;
    bool handling_ = false;
};

}  // namespace velund::gui
