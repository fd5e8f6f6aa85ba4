/*
 * Binds a ComboBox to a QComboBox. A chosen item goes to select(), and text typed into an editable
 * box goes to type() after being mapped back to the item's source string. pull() rebuilds the list
 * only when the translated texts differ, then sets the index and the edit text.
 */
#include "gui/bindings/combo_box_binding.h"

#include <QLineEdit>
#include <QSignalBlocker>
#include <QStringList>

#include "gui/qt_conversions.h"
#include "gui/translation.h"

namespace velund::gui {

ComboBoxBinding::ComboBoxBinding(ComboBox& box, QComboBox& widget, ModelInput& input)
    : Binding(box, widget, input), box_(box), combo_(widget) {
    combo_.setEditable(box_.editable());
    // NoInsert keeps typed text out of the list, so the items stay exactly the control's.
    combo_.setInsertPolicy(QComboBox::NoInsert);
    combo_.setMaxVisibleItems(20);
    if (QLineEdit* line = combo_.lineEdit())
        typed_ = std::make_unique<TypedText>(
            *line, input, [this](const std::string& text) { box_.type(sourceOf(text)); },
            [this] { return fromQt(uiWholeText(box_.text())); });
    QObject::connect(&combo_, &QComboBox::activated, this, [this](int index) {
        input_.run([&] { box_.select(index); });
        refresh();
    });
    refresh();
}

std::string ComboBoxBinding::sourceOf(const std::string& typed) const {
    // Items are shown through uiWholeText, so the typed text is compared with each item's shown
    // form. The first match returns the untranslated item; with no match, the text is passed on as
    // typed.
    for (const std::string& item : box_.items())
        if (uiWholeText(item) == toQt(typed)) return item;
    return typed;
}

void ComboBoxBinding::pull() {
    const QSignalBlocker block(&combo_);
    const auto& items = box_.items();
    bool same = combo_.count() == static_cast<int>(items.size());
    for (int i = 0; same && i < combo_.count(); ++i)
        same = combo_.itemText(i) == uiWholeText(items[static_cast<std::size_t>(i)]);
    if (!same) {
        // One insertion of the whole list: the model, the view and the
        // completer are told once, not once per item (the font lists hold
        // every installed family).
        QStringList texts;
        texts.reserve(static_cast<qsizetype>(items.size()));
        for (const std::string& item : items)
            texts.append(uiWholeText(item));
        combo_.clear();
        combo_.addItems(texts);
    }
    // Set after any rebuild, since clear() loses the current index.
    if (combo_.currentIndex() != box_.itemIndex()) combo_.setCurrentIndex(box_.itemIndex());
    if (combo_.isEditable() && combo_.currentText() != uiWholeText(box_.text()))
        combo_.setEditText(uiWholeText(box_.text()));
}

}  // namespace velund::gui
