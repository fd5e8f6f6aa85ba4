// QtFontDialog: the font dialog of the text editors' font bars: Qt's font
// chooser (family, style, size, underline, strike-out) with, beside it, the
// two choices it lacks: the colour and the charset ("Кодировка", the
// charset table; "Other" keeps the character's own charset).
#pragma once

#include <QPointer>
#include <QWidget>

#include "platform/services/dialogs.h"

namespace velund::gui {

class QtFontDialog final : public FontDialog {
  public:
    void setParent(QWidget* parent) { parent_ = parent; }
    std::optional<FontChoice> choose(const FontChoice& initial) override;

  private:
    QPointer<QWidget> parent_;
};

}  // namespace velund::gui
