/*
 * Paints model Panels and Shapes through references read on every repaint, so each widget shows
 * what the model holds at that moment. ColorPanel fills its colour, optionally draws a light
 * top-left and dark bottom-right edge, centres the caption and reports a release inside itself to
 * onClick. ShapeWidget draws a pen-coloured rectangle with a brush-coloured inside and lets the
 * mouse pass through to what lies beneath.
 */
#include "gui/widgets/color_panel.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionFrame>

#include "gui/qt_conversions.h"
#include "gui/translation.h"

namespace velund::gui {

ColorPanel::ColorPanel(const Panel& panel, bool raised, QWidget* parent)
    : QWidget(parent), panel_(panel), raised_(raised) {}

void ColorPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The face colour of buttons is the window system's.
    const Color c = panel_.color();
    painter.fillRect(rect(), c == Panel::kBtnFace ? palette().window().color() : toQColor(c));
    if (raised_) {
        const QRect r = rect().adjusted(0, 0, -1, -1);
        painter.setPen(QColor(255, 255, 255));
        painter.drawLine(r.topLeft(), r.topRight());
        painter.drawLine(r.topLeft(), r.bottomLeft());
        painter.setPen(QColor(160, 160, 160));
        painter.drawLine(r.bottomLeft(), r.bottomRight());
        painter.drawLine(r.topRight(), r.bottomRight());
    }
    if (!panel_.caption().empty()) {
        painter.setPen(toQColor(panel_.fontColor()));
        painter.drawText(rect(), Qt::AlignCenter, uiText(panel_.caption()));
    }
}

void ColorPanel::mouseReleaseEvent(QMouseEvent* event) {
    // Only a release still inside the panel counts, so pressing here and releasing outside gives
    // no click.
    if (onClick && rect().contains(event->position().toPoint())) onClick(toMouseEvent(*event));
}

ShapeWidget::ShapeWidget(const Shape& shape, QWidget* parent) : QWidget(parent), shape_(shape) {
    // Clicks pass through the shape to the widgets under it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ShapeWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), toQColor(shape_.penColor()));
    // The border is the pen fill left showing around the inner fill; at 2 pixels or less in either
    // direction the whole shape stays pen-coloured, e.g. a 2 × 10 shape is solid pen colour.
    if (width() > 2 && height() > 2)
        painter.fillRect(rect().adjusted(1, 1, -1, -1), toQColor(shape_.brushColor()));
}

}  // namespace velund::gui
