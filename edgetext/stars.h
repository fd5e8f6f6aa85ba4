// The star separators: a '*' typed in an edge or centre line is drawn as the
// star of its row's kind, a character of a symbol or text font.
//
// Kinds are 1..17. The code is a byte of the system code page (Windows-1251)
// under charset 1; the glyph engine reads it through the named font ("Symbol",
// "Wingdings" and "Webdings" by their own byte tables, the others as text).
// A kind outside 1..17, which only a damaged parameter file can bring, is
// drawn as kind 1.
#pragma once

#include <array>
#include <cstdint>

namespace velund {

inline constexpr int kStarKindCount = 17;
inline constexpr char32_t kStarSeparator = U'*';

struct StarEntry {
    const char* fontName;
    std::uint8_t code;  // a Windows-1251 byte
};

// Index 0 is kind 1.
inline constexpr std::array<StarEntry, kStarKindCount> kStarTable{{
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

// The entry of a star kind (kinds outside 1..17 give kind 1).
constexpr const StarEntry& starOf(int kind) {
    return kStarTable[kind >= 1 && kind <= kStarKindCount ? kind - 1 : 0];
}

// The star's character as text stores it: the Unicode character of its
// Windows-1251 byte, which the glyph engine maps back to the byte.
char32_t starCharacter(int kind);

}  // namespace velund
