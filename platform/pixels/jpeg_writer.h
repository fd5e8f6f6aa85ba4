// JPEG output of a Bitmap (libjpeg): baseline, 8-bit RGB as YCbCr, quality 92
// with full-resolution chroma (a seal's thin coloured lines would smear under
// subsampling), and a JFIF density in dots per inch when a resolution
// is given. Encoded into memory, then written whole or not at all.
#pragma once

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <vector>

#include "platform/pixels/bitmap.h"
#include "platform/system/io_error.h"

namespace velund {

class JpegError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

inline constexpr int kJpegQuality = 92;

// Throws JpegError for an empty bitmap or one wider or taller than 65500.
std::vector<std::uint8_t> encodeJpeg(const Bitmap& bitmap, double pixelsPerMetre = 0);
// Throws JpegError as encodeJpeg, IoError when the file cannot be written.
void writeJpegFile(const Bitmap& bitmap, const std::filesystem::path& path,
                   double pixelsPerMetre = 0);

}  // namespace velund
