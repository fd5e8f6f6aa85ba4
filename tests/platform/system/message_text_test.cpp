/*
 * Checks two escaping helpers on byte strings. quoteForMessage writes control bytes, DEL, C1
 * controls and bytes that are not valid UTF-8 as \xNN escapes, and it cuts text longer than 80
 * characters with "...". A UTF-8 encoded C1 control becomes one escape of its code point.
 * escapeControls escapes the same way but never cuts.
 */
#include "platform/system/message_text.h"

#include <gtest/gtest.h>

#include <string>

namespace velund {
namespace {

TEST(MessageText, ControlCharactersAreEscapedAndLongTextCut) {
    struct Case {
        const char* name;
        std::string text;
        std::string shown;
    };
    const Case cases[] = {
        {"plain", "12,5", "12,5"},
        {"Cyrillic stays", "Круг 5", "Круг 5"},
        {"terminal escape", "\x1b]0;owned\x07\x1b[2J", "\\x1B]0;owned\\x07\\x1B[2J"},
        {"NUL does not cut", std::string("a\0b", 3), "a\\x00b"},
        {"line breaks", "a\r\nb", "a\\x0D\\x0Ab"},
        {"DEL and C1 CSI",
         "\x7f\xc2\x9b"
         "1m",
         "\\x7F\\x9B1m"},
        {"not UTF-8", "\xff\xc0\xafok", "\\xFF\\xC0\\xAFok"},
        {"cut at 80", std::string(100, 'x'), std::string(80, 'x') + "..."},
        {"80 kept whole", std::string(80, 'x'), std::string(80, 'x')},
    };
    for (const Case& c : cases) {
        // SCOPED_TRACE tags a failure with the case name, which EXPECT_EQ alone would not report.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(quoteForMessage(c.text), c.shown);
    }
    // Characters, not bytes, are counted, and none is cut in half.
    std::string cyrillic;
    for (int i = 0; i < 90; ++i)
        cyrillic += "ж";
    std::string kept;
    for (int i = 0; i < 80; ++i)
        kept += "ж";
    // The input is 90 two-byte letters and the result is 80 letters, which is 160 bytes, plus
    // "...". The limit therefore counts code points, not bytes.
    EXPECT_EQ(quoteForMessage(cyrillic), kept + "...");
    // escapeControls keeps all 200 characters, so the 80-character cut belongs to quoteForMessage
    // only.
    EXPECT_EQ(escapeControls(std::string(200, 'y') + "\x1b"), std::string(200, 'y') + "\\x1B");
}

}  // namespace
}  // namespace velund
