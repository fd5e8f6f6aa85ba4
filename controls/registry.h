// ControlRegistry: every control of the window, found by its name.
//
// Pages register the controls they own; the parameter file, the Qt window,
// the recorder, the command line and the tests find them by name and kind:
//   registry.get<EntryBox>("Edit6").setText("12");
// get() throws std::out_of_range for an unknown name and std::logic_error
// when the control is of another kind, naming the control in both.
#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "controls/control.h"

namespace velund {

class ControlRegistry {
  public:
    // Throws std::logic_error when the name is taken.
    void add(Control& control);
    template <class... Controls>
    void addAll(Controls&... controls) {
        (add(controls), ...);
    }

    Control* find(std::string_view name) const;

    template <class T>
    T& get(std::string_view name) const {
        Control& c = at(name);
        if (auto* typed = dynamic_cast<T*>(&c)) return *typed;
        throw std::logic_error("control " + std::string(name) + " is a " +
                               controlKindName(c.kind()));
    }

    // In the order of registration.
    const std::vector<Control*>& all() const { return order_; }

  private:
    Control& at(std::string_view name) const;

    std::map<std::string, Control*, std::less<>> byName_;
    std::vector<Control*> order_;
};

}  // namespace velund
