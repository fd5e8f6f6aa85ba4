/*
 * Builds a spin box from a line edit and arrow buttons and binds it to a SpinEdit. Typed text
 * reaches the control through TypedText, which commits it when the entry is finished. Each arrow
 * press calls step() inside the input's run(), and pull() shows the control's text.
 */
#include "gui/bindings/spin_edit_binding.h"

#include <QSignalBlocker>

#include "gui/qt_conversions.h"

namespace velund::gui {

namespace {
// Width in pixels kept for the arrows at the widget's right edge.
constexpr int kArrowWidth = 16;
}

SpinEditWidget::SpinEditWidget(QWidget* parent)
    : QWidget(parent), box_(new QLineEdit(this)), arrows_(new ArrowButtons(this)) {
    box_->setObjectName("box");
    arrows_->setObjectName("arrows");
}

void SpinEditWidget::resizeEvent(QResizeEvent*) {
    // The box takes the rest of the width: a 100-pixel-wide widget gives the box 84 pixels and the
    // arrows 16.
    box_->setGeometry(0, 0, width() - kArrowWidth, height());
    arrows_->setGeometry(width() - kArrowWidth, 0, kArrowWidth, height());
}

// The TypedText lambdas use spin_, which is declared and so initialised before typed_.
SpinEditBinding::SpinEditBinding(SpinEdit& spin, SpinEditWidget& widget, ModelInput& input)
    : Binding(spin, widget, input),
      spin_(spin),
      spinWidget_(widget),
      typed_(
          *widget.box(), input, [this](const std::string& text) { spin_.setText(text); },
          [this] { return spin_.text(); }) {
    QObject::connect(widget.arrows(), &ArrowButtons::stepped, this,
                     [this](int direction) { input_.run([&] { spin_.step(direction); }); });
    refresh();
}

void SpinEditBinding::pull() {
    QLineEdit* box = spinWidget_.box();
    // Blocked while the control's text is written into the box.
    const QSignalBlocker block(box);
    const QString text = toQt(spin_.text());
    if (box->text() != text) box->setText(text);
}

}  // namespace velund::gui
