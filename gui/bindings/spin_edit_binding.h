// SpinEditBinding: a SpinEdit (SpinEdit1, spinedit2) as a text box with
// arrows beside it. The box's text is committed as TypedText says; an arrow
// steps the control by one within its range.
#pragma once

#include <QLineEdit>

#include "controls/spin_edit.h"
#include "gui/bindings/binding.h"
#include "gui/bindings/typed_text.h"
#include "gui/widgets/arrow_buttons.h"

namespace velund::gui {

// The box and its arrows in one widget.
class SpinEditWidget : public QWidget {
  public:
    explicit SpinEditWidget(QWidget* parent = nullptr);
    QLineEdit* box() const { return box_; }
    ArrowButtons* arrows() const { return arrows_; }

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    QLineEdit* box_;
    ArrowButtons* arrows_;
};

class SpinEditBinding final : public Binding {
  public:
    SpinEditBinding(SpinEdit& spin, SpinEditWidget& widget, ModelInput& input);

  protected:
    void pull() override;

  private:
    SpinEdit& spin_;
    SpinEditWidget& spinWidget_;
    TypedText typed_;
};

}  // namespace velund::gui
