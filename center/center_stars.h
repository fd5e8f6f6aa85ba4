// The star kinds of the seal: a '*' typed in a text line is drawn as the
// character of its kind, in that kind's font, with charset 1.
//
// To be replaced by the edge text's star table: the centre text keeps this
// copy only until the two are joined.
#pragma once

#include <cstdint>

namespace velund::center_stars {

inline constexpr int kStarKindCount = 17;

struct Star {
    const char* fontName;
    std::uint8_t code;  // the byte drawn in that font
};

// Kind 1..17; any other kind (a damaged or hand-made design) is drawn as
// kind 1, the start-up kind.
Star starOf(int kind);

// The star's character as the design's text holds it: the Windows-1251
// character of its byte.
char32_t starChar(int kind);

}  // namespace velund::center_stars
