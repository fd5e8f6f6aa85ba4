// Colours as the seal model stores them: 32-bit values 0x00BBGGRR.
#pragma once

#include <cstdint>

namespace velund {

using Color = std::uint32_t;

inline constexpr Color kBlack = 0x000000;
inline constexpr Color kWhite = 0xFFFFFF;
// Returned by pixel reads outside a bitmap; its top byte is set, so it never
// equals any 0x00BBGGRR colour.
inline constexpr Color kInvalidColor = 0xFFFFFFFF;

constexpr Color rgb(int r, int g, int b) {
    return static_cast<Color>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}
constexpr int redOf(Color c) {
    return static_cast<int>(c & 0xFF);
}
constexpr int greenOf(Color c) {
    return static_cast<int>((c >> 8) & 0xFF);
}
constexpr int blueOf(Color c) {
    return static_cast<int>((c >> 16) & 0xFF);
}

// The nearest of black and white (Euclidean distance in RGB), as a two-colour
// bitmap stores any colour written into it.
constexpr Color toMono(Color c) {
    const int r = redOf(c), g = greenOf(c), b = blueOf(c);
    const int toBlack = r * r + g * g + b * b;
    const int toWhite = (255 - r) * (255 - r) + (255 - g) * (255 - g) + (255 - b) * (255 - b);
    return toWhite < toBlack ? kWhite : kBlack;
}

// Paper: white and the near-white background a seal is drawn on (every
// channel at least kPaperLevel). Transparent output leaves paper out.
inline constexpr int kPaperLevel = 0xF8;
constexpr bool isPaper(Color c) {
    return redOf(c) >= kPaperLevel && greenOf(c) >= kPaperLevel && blueOf(c) >= kPaperLevel;
}

}  // namespace velund
