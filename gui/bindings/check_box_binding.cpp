/*
 * Turns a click into the CheckBox control's new state and mirrors the control's check state and
 * caption back.
 */
#include "gui/bindings/check_box_binding.h"

#include <QSignalBlocker>

#include "gui/qt_conversions.h"
#include "gui/translation.h"

namespace velund::gui {

CheckBoxBinding::CheckBoxBinding(CheckBox& box, QCheckBox& widget, ModelInput& input)
    : Binding(box, widget, input), box_(box), check_(widget) {
    QObject::connect(&check_, &QCheckBox::clicked, this, [this](bool checked) {
        input_.run([&] { box_.setChecked(checked); });
        refresh();  // a failed handler leaves the box as the control is
    });
    refresh();
}

void CheckBoxBinding::pull() {
    // Signals stay blocked while the control's state is written in, so nothing is sent back to the
    // control.
    const QSignalBlocker block(&check_);
    if (check_.isChecked() != box_.checked()) check_.setChecked(box_.checked());
    const QString caption = uiText(box_.caption());
    if (check_.text() != caption) check_.setText(caption);
}

}  // namespace velund::gui
