// Form: a window of the program (the main window, "Просмотр", "О программе"):
// its caption, its outer bounds on the screen and whether it is shown.
#pragma once

#include <string>

#include "controls/bounds.h"
#include "controls/control.h"

namespace velund {

class Form : public Control {
  public:
    Form(std::string name, std::string caption, Bounds bounds, bool visible = false)
        : Control(std::move(name), ControlKind::Form),
          caption_(std::move(caption)),
          bounds_(bounds) {
        Control::setVisible(visible);
    }

    const std::string& caption() const { return caption_; }
    void setCaption(std::string caption) { setProperty(caption_, std::move(caption)); }

    const Bounds& bounds() const { return bounds_; }
    void setBounds(Bounds bounds) { setProperty(bounds_, bounds); }
    void moveTo(int left, int top) { setBounds({left, top, bounds_.width, bounds_.height}); }
    void resize(int width, int height) { setBounds({bounds_.left, bounds_.top, width, height}); }

  private:
    std::string caption_;
    Bounds bounds_;
};

}  // namespace velund
