// PNG output of a Bitmap (libpng), in memory or to a file.
//
// Layout of the file:
//  - a picture of at most 256 colours (with transparency: colour and alpha
//    pairs) is written as indexed colour at the smallest bit depth that holds
//    them (1, 2, 4 or 8), the palette in order of first appearance, entries
//    that are not opaque first so that the tRNS chunk stays short;
//  - anything else as 8-bit RGB, or RGBA with an alpha plane;
//  - rows unfiltered for indexed colour and adaptively filtered for RGB,
//    zlib level 6; indexed rows with the run-length strategy (seal pictures
//    are long runs of one index, which it finds at a fraction of the
//    default strategy's cost, for files about a third larger);
//  - a pHYs chunk with the resolution in pixels per metre when given, so
//    that viewers and word processors show the picture at its true size.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <stdexcept>
#include <vector>

#include "platform/pixels/bitmap.h"
#include "platform/system/io_error.h"

namespace velund {

class PngError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

struct PngOptions {
    // Written to pHYs when positive (rounded to whole pixels per metre).
    double pixelsPerMetre = 0;
    // One opacity per pixel, row by row (0 transparent .. 255 opaque); empty
    // for an opaque picture. A plane of another size is an error.
    std::span<const std::uint8_t> alpha;
};

// The opacity plane that makes paper (isPaper: white and near-white)
// transparent and everything else `inkOpacity` opaque (0..1, 1 by default).
std::vector<std::uint8_t> paperTransparency(const Bitmap& bitmap, double inkOpacity = 1);

// Throws PngError when the bitmap is empty or the alpha plane does not fit.
std::vector<std::uint8_t> encodePng(const Bitmap& bitmap, const PngOptions& options = {});
// Encodes, then writes the file whole or not at all
// (platform/system/atomic_file.h). Throws PngError as encodePng,
// IoError when the file cannot be written.
void writePngFile(const Bitmap& bitmap, const std::filesystem::path& path,
                  const PngOptions& options = {});

}  // namespace velund
