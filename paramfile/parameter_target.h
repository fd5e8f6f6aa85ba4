// ParameterTarget: what a parameter file is written from and read into.
//
// The design and the render state hold the model values; the registry finds
// the controls whose states the file stores, by name. `afterRead` runs once
// every field of a file has been applied: the window shows the current row
// and picture in their controls, redraws the frame sample and the schematic
// and refreshes the outline controls.
#pragma once

#include <functional>

#include "controls/registry.h"
#include "model/render_state.h"
#include "model/seal_design.h"

namespace velund {

struct ParameterTarget {
    TSealDesign& design;
    TRenderState& render;
    ControlRegistry& registry;
    bool& fontControlsUpdating;
    std::function<void()> afterRead;
};

}  // namespace velund
