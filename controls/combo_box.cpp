#include "controls/combo_box.h"

#include <algorithm>

namespace velund {

ComboBox::ComboBox(std::string name, bool editable)
    : Control(std::move(name), ControlKind::ComboBox), editable_(editable) {}

void ComboBox::setItems(std::vector<std::string> items) {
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
    index_ = index;
    if (index >= 0)
        text_ = items_[static_cast<std::size_t>(index)];
    else if (!editable_)
        text_.clear();
    notify();
}

void ComboBox::setText(std::string text) {
    index_ = indexOf(text);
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
