// TiedIntBox: an entry box tied to an up-down with an integer range, as the
// raster size (Edit13 with UpDown22, 250..2800) and the rotation angle
// (Edit14 with UpDown39, -360..360) are.
//
// The up-down's position is the value in use and always lies within its
// range. Typing into the box converts the text and moves the position (to the
// nearest bound when the number lies outside the range); the box keeps the
// text as typed. Clicking the up-down moves the position by one step and
// writes it into the box as decimal text.
#pragma once

#include <string>
#include <string_view>

#include "raster/messages.h"

namespace velund {

class TiedIntBox {
  public:
    TiedIntBox(int min, int max, int position);

    const std::string& text() const { return text_; }
    int position() const { return position_; }
    int min() const { return min_; }
    int max() const { return max_; }

    // The box's change handler (Edit13Change): the text converted to an
    // integer becomes the position, kept within the range. A text that is not
    // an integer (an empty box included) shows the conversion error and leaves
    // the position; returns false then. The text stays as given either way.
    bool setText(std::string text, MessageSink& messages);

    // The up-down's click handler (UpDown22Click): the position moves by
    // `step` within the range, then is written into the box as decimal text.
    void click(int step, MessageSink& messages);

    // Writes the position into the box as decimal text.
    void writePosition(MessageSink& messages);

  private:
    int clamp(long long v) const;

    int min_;
    int max_;
    int position_;
    std::string text_;
};

}  // namespace velund
