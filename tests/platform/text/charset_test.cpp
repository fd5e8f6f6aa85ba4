/*
 * Checks the charset layer. It covers a twenty-entry table of names and charset codes and the
 * mapping of a code to its table item. It tests decoding single bytes and lead/trail pairs through
 * each charset's code page, and encoding characters back to bytes. It also checks the build-time
 * table of the system code page and conversion between UTF-8 and UTF-32.
 */
#include "platform/text/charset.h"
#include "platform/text/code_page_bytes.h"
#include "platform/text/system_code_page_table.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>

namespace velund {
namespace {

TEST(Charset, TableHasTwentyItemsWithOtherLast) {
    const auto& t = charsetTable();
    EXPECT_STREQ(t[0].name, "Default");
    EXPECT_EQ(t[0].code, 1);
    EXPECT_STREQ(t[15].name, "Cyrillic(Russian)");
    EXPECT_EQ(t[15].code, 204);
    EXPECT_STREQ(t[17].name, "Eruropean");
    EXPECT_STREQ(t[19].name, "Other");
}

TEST(Charset, ItemOfCode) {
    EXPECT_EQ(charsetItemOf(204), 15);
    // Item numbers and codes differ: code 0 is item 1, while item 0 holds code 1.
    EXPECT_EQ(charsetItemOf(0), 1);
    EXPECT_EQ(charsetItemOf(255), 18);
    // A code absent from the table falls back to kCharsetOtherItem instead of failing.
    EXPECT_EQ(charsetItemOf(254), kCharsetOtherItem);
    EXPECT_EQ(charsetItemOf(-1), kCharsetOtherItem);
}

TEST(Charset, DecodesOneByteThroughTheCodePage) {
    struct Case {
        std::uint8_t byte;
        int charset;
        char32_t expected;
    };
    const Case cases[] = {
        {0xC1, 204, U'Б'}, {0xC1, 1, U'Б'},   {0xC1, 161, U'Α'}, {0xC0, 0, U'À'},
        {0xE0, 177, U'א'}, {0x80, 255, U'А'}, {0xC8, 238, U'Č'}, {0xA1, 222, U'ก'},
        {0xB1, 128, U'ｱ'}, {0x41, 134, U'A'}, {0xD0, 162, U'Ğ'}, {0xC7, 178, U'ا'},
    };
    for (const Case& c : cases) {
        auto got = decodeByte(c.byte, c.charset);
        // The value is checked first, so a missing mapping fails with its byte and charset instead
        // of dereferencing an empty optional.
        ASSERT_TRUE(got.has_value()) << int(c.byte) << " charset " << c.charset;
        EXPECT_EQ(*got, c.expected) << int(c.byte) << " charset " << c.charset;
    }
    EXPECT_FALSE(decodeByte(0x81, 128).has_value());  // Shift-JIS lead byte
    EXPECT_FALSE(decodeByte(0x98, 204).has_value());  // unassigned in 1251
}

// The system code page's table the build wrote is the one iconv gives here.
TEST(Charset, SystemCodePageTableIsIconvs) {
    // buildTable computes the same code page at run time, and a difference in any of the 256
    // entries fails with that byte's index.
    const code_page::ByteTable read = code_page::buildTable(kSystemCodePage);
    for (int b = 0; b < 256; ++b)
        EXPECT_EQ(kSystemCodePageTable[b], read[static_cast<std::size_t>(b)]) << b;
    EXPECT_EQ(kSystemCodePageTable[0xC0], U'А');
    // A byte the code page leaves unassigned holds code_page::kUndefined, not a character.
    EXPECT_EQ(kSystemCodePageTable[0x98], code_page::kUndefined);
}

TEST(Charset, SystemCodePageRoundTrip) {
    EXPECT_EQ(systemByteOf(U'Ж'), 0xC6);
    EXPECT_EQ(systemByteOf(U'«'), 0xAB);
    EXPECT_EQ(systemByteOf(U'№'), 0xB9);
    // A character without a byte in the system code page gives an empty optional, not a substitute
    // byte.
    EXPECT_FALSE(systemByteOf(U'€' + 1).has_value());
    EXPECT_FALSE(systemByteOf(U'Ω').has_value());
    // Every byte that decodes must encode back to itself, so no two bytes share one character.
    for (int b = 0; b < 256; ++b) {
        if (auto c = systemCharOf(static_cast<std::uint8_t>(b))) {
            EXPECT_EQ(systemByteOf(*c), b);
        }
    }
}

TEST(Charset, Utf8RoundTripAndInvalidBytes) {
    const std::string text = "Печать \xE2\x98\x85 A\xF0\x9F\x98\x80";
    EXPECT_EQ(utf32ToUtf8(utf8ToUtf32(text)), text);
    // An invalid byte becomes one U+FFFD, and decoding resumes at the next byte.
    EXPECT_EQ(utf8ToUtf32("a\xFF"
                          "b"),
              U"a\uFFFDb");
    // A rejected sequence yields one replacement per byte, not one per sequence.
    EXPECT_EQ(utf8ToUtf32("\xC0\x80"), U"\uFFFD\uFFFD");  // overlong NUL
    EXPECT_EQ(utf8ToUtf32("\xE2\x98"), U"\uFFFD\uFFFD");  // truncated
}

TEST(Charset, EncodesCharactersInTheCharsetsCodePage) {
    struct Case {
        char32_t ch;
        int charset;
        std::optional<std::string> bytes;
    };
    const Case cases[] = {
        {U'A', 161, "A"},          {U'Б', 204, "\xC1"},
        {U'Б', 1, "\xC1"},         {U'Α', 161, "\xC1"},
        {U'€', 204, "\x88"},       {U'€', 0, "\x80"},
        {U'·', 2, "\xB7"},  // Symbol bytes are read as system code page bytes
        {U'あ', 128, "\x82\xA0"},  {U'ｱ', 128, "\xB1"},
        {U'中', 134, "\xD6\xD0"},  {U'中', 136, "\xA4\xA4"},
        {U'한', 129, "\xC7\xD1"},  {U'한', 130, "\xD0\x65"},  // a trail byte in the ASCII range
        {U'Ж', 161, std::nullopt}, {U'★', 204, std::nullopt},
        {U'😀', 128, std::nullopt},
    };
    for (const Case& c : cases) {
        // Comparing optionals means a nullopt case requires encodeChar to refuse the character,
        // not return some bytes.
        EXPECT_EQ(encodeChar(c.ch, c.charset), c.bytes)
            << static_cast<std::uint32_t>(c.ch) << " charset " << c.charset;
    }
}

TEST(Charset, EncodingInvertsDecoding) {
    for (const CharsetEntry& entry : charsetTable()) {
        int leadBytes = 0;
        for (int b = 0; b < 256; ++b) {
            const auto byte = static_cast<std::uint8_t>(b);
            if (auto c = decodeByte(byte, entry.code)) {
                // Every decodable single byte must encode to exactly that one byte and must never
                // count as a lead byte.
                EXPECT_EQ(encodeChar(*c, entry.code), std::string(1, static_cast<char>(b)))
                    << entry.name << " byte " << b;
                EXPECT_FALSE(isLeadByte(byte, entry.code)) << entry.name << " byte " << b;
            }
            if (isLeadByte(byte, entry.code)) ++leadBytes;
        }
        // Codes 128 to 136 must have more than 40 lead bytes, and every other charset at most 40.
        const bool doubleByte = entry.code >= 128 && entry.code <= 136;
        EXPECT_EQ(leadBytes > 40, doubleByte) << entry.name << ": " << leadBytes << " lead bytes";
    }
    const auto pair = [](const std::string& s) {
        return std::pair{static_cast<std::uint8_t>(s[0]), static_cast<std::uint8_t>(s[1])};
    };
    for (auto [ch, charset] :
         {std::pair{U'あ', 128}, std::pair{U'中', 134}, std::pair{U'한', 130}}) {
        const auto bytes = encodeChar(ch, charset);
        // Each sample must take two bytes, so that its lead byte and the pair decoding can be
        // checked.
        ASSERT_TRUE(bytes && bytes->size() == 2);
        const auto [lead, trail] = pair(*bytes);
        EXPECT_TRUE(isLeadByte(lead, charset));
        EXPECT_EQ(decodeBytePair(lead, trail, charset), ch);
    }
    EXPECT_FALSE(decodeBytePair(0x82, 0xA0, 204).has_value());  // single-byte code page
    EXPECT_FALSE(isLeadByte(0x82, 204));
}

}  // namespace
}  // namespace velund
