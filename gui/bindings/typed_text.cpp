/*
 * Marks the box as pending with ModelInput on each user edit, and commits it on editingFinished or
 * when ModelInput commits it. The destructor unregisters, so ModelInput is never left holding a
 * destroyed edit.
 */
#include "gui/bindings/typed_text.h"

#include "gui/qt_conversions.h"

namespace velund::gui {

TypedText::TypedText(QLineEdit& box, ModelInput& input,
                     std::function<void(const std::string&)> store,
                     std::function<std::string()> current)
    : box_(box), input_(input), store_(std::move(store)), current_(std::move(current)) {
    // textEdited fires only for the user's edits, not for setText, so a binding writing the box
    // marks nothing pending.
    QObject::connect(&box_, &QLineEdit::textEdited, &box_, [this] { input_.setPending(this); });
    QObject::connect(&box_, &QLineEdit::editingFinished, &box_, [this] { commit(); });
}

TypedText::~TypedText() {
    input_.clearPending(this);
}

void TypedText::commit() {
    // Cleared first, so the run below does not find this box still pending and commit it again.
    input_.clearPending(this);
    const std::string text = fromQt(box_.text());
    // An unchanged text stores nothing and runs no handler.
    if (text == current_()) return;
    input_.run([&] { store_(text); });
}

}  // namespace velund::gui
