/*
 * Routes each piece of user input through the model's userAction and counts how deeply such pieces
 * nest in depth_. While any piece runs, busy() answers true and the timer factory holds its ticks
 * back. When the outermost piece returns, onEnded is called and the waiting ticks fire. Each timer
 * tick runs through runOnly as well.
 */
#include "gui/model_input.h"

#include "shell/main_window.h"

#include "gui/qt_timers.h"

namespace velund::gui {

ModelInput::ModelInput(MainWindow& model, QtTimerFactory* timers) : model_(model), timers_(timers) {
    if (timers_) {
        timers_->setBusy([this] { return busy(); });
        timers_->setRunner([this](const std::function<void()>& tick) { runOnly(tick); });
    }
}

ModelInput::~ModelInput() {
    if (timers_) {
        timers_->setBusy({});
        timers_->setRunner({});
    }
}

void ModelInput::commitPending() {
    if (PendingEdit* edit = pending_) {
        // Cleared before commit, so a commit that runs its own input finds nothing pending and
        // cannot commit the same box twice.
        pending_ = nullptr;
        edit->commit();
    }
}

bool ModelInput::run(const std::function<void()>& action) {
    commitPending();
    return runOnly(action);
}

bool ModelInput::runOnly(const std::function<void()>& action) {
    ++depth_;
    const bool ok = model_.userAction(action);
    --depth_;
    if (depth_ == 0 && onEnded) onEnded();
    if (depth_ == 0 && timers_) timers_->runWaiting();
    return ok;
}

}  // namespace velund::gui
