// Windows BMP files: reading into a Bitmap and writing a Bitmap out, from and
// to memory or a file.
//
// Reading accepts uncompressed files:
//  - headers: BITMAPCOREHEADER (12 bytes), BITMAPINFOHEADER (40) and its
//    V2 (52), V3 (56), V4 (108) and V5 (124) extensions;
//  - 1, 4 and 8 bits per pixel with a colour table; 16 and 32 bits with the
//    default layout (5-5-5 and 8-8-8) or with colour masks (BI_BITFIELDS,
//    BI_ALPHABITFIELDS, e.g. 5-6-5); 24 bits;
//  - bottom-up rows (positive height) and top-down rows (negative height).
// Run-length, JPEG and PNG compression, OS/2 2.x headers and other bit depths
// are refused. Alpha is ignored: pixels become 0x00BBGGRR.
//
// The resulting format: a 1-bit file whose two colours are black and white
// (in either order) gives a Mono1 bitmap; 4- and 8-bit files give Indexed4
// and Indexed8 with the file's colour table; 16-bit files give Rgb16, with
// every channel widened to 8 bits by repeating its high bits (5-bit c becomes
// (c << 3) | (c >> 2)); 24-bit files give Rgb24, the rest Rgb32. A pixel
// index past the end of the colour table reads as black.
//
// The input is untrusted. Every size and offset is checked against the buffer
// before use, the size must keep to the picture limits (picture_limits.h:
// sides of at most kBmpMaxDimension, at most 64 million pixels), and the
// pixel buffer is allocated only once the file is known to hold all its rows.
// The file header's size field and the info header's image size field are
// not trusted and not needed. The last row may lack its padding to 4 bytes.
// Anything wrong raises BmpError.
//
// Writing produces BITMAPFILEHEADER + BITMAPINFOHEADER (+ a two-entry colour
// table for 1 bit), bottom-up rows padded to 4 bytes, the image size filled
// in and a resolution (by default 3780 pixels per metre, 96 dpi) both ways.
// Depths:
//  - 1 bit: colour table black, white; black pixels are index 0, every other
//    pixel goes to the nearer of black and white;
//  - 4 and 8 bits: the bitmap's colour table (or its first colours when it
//    has none), each pixel the first entry of its colour, else the nearest;
//  - 16 bits: 5-5-5 without masks (BI_RGB), each channel cut to its top 5 bits;
//  - 24 and 32 bits: BI_RGB, the fourth byte of a 32-bit pixel is 0.
// By default the depth follows the bitmap's declared format (Mono1 → 1,
// Indexed4 → 4, Indexed8 → 8, Rgb16 → 16, Rgb24 → 24, Rgb32 → 32), so
// writing and reading back gives the same format, table and, except for the
// 16-bit quantisation, the same pixels.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/pixels/bitmap.h"
#include "platform/pixels/picture_limits.h"
#include "platform/pixels/picture_rows.h"
#include "platform/system/io_error.h"

namespace velund {

// A BMP file that cannot be read, or a bitmap that cannot be written as one.
class BmpError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Largest width and height, in pixels, of a file read or written.
inline constexpr int kBmpMaxDimension = kMaxPictureSide;

// Bits per pixel of a written file.
enum class BmpDepth { FromFormat, Bits1, Bits16, Bits24, Bits32 };

// Throws BmpError.
Bitmap readBmp(std::span<const std::uint8_t> file);
// Throws IoError when the file cannot be opened or read or is not a regular
// file, BmpError for its content. Reads only the bytes the headers say the
// picture needs.
Bitmap readBmpFile(const std::filesystem::path& path);
// The same rows handed to a sink (pixels/picture_rows.h) as they are decoded;
// a file is read a band of rows at a time. The picture's pixels are charged
// to the run's budget before any row (BudgetError when they do not fit).
void readBmpRows(std::span<const std::uint8_t> file, RowSink& sink);
void readBmpFileRows(const std::filesystem::path& path, RowSink& sink);
// The pixels a BMP file's headers announce, for a budget checked before
// anything is decoded. Throws BmpError.
std::uint64_t bmpPixelCount(std::span<const std::uint8_t> file);

// The resolution of a written file when none is given: 96 dpi.
inline constexpr int kBmpDefaultPixelsPerMetre = 3780;

// Throws BmpError for an empty bitmap or one larger than kBmpMaxDimension.
// A negative resolution is written as 0 (unknown).
std::vector<std::uint8_t> writeBmp(const Bitmap& bitmap, BmpDepth depth = BmpDepth::FromFormat,
                                   int pixelsPerMetre = kBmpDefaultPixelsPerMetre);
// As writeBmp, then writes the file whole or not at all
// (platform/system/atomic_file.h); throws IoError when it cannot be written.
void writeBmpFile(const std::filesystem::path& path, const Bitmap& bitmap,
                  BmpDepth depth = BmpDepth::FromFormat,
                  int pixelsPerMetre = kBmpDefaultPixelsPerMetre);

}  // namespace velund
