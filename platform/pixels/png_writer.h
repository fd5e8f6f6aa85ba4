// PNG output of a Bitmap (libpng): one-bit bitmaps as 1-bit greyscale,
// everything else as 8-bit RGB.
#pragma once

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <vector>

#include "platform/pixels/bitmap.h"
#include "platform/system/io_error.h"

namespace velund {

class PngError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Throws PngError when the bitmap is empty.
std::vector<std::uint8_t> encodePng(const Bitmap& bitmap);
// Encodes, then writes the file whole or not at all
// (platform/system/atomic_file.h). Throws PngError when the bitmap is empty,
// IoError when the file cannot be written.
void writePngFile(const Bitmap& bitmap, const std::filesystem::path& path);

}  // namespace velund
