#include "raster/int_box.h"

#include <algorithm>
#include <charconv>
#include <limits>

namespace velund {

std::string integerConversionError(std::string_view text) {
    std::string message;
    message.reserve(text.size() + 32);
    message.append(1, '\'').append(text).append("' is not a valid integer value");
    return message;
}

std::optional<int> parseInteger(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty() || text.front() < '0' || text.front() > '9') return std::nullopt;
    long long magnitude = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), magnitude);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    const long long value = negative ? -magnitude : magnitude;
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) {
        return std::nullopt;
    }
    return static_cast<int>(value);
}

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
    const std::optional<int> value = parseInteger(text_);
    if (!value) {
        messages.show(integerConversionError(text_));
        return false;
    }
    position_ = clamp(*value);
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
