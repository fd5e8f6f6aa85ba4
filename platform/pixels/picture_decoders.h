// The PNG and JPEG decoders behind pixels/picture_file.h. Both throw
// PictureError and produce Rgb32 bitmaps.
#pragma once

#include <cstdint>
#include <span>

#include "platform/pixels/bitmap.h"

namespace velund::picture_decoders {

bool isPng(std::span<const std::uint8_t> file);
bool isJpeg(std::span<const std::uint8_t> file);

Bitmap decodePng(std::span<const std::uint8_t> file);
Bitmap decodeJpeg(std::span<const std::uint8_t> file);

}  // namespace velund::picture_decoders
