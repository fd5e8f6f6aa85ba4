// The range of an integer control and the value it starts with, named where
// the control is declared so that others (the command line's checks and help)
// can read it without making the control.
#pragma once

namespace velund {

struct IntRange {
    int min = 0, max = 0;
    int initial = 0;
    friend bool operator==(const IntRange&, const IntRange&) = default;
};

}  // namespace velund
