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
    try {
        const int typed = parseInteger(associate_->text());
        if (typed >= min() && typed <= max()) store(typed);
    } catch (const ConversionError&) {
    }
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
        try {
            store(normalize(parseInteger(associate_->text())));
        } catch (const ConversionError&) {
        }
    }
    set(normalize(value() + stepOf(button) * increment_));
    if (onClick) onClick(button);
}

}  // namespace velund
