#include "gui/bindings/entry_box_binding.h"

#include <QSignalBlocker>

#include "gui/qt_conversions.h"

namespace velund::gui {

EntryBoxBinding::EntryBoxBinding(EntryBox& box, QLineEdit& widget, QLabel* label, ModelInput& input)
    : Binding(box, widget, input),
      box_(box),
      edit_(widget),
      label_(label),
      typed_(
          widget, input, [this](const std::string& text) { box_.setText(text); },
          [this] { return box_.text(); }),
      windowFont_(widget.font()) {
    if (label_) {
        label_->setObjectName(toQt(box.name() + "Label"));
        addCompanion(label_);
    }
    refresh();
}

void EntryBoxBinding::pull() {
    const QSignalBlocker block(&edit_);
    const QString text = toQt(box_.text());
    if (edit_.text() != text) {
        edit_.setText(text);
        edit_.setCursorPosition(0);
    }
    if (edit_.isReadOnly() != box_.readOnly()) edit_.setReadOnly(box_.readOnly());
    QFont font = windowFont_;
    if (!box_.fontName().empty()) {
        font.setFamilies({toQt(box_.fontName())});
        font.setPixelSize(windowFont_.pixelSize() > 0 ? windowFont_.pixelSize() * 3 / 2 : 16);
    }
    if (edit_.font() != font) edit_.setFont(font);
    if (label_ && label_->text() != toQt(box_.label())) label_->setText(toQt(box_.label()));
}

LabelBinding::LabelBinding(Label& label, QLabel& widget, ModelInput& input)
    : Binding(label, widget, input), label_(label), text_(&widget) {
    refresh();
}

LabelBinding::LabelBinding(Label& label, QGroupBox& widget, ModelInput& input)
    : Binding(label, widget, input), label_(label), group_(&widget) {
    refresh();
}

void LabelBinding::pull() {
    const QString caption = toQt(label_.caption());
    if (text_ && text_->text() != caption) text_->setText(caption);
    if (group_ && group_->title() != caption) group_->setTitle(caption);
}

}  // namespace velund::gui
