// ParameterTarget: what a parameter file is written from and read into.
//
// The design and the render state hold the model values; the registry finds
// the controls whose states the file stores, by name. `afterRead` runs once
// every field of a file has been applied: the window shows the current row
// and picture in their controls, redraws the frame sample and the schematic
// and refreshes the outline controls.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "controls/registry.h"
#include "model/render_state.h"
#include "model/seal_design.h"

namespace velund {

// A box whose stored text was not taken: its title, the text in the file and
// whether the box takes whole numbers.
struct SkippedBox {
    std::string box;
    std::string text;
    bool integer = false;
    friend bool operator==(const SkippedBox&, const SkippedBox&) = default;
};

struct ParameterTarget {
    TSealDesign& design;
    TRenderState& render;
    ControlRegistry& registry;
    bool& fontControlsUpdating;
    std::function<void()> afterRead;
    // Filled by reading: the boxes that kept their value.
    std::vector<SkippedBox> skipped = {};
};

}  // namespace velund
