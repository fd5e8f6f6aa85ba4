/*
 * The registry holds only pointers, so each control has to outlive its lookups here.
 */
#include "controls/registry.h"

namespace velund {

void ControlRegistry::add(Control& control) {
    // A duplicate name throws before order_ grows, so the map and the list stay in step.
    auto [it, inserted] = byName_.emplace(control.name(), &control);
    if (!inserted) throw std::logic_error("control " + control.name() + " registered twice");
    order_.push_back(&control);
}

Control* ControlRegistry::find(std::string_view name) const {
    // std::less<> lets a string_view be looked up without building a string.
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second;
}

Control& ControlRegistry::at(std::string_view name) const {
    if (Control* c = find(name)) return *c;
    throw std::out_of_range("no control " + std::string(name));
}

}  // namespace velund
