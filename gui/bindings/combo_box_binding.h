// ComboBoxBinding: a ComboBox (font lists, charset lists, "Расположение
// строки", "На клик") as a QComboBox. Choosing an item is the control's
// select(); text typed into an editable box reaches the control's type()
// when the user finishes with it (TypedText), only when it differs from the
// control's text. Items, selected index and text are the control's.
#pragma once

#include <QComboBox>
#include <memory>

#include "controls/combo_box.h"
#include "gui/bindings/binding.h"
#include "gui/bindings/typed_text.h"

namespace velund::gui {

class ComboBoxBinding final : public Binding {
  public:
    ComboBoxBinding(ComboBox& box, QComboBox& widget, ModelInput& input);

  protected:
    void pull() override;

  private:
    // The item whose English the user typed, or the typed text.
    std::string sourceOf(const std::string& typed) const;

    ComboBox& box_;
    QComboBox& combo_;
    std::unique_ptr<TypedText> typed_;
};

}  // namespace velund::gui
