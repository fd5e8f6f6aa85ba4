// ComboBox: a drop-down list with an optional text field.
//
// It holds its items, the selected index (-1 for none) and its text. Code
// that selects an item or sets the text runs no handler; the user's choice of
// an item, or typing into an editable box, runs onChange. Selecting an item
// sets the text to it; setting a text selects the item of that text, if any.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "controls/control.h"

namespace velund {

class ComboBox : public Control {
  public:
    // An editable box takes typed text; a list box only its items.
    ComboBox(std::string name, bool editable);

    bool editable() const { return editable_; }
    const std::vector<std::string>& items() const { return items_; }
    void setItems(std::vector<std::string> items);
    int itemIndex() const { return index_; }
    const std::string& text() const { return text_; }
    // The index of the item with this text, or -1.
    int indexOf(const std::string& text) const;

    // From code: no handler runs.
    void setItemIndex(int index);
    void setText(std::string text);

    // From the user: the handler runs.
    void select(int index);
    void type(std::string text);

    std::function<void()> onChange;

  private:
    bool editable_;
    std::vector<std::string> items_;
    int index_ = -1;
    std::string text_;
};

}  // namespace velund
