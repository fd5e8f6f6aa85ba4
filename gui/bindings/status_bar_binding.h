// StatusBarBinding: the StatusBar's one simple text in a QLabel of the
// window's status bar.
//
// Long work (a 2800-pixel render, a finishing tool) runs inside one piece of
// input, so the event loop cannot paint its progress texts; the label is
// repainted at once when its text changes: always for the first text of the
// work and for the empty text that ends it, in between at most every
// kRepaintMs, so the texts appear as the work goes without the work waiting
// for the screen. Each new text of such work also lets `onProgress` (the
// window's LongWork) handle the events that arrived.
#pragma once

#include <functional>

#include <QElapsedTimer>
#include <QLabel>

#include "controls/image.h"
#include "gui/bindings/binding.h"

namespace velund::gui {

class StatusBarBinding final : public Binding {
  public:
    static constexpr int kRepaintMs = 80;

    StatusBarBinding(StatusBar& bar, QLabel& widget, ModelInput& input);

    std::function<void()> onProgress;

  protected:
    void pull() override;

  private:
    StatusBar& bar_;
    QLabel& label_;
    QElapsedTimer sinceRepaint_;
};

}  // namespace velund::gui
