/*
 * Maps the charset codes of the lists to iconv code page names, converts bytes of those code pages
 * to Unicode and back, and converts between UTF-8 and UTF-32. Each single-byte code page becomes a
 * 256-entry table. The table is built once under one mutex and kept in a std::map whose nodes
 * never move, so references to it stay valid. The system code page comes from compiled data
 * instead. Encoding maps are inverted from these tables, and double-byte tables are found by
 * probing lead and trail pairs through iconv.
 */
#include "platform/text/charset.h"

#include <iconv.h>

#include <algorithm>
#include <array>
#include <iterator>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/text/code_page_bytes.h"
#include "platform/text/system_code_page_table.h"

namespace velund {

namespace {

using code_page::buildTable;
using code_page::ByteTable;
using code_page::convertOne;
using code_page::kUndefined;

// Built on first use, once per code page: a run that draws only Cyrillic
// loads one iconv module, not twenty. The tables never move once built.
std::mutex tablesMutex;

// Code pages are compared by content, not by pointer, so any name equal to kSystemCodePage takes
// the compiled table and never touches iconv or the mutex.
const ByteTable& tableFor(const char* codePage) {
    // The system code page's table, read at build time through the same
    // iconv: nearly every seal's text needs it.
    if (std::string_view(codePage) == kSystemCodePage) {
        static const ByteTable system = [] {
            ByteTable t;
            std::copy(std::begin(kSystemCodePageTable), std::end(kSystemCodePageTable), t.begin());
            return t;
        }();
        return system;
    }
    static std::map<std::string, ByteTable, std::less<>> tables;
    // The lock covers both the lookup and buildTable, so a new code page is built only once even
    // when several threads ask for it at once; std::less<> lets find take a string_view directly.
    const std::lock_guard lock(tablesMutex);
    auto it = tables.find(std::string_view(codePage));
    if (it == tables.end()) it = tables.emplace(codePage, buildTable(codePage)).first;
    return it->second;
}

// Characters of one byte, by code page: the inverse of the byte tables.
const std::unordered_map<char32_t, std::uint8_t>& reverseTableFor(const char* codePage) {
    static std::map<std::string, std::unordered_map<char32_t, std::uint8_t>, std::less<>> reverse;
    // tableFor must run before the lock is taken: it locks the same non-recursive std::mutex, and
    // calling it while holding the lock would deadlock.
    const ByteTable& t = tableFor(codePage);
    const std::lock_guard lock(tablesMutex);
    auto it = reverse.find(std::string_view(codePage));
    if (it == reverse.end()) {
        std::unordered_map<char32_t, std::uint8_t> map;
        // Only the upper half is inverted, because encodeChar answers ASCII before asking. emplace
        // keeps the first entry, so where two bytes decode to one character, the lower byte is
        // written back.
        for (int b = 0x80; b < 0x100; ++b) {
            if (t[b] != kUndefined) map.emplace(t[b], static_cast<std::uint8_t>(b));
        }
        it = reverse.emplace(codePage, std::move(map)).first;
    }
    return it->second;
}

struct DoubleByteTable {
    std::array<bool, 256> lead{};
    std::unordered_map<std::uint16_t, char32_t> pairs;  // key: lead << 8 | trail
    std::unordered_map<char32_t, std::uint16_t> reverse;
};

// Tries every pair of a byte the single-byte table leaves undefined and a
// trail byte; the pairs that make one character define the lead bytes.
DoubleByteTable buildDoubleByteTable(const char* codePage) {
    DoubleByteTable t;
    const ByteTable& single = tableFor(codePage);
    // If iconv cannot open the code page, the empty table is returned: isLeadByte is then false
    // and every pair is undefined.
    iconv_t cd = iconv_open("UTF-32LE", codePage);
    if (cd == reinterpret_cast<iconv_t>(-1)) return t;
    for (int lead = 0x80; lead < 0x100; ++lead) {
        // A byte that has a single-byte meaning is never tried as a lead, so decodeByte and
        // isLeadByte never both claim one byte.
        if (single[lead] != kUndefined) continue;
        for (int trail = 0x20; trail < 0x100; ++trail) {
            const char in[2] = {static_cast<char>(lead), static_cast<char>(trail)};
            // A pair counts only when both bytes are consumed and exactly one character comes out;
            // a lead followed by a trail that yields two characters is not recorded.
            const char32_t c = convertOne(cd, in, 2);
            if (c == kUndefined) continue;
            const auto key = static_cast<std::uint16_t>(lead << 8 | trail);
            t.lead[lead] = true;
            t.pairs.emplace(key, c);
            t.reverse.emplace(c, key);  // the lowest pair wins where several decode alike
        }
    }
    iconv_close(cd);
    return t;
}

// The table of a double-byte charset, built on first use; nullptr for the
// single-byte charsets.
const DoubleByteTable* doubleByteTableOf(int charset) {
    // Each case has its own function-local static, so a table is built only for the charsets
    // actually asked for, and at most once even across threads.
    switch (charset) {
        case 128: {
            static const DoubleByteTable t = buildDoubleByteTable(codePageOf(128));
            return &t;
        }
        case 129: {
            static const DoubleByteTable t = buildDoubleByteTable(codePageOf(129));
            return &t;
        }
        case 130: {
            static const DoubleByteTable t = buildDoubleByteTable(codePageOf(130));
            return &t;
        }
        case 134: {
            static const DoubleByteTable t = buildDoubleByteTable(codePageOf(134));
            return &t;
        }
        case 136: {
            static const DoubleByteTable t = buildDoubleByteTable(codePageOf(136));
            return &t;
        }
        default:
            return nullptr;
    }
}

}  // namespace

const std::array<CharsetEntry, kCharsetCount>& charsetTable() {
    static constexpr std::array<CharsetEntry, kCharsetCount> table{{
        {"Default", 1},
        {"ANSI", 0},
        {"Symbol", 2},
        {"Macintosh", 77},
        {"Japanese", 128},
        {"Korean(Wansung)", 129},
        {"Korean(Johab)", 130},
        {"Simplified Chinese", 134},
        {"Traditional Chinese", 136},
        {"Greek", 161},
        {"Turkish", 162},
        {"Vietnamese", 163},
        {"Hebrew", 177},
        {"Arabic", 178},
        {"Baltic", 186},
        {"Cyrillic(Russian)", 204},
        {"Thai", 222},
        {"Eruropean", 238},
        {"OEM", 255},
        {"Other", -1},
    }};
    return table;
}

// Only items 0 to 18 are searched, so any unlisted code, including -1, gives item 19; a code
// listed twice gives its first item.
int charsetItemOf(int code) {
    const auto& table = charsetTable();
    for (int i = 0; i < kCharsetOtherItem; ++i) {
        if (table[i].code == code) return i;
    }
    return kCharsetOtherItem;
}

// Charsets 1 (Default), 2 (Symbol), 204 and every unlisted code reach the default branch and read
// as the system code page.
const char* codePageOf(int charset) {
    switch (charset) {
        case 0:
            return "CP1252";
        case 77:
            return "MACINTOSH";
        case 128:
            return "CP932";
        case 129:
            return "CP949";
        case 130:
            return "JOHAB";
        case 134:
            return "CP936";
        case 136:
            return "CP950";
        case 161:
            return "CP1253";
        case 162:
            return "CP1254";
        case 163:
            return "CP1258";
        case 177:
            return "CP1255";
        case 178:
            return "CP1256";
        case 186:
            return "CP1257";
        case 222:
            return "CP874";
        case 238:
            return "CP1250";
        case 255:
            return "CP866";
        default:
            return kSystemCodePage;  // Default, Cyrillic and unknown codes
    }
}

std::optional<char32_t> decodeByte(std::uint8_t byte, int charset) {
    // A lead byte of a double-byte charset is undefined in its single-byte table, so it yields
    // nullopt here and must go through decodeBytePair.
    const char32_t c = tableFor(codePageOf(charset))[byte];
    if (c == kUndefined) return std::nullopt;
    return c;
}

bool isLeadByte(std::uint8_t byte, int charset) {
    const DoubleByteTable* t = doubleByteTableOf(charset);
    return t != nullptr && t->lead[byte];
}

std::optional<char32_t> decodeBytePair(std::uint8_t lead, std::uint8_t trail, int charset) {
    const DoubleByteTable* t = doubleByteTableOf(charset);
    if (t == nullptr) return std::nullopt;
    auto it = t->pairs.find(static_cast<std::uint16_t>(lead << 8 | trail));
    if (it == t->pairs.end()) return std::nullopt;
    return it->second;
}

std::optional<std::string> encodeChar(char32_t ch, int charset) {
    // ASCII is tried first, then a single byte, then a pair, so a character that fits in one byte
    // is never written as two.
    if (ch < 0x80) return std::string(1, static_cast<char>(ch));
    const auto& single = reverseTableFor(codePageOf(charset));
    if (auto it = single.find(ch); it != single.end()) {
        return std::string(1, static_cast<char>(it->second));
    }
    if (const DoubleByteTable* t = doubleByteTableOf(charset)) {
        if (auto it = t->reverse.find(ch); it != t->reverse.end()) {
            return std::string{static_cast<char>(it->second >> 8),
                               static_cast<char>(it->second & 0xFF)};
        }
    }
    return std::nullopt;
}

std::optional<char32_t> systemCharOf(std::uint8_t byte) {
    // The lower half is ASCII in every table: no table is built for it.
    if (byte < 0x80) return static_cast<char32_t>(byte);
    const char32_t c = tableFor(kSystemCodePage)[byte];
    if (c == kUndefined) return std::nullopt;
    return c;
}

std::optional<std::uint8_t> systemByteOf(char32_t ch) {
    if (ch < 0x80) return static_cast<std::uint8_t>(ch);
    // Built on the first call, as a function-local static; as in reverseTableFor, the lowest byte
    // wins when several bytes decode to one character.
    static const std::map<char32_t, std::uint8_t> reverse = [] {
        std::map<char32_t, std::uint8_t> r;
        const ByteTable& t = tableFor(kSystemCodePage);
        for (int b = 0x80; b < 0x100; ++b) {
            if (t[b] != kUndefined) r.emplace(t[b], static_cast<std::uint8_t>(b));
        }
        return r;
    }();
    auto it = reverse.find(ch);
    if (it == reverse.end()) return std::nullopt;
    return it->second;
}

std::u32string utf8ToUtf32(std::string_view s) {
    std::u32string out;
    out.reserve(s.size());
    std::size_t i = 0;
    while (i < s.size()) {
        const auto b0 = static_cast<unsigned char>(s[i]);
        // The lead byte sets the length: 110xxxxx means two bytes, 1110xxxx three, 11110xxx four;
        // a continuation byte or 0xF8 and above gives 0, which fails below.
        int len = b0 < 0x80           ? 1
                  : (b0 >> 5) == 0x6  ? 2
                  : (b0 >> 4) == 0xE  ? 3
                  : (b0 >> 3) == 0x1E ? 4
                                      : 0;
        // Example: C3 A9 has len 2 and starts from 0x03; the loop then makes (0x03 << 6) | 0x29 =
        // 0xE9.
        char32_t cp = len == 1 ? b0 : len == 2 ? (b0 & 0x1F) : len == 3 ? (b0 & 0x0F) : (b0 & 0x07);
        bool ok = len > 0 && i + len <= s.size();
        for (int k = 1; ok && k < len; ++k) {
            const auto b = static_cast<unsigned char>(s[i + k]);
            if ((b & 0xC0) != 0x80) ok = false;
            cp = (cp << 6) | (b & 0x3F);
        }
        // Reject overlong forms, surrogates and values past U+10FFFF.
        static constexpr char32_t kMin[5] = {0, 0, 0x80, 0x800, 0x10000};
        // ok is tested first, so kMin is never indexed with len 0. C0 80 decodes to 0, which is
        // below kMin[2] = 0x80, and is refused.
        if (ok && (cp < kMin[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))) ok = false;
        if (ok) {
            out.push_back(cp);
            i += len;
        } else {
            // A failed sequence advances one byte only, so each of its bytes is tried again as a
            // start: C0 80 gives two U+FFFD.
            out.push_back(0xFFFD);
            ++i;
        }
    }
    return out;
}

std::string utf32ToUtf8(std::u32string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char32_t c : text) {
        if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = 0xFFFD;
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
        } else if (c < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (c >> 6)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else if (c < 0x10000) {
            // Example: U+20AC gives E2, then 0x80 | 0x02 = 82, then 0x80 | 0x2C = AC.
            out.push_back(static_cast<char>(0xE0 | (c >> 12)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (c >> 18)));
            out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return out;
}

}  // namespace velund
