#include "raster/int_box.h"

#include <algorithm>

#include "platform/text/numbers.h"

namespace velund {

TiedIntBox::TiedIntBox(int min, int max, int position)
    : min_(min),
      max_(std::max(min, max)),
      position_(clamp(position)),
      text_(std::to_string(position_)) {}

int TiedIntBox::clamp(long long v) const {
    return static_cast<int>(std::clamp<long long>(v, min_, max_));
}

bool TiedIntBox::setText(std::string text, MessageSink& messages) {
    text_ = std::move(text);
    try {
        position_ = clamp(parseInteger(text_));
    } catch (const ConversionError& e) {
        messages.show(e.what());
        return false;
    }
    return true;
}

void TiedIntBox::click(int step, MessageSink& messages) {
    position_ = clamp(static_cast<long long>(position_) + step);
    writePosition(messages);
}

void TiedIntBox::writePosition(MessageSink& messages) {
    std::string text = std::to_string(position_);
    if (text != text_) setText(std::move(text), messages);  // the change handler follows
}

}  // namespace velund
