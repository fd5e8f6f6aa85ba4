// RangedIntBinding: a TrackBar (QSlider) or a ScrollBar (QScrollBar). The
// range, the steps and the position are the control's; the user's move
// writes the position (the change handler runs when it changed).
#pragma once

#include <QAbstractSlider>

#include "controls/ranged_int.h"
#include "gui/bindings/binding.h"

namespace velund::gui {

class RangedIntBinding final : public Binding {
  public:
    RangedIntBinding(RangedInt& control, QAbstractSlider& widget, ModelInput& input);

  protected:
    void pull() override;

  private:
    RangedInt& ranged_;
    QAbstractSlider& slider_;
};

}  // namespace velund::gui
