// Character sets of the seal's text: the fixed table of charset names and
// codes, and decoding of one byte through the code page of a charset.
//
// A character of the design is a byte of the system code page (Windows-1251)
// tagged with a charset code; it is drawn as the character that byte stands
// for in the charset's code page (so byte 0xC1 is "Б" under charset 204 and
// "Α" under 161). Symbol-encoded text (charset 2) is not decoded here: the
// glyph engine maps its bytes through the symbol font.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace velund {

struct CharsetEntry {
    const char* name;  // as shown in the charset lists
    int code;          // -1 for "Other"
};

inline constexpr int kCharsetCount = 20;
inline constexpr int kCharsetOtherItem = 19;

// The 20 items of the charset lists, in list order; item 19 is "Other".
const std::array<CharsetEntry, kCharsetCount>& charsetTable();

// Item index of the first entry with this code, or kCharsetOtherItem.
int charsetItemOf(int code);

// Charset codes with a meaning of their own.
inline constexpr int kAnsiCharset = 0;
inline constexpr int kDefaultCharset = 1;
inline constexpr int kSymbolCharset = 2;
inline constexpr int kCyrillicCharset = 204;

// The code page a charset's bytes are read in ("CP1251", "CP1252", ...), as
// glibc iconv names it. Unknown codes use the system code page.
const char* codePageOf(int charset);

// The name of the system (ANSI) code page: Windows-1251.
inline constexpr const char* kSystemCodePage = "CP1251";

// Unicode code point of `byte` read in the code page of `charset`. Bytes below
// 0x80 are ASCII in every table; a byte the code page leaves undefined, or a
// lead byte of a double-byte code page, yields nullopt.
std::optional<char32_t> decodeByte(std::uint8_t byte, int charset);

// Double-byte code pages (charsets 128, 129, 130, 134 and 136): whether a
// byte starts a two-byte character, and the character of a lead and a trail
// byte (nullopt for a pair the code page leaves undefined, or when the charset
// is not double-byte). The tables are built on first use of each code page.
bool isLeadByte(std::uint8_t byte, int charset);
std::optional<char32_t> decodeBytePair(std::uint8_t lead, std::uint8_t trail, int charset);

// The bytes of a Unicode character in the code page of `charset` (one byte, or
// two for a double-byte code page), or nullopt when that code page cannot hold
// it. The inverse of decodeByte and decodeBytePair.
std::optional<std::string> encodeChar(char32_t ch, int charset);

// The byte of the system code page for a Unicode character, or nullopt when
// Windows-1251 cannot hold it.
std::optional<std::uint8_t> systemByteOf(char32_t ch);
// The Unicode character of a system code page byte (always defined except for
// the one unassigned byte 0x98, which yields nullopt).
std::optional<char32_t> systemCharOf(std::uint8_t byte);

// UTF-8 helpers shared by the text layers.
std::u32string utf8ToUtf32(std::string_view utf8);  // invalid bytes become U+FFFD
std::string utf32ToUtf8(std::u32string_view text);

}  // namespace velund
