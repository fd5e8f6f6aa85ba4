#include "controls/combo_box.h"

#include <algorithm>

namespace velund {

ComboBox::ComboBox(std::string name, bool editable)
    : Control(std::move(name), ControlKind::ComboBox), editable_(editable) {}

// Each setter stores and tells the observers only when the list, the index
// or the text changes.

void ComboBox::setItems(std::vector<std::string> items) {
    if (items == items_ && index_ == -1 && (editable_ || text_.empty())) return;
    items_ = std::move(items);
    index_ = -1;
    if (!editable_) text_.clear();
    notify();
}

int ComboBox::indexOf(const std::string& text) const {
    auto it = std::find(items_.begin(), items_.end(), text);
    return it == items_.end() ? -1 : static_cast<int>(it - items_.begin());
}

void ComboBox::setItemIndex(int index) {
    if (index < -1 || index >= static_cast<int>(items_.size())) index = -1;
    std::string text = text_;
    if (index >= 0)
        text = items_[static_cast<std::size_t>(index)];
    else if (!editable_)
        text.clear();
    if (index == index_ && text == text_) return;
    index_ = index;
    text_ = std::move(text);
    notify();
}

void ComboBox::setText(std::string text) {
    const int index = indexOf(text);
    if (index == index_ && text == text_) return;
    index_ = index;
    text_ = std::move(text);
    notify();
}

void ComboBox::select(int index) {
    setItemIndex(index);
    if (onChange) onChange();
}

void ComboBox::type(std::string text) {
    if (!editable_) return;
    setText(std::move(text));
    if (onChange) onChange();
}

}  // namespace velund
