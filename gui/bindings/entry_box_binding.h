// EntryBoxBinding: an EntryBox (Edit6, LabeledEdit18 ...) as a QLineEdit,
// with the box's label above it when it has one (as a labelled box shows
// it). The text is committed as TypedText says; read-only boxes and the
// box's own font (the star sample) are mirrored.
//
// A number too long for its box ("18.9333333333333" in a radius box) is
// shown with as many significant digits as fit; its tool tip gives the whole
// number, and the control keeps it: leaving the box untouched commits
// nothing.
//
// LabelBinding: a Label as a QLabel, or as the caption of a QGroupBox (the
// group of the current row, "Строка N").
#pragma once

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include "controls/entry_box.h"
#include "gui/bindings/binding.h"
#include "gui/bindings/typed_text.h"

namespace velund::gui {

class EntryBoxBinding final : public Binding {
  public:
    EntryBoxBinding(EntryBox& box, QLineEdit& widget, QLabel* label, ModelInput& input);

    // The text the box shows for the control's text.
    QString shownText() const;

  protected:
    void pull() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    bool fits(const QString& text) const;

    EntryBox& box_;
    QLineEdit& edit_;
    QLabel* label_;
    TypedText typed_;
    QFont windowFont_;
};

class LabelBinding final : public Binding {
  public:
    LabelBinding(Label& label, QLabel& widget, ModelInput& input);
    LabelBinding(Label& label, QGroupBox& widget, ModelInput& input);

  protected:
    void pull() override;

  private:
    Label& label_;
    QLabel* text_ = nullptr;
    QGroupBox* group_ = nullptr;
};

}  // namespace velund::gui
