// Pi fonts: "Symbol", "Wingdings" and "Webdings" address their glyphs by byte
// (0x20..0xFF) instead of by character. None of the three can be installed
// usefully here, so each byte is drawn as its Unicode equivalent from the
// symbol faces that are installed (Symbola, Noto Sans Symbols 2, OpenSymbol).
//
// The tables follow the published encodings: the Adobe Symbol encoding for
// "Symbol", and the Unicode 7.0 correspondences of the Wingdings and Webdings
// glyphs. A few Symbol bytes that name private-use glyphs (bracket pieces,
// serif and sans variants of (R), (C) and TM) map to their nearest standard
// character. Bytes without an equivalent (0x7F, the unused rows) have none.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace velund {

enum class SymbolFont { None, Symbol, Wingdings, Webdings };

// The pi font a face name stands for: a case-insensitive match of the whole
// name, surrounding spaces ignored. Any other name gives None.
SymbolFont symbolFontOf(std::string_view faceName);

// The Unicode character of `byte` in `font`, or nullopt where the font has no
// glyph there or `font` is None.
std::optional<char32_t> symbolToUnicode(SymbolFont font, std::uint8_t byte);

// Families that draw the substitutes, most preferred first. Fontconfig adds
// any face that covers a character none of these has.
std::span<const char* const> symbolSubstituteFamilies();

}  // namespace velund
