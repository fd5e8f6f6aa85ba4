// The parameter walk of the ellipse path: t from 0 in steps of
// kEllipseParameterStep, accumulated, while below 2 pi. The ellipse path, its
// table of cos(pi/2 + t) and sin(pi/2 + t) and the program that writes that
// table all take the angles from this one function, so they agree to the
// last bit.
#pragma once

#include <numbers>

namespace velund {

inline constexpr double kEllipseParameterStep = 0.0001;

// Calls step(pi/2 + t) once per parameter value, in order.
template <class Step>
void walkUnitCircle(Step step) {
    double t = 0;
    do {
        step(std::numbers::pi / 2 + t);
        t += kEllipseParameterStep;
    } while (t < 2 * std::numbers::pi);
}

}  // namespace velund
