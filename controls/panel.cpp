/*
 * Panel and Shape keep their caption, colours and bounds through setProperty. Panel adds two
 * handler paths: setBounds runs onResize for an accepted change of size, and click runs onMouseUp
 * and then onClick.
 */
#include "controls/panel.h"

namespace velund {

Panel::Panel(std::string name, std::string caption, Color color)
    : Control(std::move(name), ControlKind::Panel), caption_(std::move(caption)), color_(color) {}

void Panel::setCaption(std::string caption) {
    setProperty(caption_, std::move(caption));
}

void Panel::setColor(Color color) {
    setProperty(color_, color);
}

void Panel::setFontColor(Color color) {
    setProperty(fontColor_, color);
}

void Panel::setBounds(Bounds bounds) {
    // This is measured before setProperty overwrites bounds_. A pure move, with the same width and
    // height, stores the new bounds but runs no onResize.
    const bool resized = bounds.width != bounds_.width || bounds.height != bounds_.height;
    // onResize runs only when setProperty reports the bounds changed.
    if (setProperty(bounds_, bounds) && resized && onResize) onResize();
}

void Panel::click(const MouseEvent& event) {
    if (onMouseUp) onMouseUp(event);
    if (onClick) onClick();
}

Shape::Shape(std::string name, Bounds bounds, Color brush, Color pen)
    : Control(std::move(name), ControlKind::Shape), bounds_(bounds), brush_(brush), pen_(pen) {}

void Shape::setBounds(Bounds bounds) {
    setProperty(bounds_, bounds);
}

void Shape::setBrushColor(Color color) {
    setProperty(brush_, color);
}

void Shape::setPenColor(Color color) {
    setProperty(pen_, color);
}

}  // namespace velund
