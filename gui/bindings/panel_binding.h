// PanelBinding: a Panel (colour swatches, the frame's panels, the toolbar,
// the sheet miniature) as a ColorPanel; ShapeBinding: a Shape as a
// ShapeWidget. A control that has bounds of its own (the miniature, the
// frame's panels, the cross) is placed where they say within its parent;
// the others stay where the page's layout put them.
#pragma once

#include "controls/panel.h"
#include "gui/bindings/binding.h"
#include "gui/widgets/color_panel.h"

namespace velund::gui {

class PanelBinding final : public Binding {
  public:
    PanelBinding(Panel& panel, ColorPanel& widget, ModelInput& input);

  protected:
    void pull() override;

  private:
    Panel& panel_;
};

class ShapeBinding final : public Binding {
  public:
    ShapeBinding(Shape& shape, ShapeWidget& widget, ModelInput& input);

  protected:
    void pull() override;

  private:
    Shape& shape_;
};

}  // namespace velund::gui
