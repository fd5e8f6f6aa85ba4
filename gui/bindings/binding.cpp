/*
 * Names the widget after the control, observes the control while the binding lives, and on each
 * change mirrors visibility, enabled state and tool tip before the derived pull().
 */
#include "gui/bindings/binding.h"

#include "gui/qt_conversions.h"
#include "gui/translation.h"

namespace velund::gui {

QString toolTipOf(const std::string& hint) {
    // With no '|', find gives npos and substr keeps the whole hint.
    return uiText(hint.substr(0, hint.find('|')));
}

Binding::Binding(Control& control, QWidget& widget, ModelInput& input)
    : QObject(&widget), control_(control), widget_(widget), input_(input) {
    widget_.setObjectName(toQt(control.name()));
    observer_ = control_.addObserver([this] { refresh(); });
}

Binding::~Binding() {
    control_.removeObserver(observer_);
}

void Binding::refresh() {
    const bool visible = control_.visible();
    // isHidden() equal to visible means the two disagree; only then is the widget shown or hidden.
    if (widget_.isHidden() == visible) widget_.setVisible(visible);
    for (QWidget* w : companions_)
        if (w->isHidden() == visible) w->setVisible(visible);
    if (widget_.isEnabled() != control_.enabled()) widget_.setEnabled(control_.enabled());
    const QString tip = toolTipOf(control_.hint());
    if (widget_.toolTip() != tip) widget_.setToolTip(tip);
    pull();
}

}  // namespace velund::gui
