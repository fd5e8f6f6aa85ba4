/*
 * Shows the StatusBar's text in a label. pull() returns early on an unchanged text. It forces a
 * repaint only while input is busy and the label is visible, timed by sinceRepaint_, and then
 * calls onProgress for a non-empty text.
 */
#include "gui/bindings/status_bar_binding.h"

#include "gui/qt_conversions.h"
#include "gui/translation.h"

namespace velund::gui {

StatusBarBinding::StatusBarBinding(StatusBar& bar, QLabel& widget, ModelInput& input)
    : Binding(bar, widget, input), bar_(bar), label_(widget) {
    sinceRepaint_.start();
    refresh();
}

void StatusBarBinding::pull() {
    const QString text = uiText(bar_.text());
    if (label_.text() == text) return;
    // An empty old text marks the first text of a piece of work.
    const bool starts = label_.text().isEmpty();
    label_.setText(text);
    // Outside busy input, or with the label hidden, setText alone is left to the event loop.
    if (!input_.busy() || !label_.isVisible()) return;
    if (starts || text.isEmpty() || sinceRepaint_.elapsed() >= kRepaintMs) {
        label_.repaint();
        sinceRepaint_.restart();
    }
    if (!text.isEmpty() && onProgress) onProgress();
}

}  // namespace velund::gui
