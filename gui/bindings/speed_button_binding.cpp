/*
 * Mirrors a SpeedButton in a QToolButton. Clicks go to the control through ModelInput, and pull()
 * copies the down state, the caption and a matching button style back with the widget's signals
 * blocked.
 */
#include "gui/bindings/speed_button_binding.h"

#include <QSignalBlocker>

#include "gui/qt_conversions.h"
#include "gui/translation.h"

namespace velund::gui {

SpeedButtonBinding::SpeedButtonBinding(SpeedButton& button, QToolButton& widget, ModelInput& input)
    : Binding(button, widget, input), button_(button), tool_(widget) {
    // Checkability is set once here, from whether the button has a group at construction.
    tool_.setCheckable(button_.group() != nullptr);
    QObject::connect(&tool_, &QToolButton::clicked, this, [this] {
        input_.run([&] { button_.click(); });
        refresh();  // the group, not the widget, decides the down state
    });
    refresh();
}

void SpeedButtonBinding::pull() {
    // Blocked so that setting the checked state does not emit clicked or toggled back into the
    // control.
    const QSignalBlocker block(&tool_);
    if (tool_.isChecked() != button_.down()) tool_.setChecked(button_.down());
    const QString caption = uiText(button_.caption());
    if (tool_.text() != caption) tool_.setText(caption);
    // With no caption the icon shows alone, with a caption but no icon the text shows alone, and
    // with both they sit side by side.
    const Qt::ToolButtonStyle style = caption.isEmpty()       ? Qt::ToolButtonIconOnly
                                      : tool_.icon().isNull() ? Qt::ToolButtonTextOnly
                                                              : Qt::ToolButtonTextBesideIcon;
    if (tool_.toolButtonStyle() != style) tool_.setToolButtonStyle(style);
}

}  // namespace velund::gui
