// Picture files for the seal's pictures: BMP, PNG and JPEG files read into a
// Bitmap, ready for the picture-to-ink conversion (pixels/uncolor.h).
//
// The kind of file is told by its first bytes, not by its name: "BM" for BMP
// (pixels/bmp.h reads it), the PNG signature, or the JPEG start-of-image
// marker. Only regular files are read (platform/system/file_io.h). Limits:
// the picture limits of picture_limits.h (at most 64 million pixels, 20000 a
// side), checked before pixels are allocated or decoded; PNG and JPEG files
// themselves of at most kMaxCompressedPictureBytes.
//  - PNG (libpng): any bit depth and colour type; transparency is laid on
//    white paper, so transparent areas never become ink. A file that ends
//    before its IEND chunk is refused.
//  - JPEG (libjpeg): greyscale and colour baseline or progressive files;
//    damaged data (a file or data segment that ends early, bad codes) is
//    refused rather than completed with grey.
// Pixels come out as Rgb32 (a black-and-white BMP as Mono1, a 16-bit BMP as
// Rgb16, as pixels/bmp.h reads them).
//
// Failures: IoError when the file cannot be opened or read or is not a
// regular file (its text is the short one the application shows, "File not
// found" and the like, its reason says more), PictureError for content that
// is not a readable picture, with a message that says why. Nothing else is
// thrown for bad input.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <stdexcept>

#include "platform/pixels/bitmap.h"
#include "platform/pixels/picture_rows.h"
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

// Row by row into a sink (pixels/picture_rows.h), so no full-colour copy of
// the picture is ever held: the pixels are charged to the run's budget
// (platform/system/run_budget.h, BudgetError) before any is decoded.
void decodePictureRows(std::span<const std::uint8_t> file, RowSink& sink);
void readPictureRows(const std::filesystem::path& path, RowSink& sink);

// The picture's ink mask at `threshold` (pixels/uncolor.h's inkMask of the
// picture), made as the rows are decoded: a picture costs its mask and a
// row, or for PNG and JPEG also the compressed file.
Bitmap readInkMask(const std::filesystem::path& path, std::uint8_t threshold);
// The darkest channel of each pixel, for a mask made again at other
// thresholds (a quarter of the mask's memory).
PictureShades readPictureShades(const std::filesystem::path& path);

}  // namespace velund
