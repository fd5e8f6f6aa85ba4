/*
 * Checks a claimed width and height against kMaxPictureSide and kMaxPicturePixels, and words the
 * refusal when they don't fit.
 */
#include "platform/pixels/picture_limits.h"

namespace velund {

bool pictureSizeAllowed(std::uint64_t width, std::uint64_t height) {
    // Each side is checked first, so the product cannot overflow.
    return width > 0 && height > 0 && width <= static_cast<std::uint64_t>(kMaxPictureSide) &&
           height <= static_cast<std::uint64_t>(kMaxPictureSide) &&
           width * height <= kMaxPicturePixels;
}

std::string pictureSizeError(std::uint64_t width, std::uint64_t height) {
    if (pictureSizeAllowed(width, height)) return {};
    // Zero sides get their own message. The limit is shown in millions: 64'000'000 / 1'000'000
    // gives 64.
    if (width == 0 || height == 0) return "Picture has no pixels";
    return "Picture too large: " + std::to_string(width) + " x " + std::to_string(height) +
           " pixels (at most " + std::to_string(kMaxPicturePixels / 1'000'000) + " million, " +
           std::to_string(kMaxPictureSide) + " a side)";
}

}  // namespace velund
