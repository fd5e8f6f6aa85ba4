#include "model/stepping.h"

#include <cmath>

#include "platform/text/numbers.h"

namespace velund {

void incr(EntryBox& box, int step, double& lastStepValue) {
    const double x = parseDecimal(box.text()) + step / 10.0;
    lastStepValue = x;
    box.setText(std::abs(x) < 0.00001 ? "0" : formatDecimal(x));
}

void incr2(EntryBox& box, int step, double& lastStepValue) {
    double x = std::abs(parseDecimal(box.text())) + step / 10.0;
    lastStepValue = x;
    if (x < 0) {
        x = 0;
        lastStepValue = 0;
    }
    box.setText(formatDecimal(x));
}

void incr3(EntryBox& box, int step, double& lastStepValue) {
    incr2(box, step, lastStepValue);
}

void incr4(EntryBox& box, int step, double& lastStepValue) {
    const double x = parseDecimal(box.text()) + step / 10.0;
    lastStepValue = x;
    box.setText(formatDecimal(x));
}

}  // namespace velund
