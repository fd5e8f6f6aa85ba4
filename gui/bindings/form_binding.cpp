/*
 * Binds a Form to a top-level window: pull() sets the caption and position from the control, while
 * move, resize and show events on the visible window write its outer geometry back into the
 * control's bounds.
 */
#include "gui/bindings/form_binding.h"

#include <QEvent>

#include "gui/qt_conversions.h"
#include "gui/translation.h"

namespace velund::gui {

FormBinding::FormBinding(Form& form, QWidget& window, ModelInput& input)
    : Binding(form, window, input), form_(form) {
    window.installEventFilter(this);
    refresh();
}

void FormBinding::pull() {
    // While set, the event filter ignores the window's events, so applying the control's position
    // is not also handled as the window's own placement.
    pulling_ = true;
    const QString caption = uiText(form_.caption());
    if (widget_.windowTitle() != caption) widget_.setWindowTitle(caption);
    const Bounds& b = form_.bounds();
    if (widget_.pos() != QPoint(b.left, b.top)) widget_.move(b.left, b.top);
    pulling_ = false;
}

void FormBinding::measureFrame() {
    if (frameKnown_ || !widget_.isVisible()) return;
    const QRect outer = widget_.frameGeometry();
    const QRect inner = widget_.geometry();
    frameKnown_ = true;
    // The frame is the difference between outer and client sizes; 258 by 218 outer around 248 by
    // 188 gives 10 by 30.
    if (onFrame) onFrame({outer.width() - inner.width(), outer.height() - inner.height()});
}

bool FormBinding::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &widget_ && !pulling_) {
        const QEvent::Type type = event->type();
        if (type == QEvent::Move || type == QEvent::Resize || type == QEvent::Show) {
            measureFrame();
            if (widget_.isVisible()) {
                const QRect outer = widget_.frameGeometry();
                form_.setBounds({outer.left(), outer.top(), outer.width(), outer.height()});
            }
        }
    }
    return Binding::eventFilter(watched, event);
}

}  // namespace velund::gui
