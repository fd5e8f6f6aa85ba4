// FormBinding: a Form (the main window, "Просмотр", "О программе") as a
// top-level widget: caption, place on the screen and whether it is shown.
// The place and outer size the window system gives a shown window are
// written back into the control's bounds (they are the window's, not a
// handler's input), and the frame the window system draws around the client
// area is measured once the window is shown (onFrame), so that the model's
// placing formulas work on outer sizes.
#pragma once

#include <functional>

#include "controls/form.h"
#include "gui/bindings/binding.h"
#include "shell/window_bounds.h"

namespace velund::gui {

class FormBinding final : public Binding {
  public:
    FormBinding(Form& form, QWidget& window, ModelInput& input);

    // The window's frame around its client area, once known.
    std::function<void(FrameExtent)> onFrame;

  protected:
    void pull() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void measureFrame();

    Form& form_;
    bool frameKnown_ = false;
    bool pulling_ = false;
};

}  // namespace velund::gui
