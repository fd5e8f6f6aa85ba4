// Picture files for the seal's pictures: BMP, PNG and JPEG files read into a
// Bitmap, ready for the picture-to-ink conversion (center/uncolor.h).
//
// The kind of file is told by its first bytes, not by its name: "BM" for BMP
// (platform/bmp.h reads it), the PNG signature, or the JPEG start-of-image
// marker. Limits, as for BMP files: sides of at most kBmpMaxDimension pixels;
// PNG and JPEG files themselves of at most kMaxCompressedPictureBytes.
//  - PNG (libpng): any bit depth and colour type; transparency is laid on
//    white paper, so transparent areas never become ink.
//  - JPEG (libjpeg): greyscale and colour baseline or progressive files; a
//    file that ends early is refused rather than completed with grey.
// Pixels come out as Rgb32 (a black-and-white BMP as Mono1, a 16-bit BMP as
// Rgb16, as platform/bmp.h reads them).
//
// Failures: IoError when the file cannot be opened or read (its text is the
// short one the application shows, "File not found" and the like),
// PictureError for content that is not a readable picture. Nothing else is
// thrown for bad input.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <stdexcept>

#include "platform/pixels/bitmap.h"
#include "platform/system/io_error.h"

namespace velund {

// A file whose content is not a picture this program reads.
class PictureError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

inline constexpr std::uint64_t kMaxCompressedPictureBytes = 256ull << 20;

// Throws PictureError.
Bitmap decodePicture(std::span<const std::uint8_t> file);
// Throws IoError or PictureError.
Bitmap readPictureFile(const std::filesystem::path& path);

}  // namespace velund
