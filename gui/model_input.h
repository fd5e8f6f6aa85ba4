// ModelInput: how the window's widgets hand the user's input to the model.
//
// Every binding runs its piece of input through run(): the model's
// userAction() runs it as the event loop would (its handler once; a failure
// becomes a message box) and the window stays a mirror. Two things the
// window adds:
//  - text still being typed into a box is committed first (PendingEdit), so
//    a click on "Создать" after typing a radius uses the typed radius;
//  - while input runs (also inside a modal dialog's event loop) the model's
//    timers wait (QtTimerFactory), and fire once it has ended.
#pragma once

#include <functional>

namespace velund {
class MainWindow;
}

namespace velund::gui {

class QtTimerFactory;

// A box whose typed text has not reached its control yet.
class PendingEdit {
  public:
    virtual ~PendingEdit() = default;
    virtual void commit() = 0;
};

class ModelInput {
  public:
    ModelInput(MainWindow& model, QtTimerFactory* timers = nullptr);
    ~ModelInput();
    ModelInput(const ModelInput&) = delete;
    ModelInput& operator=(const ModelInput&) = delete;

    MainWindow& model() { return model_; }

    // Commits the pending edit of another box, then runs `action`. False when
    // the action failed and its message was shown.
    bool run(const std::function<void()>& action);
    // As run(), without committing a pending edit: a box committing itself,
    // and input that is no deliberate act (a mouse move, the window becoming
    // active, a timer).
    bool runOnly(const std::function<void()>& action);
    bool busy() const { return depth_ > 0; }

    // The box the user is typing into; cleared by the box once committed.
    void setPending(PendingEdit* edit) { pending_ = edit; }
    void clearPending(PendingEdit* edit) {
        if (pending_ == edit) pending_ = nullptr;
    }
    void commitPending();

    // Called when a piece of input has ended (the outermost one).
    std::function<void()> onEnded;

  private:
    MainWindow& model_;
    QtTimerFactory* timers_;
    PendingEdit* pending_ = nullptr;
    int depth_ = 0;
};

}  // namespace velund::gui
