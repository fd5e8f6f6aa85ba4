// Writing a finished raster in the output's format at its true resolution:
// PNG (indexed where it can be, with an alpha plane when given), BMP (16 or
// 24 bits) or JPEG, each through the atomic writer and the encoders the
// window saves with (raster/picture_export.h).
#pragma once

#include <cstdint>
#include <vector>

#include "cli/options.h"
#include "platform/pixels/bitmap.h"

namespace velund::cli {

// `alpha` (PNG only) may be empty. Does nothing for vector formats.
void writeRasterFile(const Options& options, const Bitmap& raster,
                     const std::vector<std::uint8_t>& alpha, int pixelsPerMetre);

}  // namespace velund::cli
