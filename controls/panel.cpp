#include "controls/panel.h"

namespace velund {

Panel::Panel(std::string name, std::string caption, Color color)
    : Control(std::move(name), ControlKind::Panel), caption_(std::move(caption)), color_(color) {}

void Panel::setCaption(std::string caption) {
    if (caption_ == caption) return;
    caption_ = std::move(caption);
    notify();
}

void Panel::setColor(Color color) {
    if (color_ == color) return;
    color_ = color;
    notify();
}

void Panel::setFontColor(Color color) {
    if (fontColor_ == color) return;
    fontColor_ = color;
    notify();
}

void Panel::setBounds(Bounds bounds) {
    if (bounds_ == bounds) return;
    const bool resized = bounds.width != bounds_.width || bounds.height != bounds_.height;
    bounds_ = bounds;
    notify();
    if (resized && onResize) onResize();
}

void Panel::click(const MouseEvent& event) {
    if (onMouseUp) onMouseUp(event);
    if (onClick) onClick();
}

Shape::Shape(std::string name, Bounds bounds, Color brush, Color pen)
    : Control(std::move(name), ControlKind::Shape), bounds_(bounds), brush_(brush), pen_(pen) {}

void Shape::setBounds(Bounds bounds) {
    if (bounds_ == bounds) return;
    bounds_ = bounds;
    notify();
}

void Shape::setBrushColor(Color color) {
    if (brush_ == color) return;
    brush_ = color;
    notify();
}

void Shape::setPenColor(Color color) {
    if (pen_ == color) return;
    pen_ = color;
    notify();
}

}  // namespace velund
