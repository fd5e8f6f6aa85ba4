// CheckBoxBinding: a CheckBox as a QCheckBox. The user's click writes the
// new check state into the control (its handler runs when it changed).
#pragma once

#include <QCheckBox>

#include "controls/check_box.h"
#include "gui/bindings/binding.h"

namespace velund::gui {

class CheckBoxBinding final : public Binding {
  public:
    CheckBoxBinding(CheckBox& box, QCheckBox& widget, ModelInput& input);

  protected:
    void pull() override;

  private:
    CheckBox& box_;
    QCheckBox& check_;
};

}  // namespace velund::gui
