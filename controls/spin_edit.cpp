#include "controls/spin_edit.h"

#include <algorithm>

#include "platform/text/numbers.h"

namespace velund {

SpinEdit::SpinEdit(std::string name, int min, int max, int value)
    : TextBox(std::move(name), ControlKind::SpinEdit), min_(min), max_(max) {
    store(std::to_string(limit(value)));
}

int SpinEdit::limit(long long value) const {
    if (min_ == max_) return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
    return static_cast<int>(
        std::clamp<long long>(value, std::min(min_, max_), std::max(min_, max_)));
}

int SpinEdit::value() const {
    return limit(parseInteger(text()));
}

bool SpinEdit::setValue(int value) {
    return set(std::to_string(limit(value)));
}

void SpinEdit::setRange(int min, int max) {
    if (min == min_ && max == max_) return;
    min_ = min;
    max_ = max;
    notify();
}

void SpinEdit::step(int direction) {
    // An arrow on a box that holds no number starts from the minimum.
    const long long current = integerIn(text()).value_or(min_);
    setValue(limit(current + (direction > 0 ? 1 : -1)));
}

}  // namespace velund
