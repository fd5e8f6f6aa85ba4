// The stepping routines of the small up/down arrows beside numeric boxes.
//
// Each takes the box's number, adds step / 10 (step +1 for the upper arrow,
// -1 for the lower one), records the result in `lastStepValue` and writes it
// back into the box as a decimal number, so the box's change handler stores
// it:
//  - incr:  signed; a result within 0.00001 of zero shows "0".
//  - incr2: the absolute value first, never below 0 (thicknesses, gaps).
//  - incr3: incr2 for labelled boxes (margins, sheet sizes).
//  - incr4: signed, no rounding to zero (picture offsets).
// Text that is not a number raises ConversionError before anything changes.
#pragma once

#include "controls/entry_box.h"

namespace velund {

void incr(EntryBox& box, int step, double& lastStepValue);
void incr2(EntryBox& box, int step, double& lastStepValue);
void incr3(EntryBox& box, int step, double& lastStepValue);
void incr4(EntryBox& box, int step, double& lastStepValue);

}  // namespace velund
