/*
 * Turns each arrow press into an UpDown click inside ModelInput; pull() has nothing to show.
 */
#include "gui/bindings/up_down_binding.h"

namespace velund::gui {

UpDownBinding::UpDownBinding(UpDown& upDown, ArrowButtons& widget, ModelInput& input)
    : Binding(upDown, widget, input), upDown_(upDown) {
    QObject::connect(&widget, &ArrowButtons::stepped, this, [this](int direction) {
        // A positive direction is Up; zero or a negative direction is Down.
        input_.run([&] { upDown_.click(direction > 0 ? UpDownButton::Up : UpDownButton::Down); });
    });
    refresh();
}

}  // namespace velund::gui
