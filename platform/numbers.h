// Rounding helpers used wherever the seal's formulas round or divide.
#pragma once

#include <cmath>

namespace velund {

// Nearest integer, halves to the even neighbour: 2.5 -> 2, 3.5 -> 4, -2.5 -> -2.
inline long long roundHalfEven(double v) {
    const double r = std::nearbyint(v);  // the default rounding mode rounds half to even
    return static_cast<long long>(r);
}

// Integer division truncating toward zero (C++'s own '/' on integers).
constexpr long long divTrunc(long long a, long long b) {
    return a / b;
}

}  // namespace velund
