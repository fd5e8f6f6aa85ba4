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

// A few steps with their angles, in order: a program whose sine and cosine
// differ there from the ones that wrote the table computes its own.
struct UnitCircleProbe {
    std::size_t index;
    double angle;
};
extern const std::size_t kUnitCircleProbeCount;
extern const UnitCircleProbe kUnitCircleProbes[];

}  // namespace velund
