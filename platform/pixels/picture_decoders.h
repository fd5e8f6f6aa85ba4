// The PNG and JPEG decoders behind pixels/picture_file.h. Both throw
// PictureError and produce Rgb32 bitmaps.
#pragma once

#include <cstdint>
#include <span>

#include "platform/pixels/bitmap.h"
#include "platform/pixels/picture_rows.h"

namespace velund::picture_decoders {

bool isPng(std::span<const std::uint8_t> file);
bool isJpeg(std::span<const std::uint8_t> file);

Bitmap decodePng(std::span<const std::uint8_t> file);
Bitmap decodeJpeg(std::span<const std::uint8_t> file);
// The rows into a sink as they are decoded; the pixels are charged to the
// run's budget first.
void decodePngRows(std::span<const std::uint8_t> file, RowSink& sink);
void decodeJpegRows(std::span<const std::uint8_t> file, RowSink& sink);

}  // namespace velund::picture_decoders
