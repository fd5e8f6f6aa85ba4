// SpinEdit: an integer box with arrows and a range (SpinEdit1 "Размер формы в
// мм", spinedit2 "Кол-во углов").
//
// The box holds text, as the user types it; its change handler runs when the
// text changes (ValueControl). value() reads the text as an integer kept
// within the range, and raises ConversionError for text that is not an
// integer, so a handler that reads it stops before it changes anything.
// setValue() writes a number, kept within the range, as text. A range with
// min == max does not limit the value. Changing the range leaves the text.
#pragma once

#include <string>

#include "controls/entry_box.h"
#include "controls/value_control.h"

namespace velund {

class SpinEdit : public TextBox {
  public:
    SpinEdit(std::string name, int min, int max, int value);

    const std::string& text() const { return ValueControl::value(); }
    // A refused text gives way to the previous one, as in an EntryBox.
    bool setText(std::string text) { return setRefusableText(std::move(text), title()); }
    void setTitle(std::string title) { title_ = std::move(title); }
    const std::string& title() const { return title_.empty() ? name() : title_; }

    int value() const;  // throws ConversionError
    bool setValue(int value);

    int min() const { return min_; }
    int max() const { return max_; }
    void setRange(int min, int max);
    void setMin(int min) { setRange(min, max_); }

    // The arrows: the value moves by one within the range.
    void step(int direction);

  private:
    int limit(long long value) const;
    const std::string& text_() const { return ValueControl::value(); }

    std::string title_;
    int min_;
    int max_;
};

}  // namespace velund
