#include "controls/up_down.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "platform/text/numbers.h"

namespace velund {

namespace {

int clamp16(int v) {
    return std::clamp(v, INT16_MIN, INT16_MAX);
}

}  // namespace

UpDown::UpDown(std::string name, int min, int max, int position, EntryBox* associate)
    : RangedInt(std::move(name), ControlKind::UpDown, clamp16(min), clamp16(std::max(min, max)),
                position),
      associate_(associate) {
    if (associate_) associateObserver_ = associate_->addObserver([this] { followAssociate(); });
}

UpDown::~UpDown() {
    if (associate_) associate_->removeObserver(associateObserver_);
}

void UpDown::followAssociate() {
    const std::optional<int> typed = integerIn(associate_->text());
    if (typed && *typed >= min() && *typed <= max()) store(*typed);
}

void UpDown::setRange(int min, int max) {
    RangedInt::setRange(clamp16(min), clamp16(std::max(min, max)));
}

void UpDown::changed() {
    if (associate_) associate_->setText(std::to_string(value()));
}

void UpDown::click(UpDownButton button) {
    if (associate_) {
        // A number beyond the range typed into the box: the arrows step from
        // the nearest end.
        if (const std::optional<int> typed = integerIn(associate_->text()))
            store(normalize(*typed));
    }
    set(normalize(value() + stepOf(button) * increment_));
    if (onClick) onClick(button);
}

}  // namespace velund
