#include "controls/up_down.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "platform/text/numbers.h"

namespace velund {

UpDown::UpDown(std::string name, int min, int max, int position, EntryBox* associate)
    : ValueControl(std::move(name), ControlKind::UpDown),
      min_(std::clamp(min, INT16_MIN, INT16_MAX)),
      max_(std::clamp(std::max(min, max), INT16_MIN, INT16_MAX)),
      associate_(associate) {
    store(normalize(position));
    if (associate_) associateObserver_ = associate_->addObserver([this] { followAssociate(); });
}

UpDown::~UpDown() {
    if (associate_) associate_->removeObserver(associateObserver_);
}

void UpDown::followAssociate() {
    try {
        const int typed = parseInteger(associate_->text());
        if (typed >= min_ && typed <= max_) store(typed);
    } catch (const ConversionError&) {
    }
}

int UpDown::normalize(int position) const {
    return std::clamp(position, min_, max_);
}

void UpDown::setRange(int min, int max) {
    min = std::clamp(min, INT16_MIN, INT16_MAX);
    max = std::clamp(std::max(min, max), INT16_MIN, INT16_MAX);
    if (min == min_ && max == max_) return;
    min_ = min;
    max_ = max;
    notify();
    set(normalize(value()));
}

void UpDown::changed() {
    if (associate_) associate_->setText(std::to_string(value()));
}

void UpDown::click(UpDownButton button) {
    if (associate_) {
        // A number beyond the range typed into the box: the arrows step from
        // the nearest end.
        try {
            store(normalize(parseInteger(associate_->text())));
        } catch (const ConversionError&) {
        }
    }
    set(normalize(value() + stepOf(button) * increment_));
    if (onClick) onClick(button);
}

}  // namespace velund
