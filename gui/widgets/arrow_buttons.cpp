/*
 * Builds two auto-repeating arrow buttons that split the widget's height between them and turns
 * each click into a stepped signal, +1 for the upper and -1 for the lower; the constructor wires
 * the clicks and resizeEvent lays out the two halves.
 */
#include "gui/widgets/arrow_buttons.h"

namespace velund::gui {

namespace {

QToolButton* makeArrow(QWidget* parent, Qt::ArrowType arrow) {
    auto* b = new QToolButton(parent);
    b->setArrowType(arrow);
    b->setAutoRepeat(true);
    // Clicking an arrow leaves keyboard focus where it was.
    b->setFocusPolicy(Qt::NoFocus);
    b->setIconSize(QSize(7, 7));
    return b;
}

}  // namespace

ArrowButtons::ArrowButtons(QWidget* parent)
    : QWidget(parent), up_(makeArrow(this, Qt::UpArrow)), down_(makeArrow(this, Qt::DownArrow)) {
    up_->setObjectName("up");
    down_->setObjectName("down");
    connect(up_, &QToolButton::clicked, this, [this] { emit stepped(1); });
    connect(down_, &QToolButton::clicked, this, [this] { emit stepped(-1); });
}

void ArrowButtons::resizeEvent(QResizeEvent*) {
    const int half = height() / 2;
    up_->setGeometry(0, 0, width(), half);
    // The lower arrow takes the remainder, so a height of 21 gives 10 rows to the upper arrow and
    // 11 to the lower.
    down_->setGeometry(0, half, width(), height() - half);
}

}  // namespace velund::gui
