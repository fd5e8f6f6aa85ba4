// Turns the command-line options into changes of a seal design.
#pragma once

#include "cli/options.h"
#include "model/seal_design.h"
#include "model/seal_texts.h"

namespace velund::cli {

// Applies every option that is set; the rest of the design and the texts stay
// as they are. A file that cannot be read (picture, RTF) raises UsageError
// naming the file and the reason; the design and the texts are then unchanged.
void applyOptions(const Options& options, TSealDesign& design, TSealTexts& texts);

// Segments of a closed polyline through the points: one segment between each
// pair of neighbours, and a closing one back to the first point unless the
// last point already is the first.
void setPolyline(TSealDesign& design, const std::vector<ShapeOption::PointMm>& points);

}  // namespace velund::cli
