// CheckBox: a check box with its caption. Its click handler runs when the
// check state changes, by a click or from code (ValueControl).
#pragma once

#include <string>

#include "controls/value_control.h"

namespace velund {

class CheckBox : public ValueControl<bool> {
  public:
    explicit CheckBox(std::string name, std::string caption = {}, bool checked = false)
        : ValueControl(std::move(name), ControlKind::CheckBox, checked),
          caption_(std::move(caption)) {}

    bool checked() const { return value(); }
    bool setChecked(bool on) { return set(on); }
    // A click toggles the box.
    void click() { set(!value()); }

    const std::string& caption() const { return caption_; }
    void setCaption(std::string caption) { setProperty(caption_, std::move(caption)); }

  private:
    std::string caption_;
};

}  // namespace velund
