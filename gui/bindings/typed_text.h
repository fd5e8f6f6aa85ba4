// TypedText: when the text typed into a box reaches its control.
//
// The window commits a box's text when the user finishes with it: Return,
// Tab, a click elsewhere (focus leaves the box), or any other input to the
// window (ModelInput commits the pending box before it). Not per keystroke:
// the boxes' handlers parse every change and many write a value back (an
// "мм на пт" of 0 becomes 0.1, a sheet width below 1 becomes 1, a clamped
// count shows its bound), so a commit per keystroke would show a conversion
// error for the empty box on the way to a new number and rewrite "0" before
// the user could type "0.05". The handler therefore runs once per finished
// entry, and exactly as for a per-keystroke change of the same text.
#pragma once

#include <QLineEdit>
#include <functional>
#include <string>

#include "gui/model_input.h"

namespace velund::gui {

class TypedText final : public PendingEdit {
  public:
    // `store` writes the typed text into the control; `current` reads the
    // control's text, so an unchanged box commits nothing.
    TypedText(QLineEdit& box, ModelInput& input, std::function<void(const std::string&)> store,
              std::function<std::string()> current);
    ~TypedText() override;
    TypedText(const TypedText&) = delete;
    TypedText& operator=(const TypedText&) = delete;

    void commit() override;

  private:
    QLineEdit& box_;
    ModelInput& input_;
    std::function<void(const std::string&)> store_;
    std::function<std::string()> current_;
};

}  // namespace velund::gui
