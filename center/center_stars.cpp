#include "center/center_stars.h"

#include <array>

#include "platform/charset.h"

namespace velund::center_stars {

namespace {

constexpr std::array<Star, kStarKindCount> kStars{{
    {"Symbol", 0x2A},
    {"Wingdings", 0xAB},
    {"Arial", 0x2A},
    {"Times New Roman", 0x2A},
    {"Arial", 0x95},
    {"Webdings", 0x6E},
    {"wingdings", 0x4E},
    {"wingdings", 0x59},
    {"wingdings", 0xA9},
    {"wingdings", 0xAA},
    {"wingdings", 0xAC},
    {"wingdings", 0xAD},
    {"wingdings", 0xAE},
    {"wingdings", 0xB2},
    {"wingdings", 0xB5},
    {"wingdings", 0xB6},
    {"Webdings", 0x3D},
}};

}  // namespace

Star starOf(int kind) {
    if (kind < 1 || kind > kStarKindCount) kind = 1;
    return kStars[static_cast<std::size_t>(kind - 1)];
}

char32_t starChar(int kind) {
    const std::uint8_t code = starOf(kind).code;
    return systemCharOf(code).value_or(code);
}

}  // namespace velund::center_stars
