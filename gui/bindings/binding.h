// Binding: ties one model control to the widget that shows it.
//
// The widget keeps no state of its own. A change of the control (from a
// handler, from code, from the user's own edit) reaches pull(), which writes
// the control's state into the widget under a signal blocker, so nothing
// echoes back; the user's input on the widget goes to the control through
// ModelInput::run, which runs its handler once. What every kind shares is
// mirrored here: visible, enabled and the hint (the part before a '|' is the
// tool tip, as the classic toolkit shows it).
//
// A binding is a child of its widget, so it goes with it; it stops observing
// the control then. The controls (the model) must outlive the widgets.
#pragma once

#include <QObject>
#include <QWidget>

#include "controls/control.h"
#include "gui/model_input.h"

namespace velund::gui {

class Binding : public QObject {
  public:
    Binding(Control& control, QWidget& widget, ModelInput& input);
    ~Binding() override;
    Binding(const Binding&) = delete;
    Binding& operator=(const Binding&) = delete;

    // Mirrors the control into the widget; derived bindings call it once
    // they are constructed, the control's observer on every change.
    void refresh();

  protected:
    // The kind's own state.
    virtual void pull() = 0;
    // Another widget that belongs to the control (the label above a box):
    // it follows the control's visibility.
    void addCompanion(QWidget* widget) { companions_.push_back(widget); }

    Control& control_;
    QWidget& widget_;
    ModelInput& input_;

  private:
    std::vector<QWidget*> companions_;
    int observer_;
};

// The tool tip of a hint: "Font Name|Select font name" shows "Font Name".
QString toolTipOf(const std::string& hint);

}  // namespace velund::gui
