// UpDownBinding: an UpDown (the arrows beside a box, the row and picture
// switchers) as ArrowButtons. A press of an arrow is the control's click;
// the position itself shows only through the box the handlers write.
#pragma once

#include "controls/up_down.h"
#include "gui/bindings/binding.h"
#include "gui/widgets/arrow_buttons.h"

namespace velund::gui {

class UpDownBinding final : public Binding {
  public:
    UpDownBinding(UpDown& upDown, ArrowButtons& widget, ModelInput& input);

  protected:
    void pull() override {}

  private:
    UpDown& upDown_;
};

}  // namespace velund::gui
