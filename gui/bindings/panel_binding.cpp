/*
 * Binds a Panel and a Shape to their widgets: each pull() places the widget at the control's
 * bounds and repaints it, and panel clicks reach the control through ModelInput::run.
 */
#include "gui/bindings/panel_binding.h"

namespace velund::gui {

namespace {

void placeBy(QWidget& widget, const Bounds& b) {
    // A zero or negative width or height leaves the widget where it already is.
    if (b.width <= 0 || b.height <= 0) return;
    const QRect r(b.left, b.top, b.width, b.height);
    if (widget.geometry() != r) widget.setGeometry(r);
}

}  // namespace

PanelBinding::PanelBinding(Panel& panel, ColorPanel& widget, ModelInput& input)
    : Binding(panel, widget, input), panel_(panel) {
    widget.onClick = [this](const MouseEvent& e) { input_.run([&] { panel_.click(e); }); };
    refresh();
}

void PanelBinding::pull() {
    placeBy(widget_, panel_.bounds());
    widget_.update();
}

ShapeBinding::ShapeBinding(Shape& shape, ShapeWidget& widget, ModelInput& input)
    : Binding(shape, widget, input), shape_(shape) {
    refresh();
}

void ShapeBinding::pull() {
    placeBy(widget_, shape_.bounds());
    widget_.update();
}

}  // namespace velund::gui
