// The finishing tools of the command line, applied to the rendered raster in
// the order given.
#pragma once

#include "cli/options.h"
#include "platform/pixels/bitmap.h"
#include "platform/system/progress.h"
#include "platform/system/random.h"

namespace velund::cli {

// `ink` is the design's ink colour: fills use it, blur lines may change it.
void applyFinishing(const Options& options, Bitmap& raster, Color& ink, RandomGenerator& random,
                    ProgressReporter& progress);

}  // namespace velund::cli
