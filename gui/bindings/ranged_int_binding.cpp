/*
 * Keeps a slider or scroll bar and a RangedInt in step. A user's move writes the position through
 * ModelInput, and pull() copies the range and position back with the widget's signals blocked, so
 * that copy does not come back as a new move.
 */
#include "gui/bindings/ranged_int_binding.h"

#include <QSignalBlocker>

namespace velund::gui {

RangedIntBinding::RangedIntBinding(RangedInt& control, QAbstractSlider& widget, ModelInput& input)
    : Binding(control, widget, input), ranged_(control), slider_(widget) {
    // Only a ScrollBar has steps of its own; a TrackBar keeps the slider's steps.
    if (auto* bar = dynamic_cast<ScrollBar*>(&control)) {
        slider_.setSingleStep(bar->smallStep());
        slider_.setPageStep(bar->largeStep());
    }
    QObject::connect(&slider_, &QAbstractSlider::valueChanged, this, [this](int value) {
        input_.run([&] { ranged_.setPosition(value); });
        // Re-reads the control so the slider shows the control's position after the handler ran,
        // not simply the value it was moved to.
        refresh();
    });
    refresh();
}

void RangedIntBinding::pull() {
    const QSignalBlocker block(&slider_);
    if (slider_.minimum() != ranged_.min() || slider_.maximum() != ranged_.max())
        slider_.setRange(ranged_.min(), ranged_.max());
    if (slider_.value() != ranged_.position()) slider_.setValue(ranged_.position());
}

}  // namespace velund::gui
