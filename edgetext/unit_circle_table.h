// The unit-circle table of the ellipse walk (unit_circle_walk.h), written at
// build time into the program's read-only data.
#pragma once

#include <cstddef>

namespace velund {

struct UnitCircleStep {
    double c, s;
};

extern const std::size_t kUnitCircleSteps;
extern const UnitCircleStep kUnitCircleTable[];

}  // namespace velund
