// PNG output of a Bitmap (libpng): one-bit bitmaps as 1-bit greyscale,
// everything else as 8-bit RGB.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/pixels/bitmap.h"

namespace velund {

class PngError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

std::vector<std::uint8_t> encodePng(const Bitmap& bitmap);
// Throws PngError when the bitmap is empty or the file cannot be written.
void writePngFile(const Bitmap& bitmap, const std::string& path);

}  // namespace velund
