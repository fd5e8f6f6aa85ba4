// The size limits of every picture decoder (BMP, PNG, JPEG, and through them
// the centre, frame and underline pictures).
//
// A picture may have sides of at most kMaxPictureSide pixels and at most
// kMaxPicturePixels pixels in all (8000 × 8000, or 20000 × 3200). Decoders
// check the size a file claims before they allocate a pixel buffer, and PNG
// and JPEG before they start decoding, so a small file claiming a huge
// picture costs nothing. A decoded picture takes 4 bytes a pixel, at most
// 256 MB.
#pragma once

#include <cstdint>
#include <string>

namespace velund {

inline constexpr int kMaxPictureSide = 20000;
inline constexpr std::uint64_t kMaxPicturePixels = 64'000'000;

// Whether a width × height picture may be decoded.
bool pictureSizeAllowed(std::uint64_t width, std::uint64_t height);

// Empty when a width × height picture may be decoded; otherwise the message
// of the refusal, "Picture has no pixels" or "Picture too large: 20000 x
// 20000 pixels (at most 64 million, 20000 a side)".
std::string pictureSizeError(std::uint64_t width, std::uint64_t height);

}  // namespace velund
