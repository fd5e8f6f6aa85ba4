// SpeedButtonBinding: a SpeedButton as a QToolButton, checkable when
// the button belongs to a group (kind buttons, zoom, bold, the preview
// switch). A click is the control's click; the down state shown is always
// the control's (the button group decides it, not the widget).
#pragma once

#include <QToolButton>

#include "controls/speed_button.h"
#include "gui/bindings/binding.h"

namespace velund::gui {

class SpeedButtonBinding final : public Binding {
  public:
    SpeedButtonBinding(SpeedButton& button, QToolButton& widget, ModelInput& input);

  protected:
    void pull() override;

  private:
    SpeedButton& button_;
    QToolButton& tool_;
};

}  // namespace velund::gui
