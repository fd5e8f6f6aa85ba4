// ValueControl<T>: the one place where the change-only rule lives.
//
// A control's value is written the same way whether the user typed it or code
// wrote it: set() stores the new value, tells the observers and runs the
// change handler once, but only when the value differs from the one held.
// Writing the value the control already holds does nothing at all.
//
// Controls that keep their value within a range pass it through normalize()
// first (override it), so a write beyond the range lands on the nearest bound
// and counts as a change only if that bound differs from the value held.
//
// A handler may write the control again (a box that shows the value it
// stored); that write runs the handler again if it changes the value. When a
// handler throws (text that is not a number), the value stays written and the
// exception reaches the caller, which reports it.
#pragma once

#include <functional>
#include <utility>

#include "controls/control.h"

namespace velund {

template <class T>
class ValueControl : public Control {
  public:
    using Handler = std::function<void()>;

    ValueControl(std::string name, ControlKind kind, T initial = T{})
        : Control(std::move(name), kind), value_(std::move(initial)) {}

    const T& value() const { return value_; }

    // Returns true when the value changed (and the handler ran).
    bool set(T value) {
        value = normalize(std::move(value));
        if (value == value_) return false;
        value_ = std::move(value);
        notify();
        changed();
        if (onChange) onChange();
        return true;
    }

    // The change handler (Edit6Change, CheckBox1Click, TrackBar1Change...).
    Handler onChange;

  protected:
    virtual T normalize(T value) const { return value; }
    // What the control itself does on a change, before the handler runs.
    virtual void changed() {}

    // Stores without running the handler, for a control whose own rules move
    // its value silently (a range that shrinks under it).
    void store(T value) {
        if (value == value_) return;
        value_ = std::move(value);
        notify();
    }

    using Control::notify;

  private:
    T value_;
};

}  // namespace velund
