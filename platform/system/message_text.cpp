/*
 * Makes outside text printable by walking it one UTF-8 sequence at a time. sequenceLength decodes
 * and checks a sequence. escape copies printable characters unchanged and writes control
 * characters and undecodable bytes as \xNN through appendHex. Each escape or copied character
 * counts as one towards the limit.
 */
#include "platform/system/message_text.h"

#include <cstdint>

namespace velund {

namespace {

// The length of the UTF-8 sequence at the start of `s`, 0 when it is not one.
std::size_t sequenceLength(std::string_view s, char32_t& code) {
    const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(s[i]); };
    const std::uint8_t b0 = byte(0);
    if (b0 < 0x80) {
        code = b0;
        return 1;
    }
    std::size_t n;
    char32_t min;
    if ((b0 & 0xE0) == 0xC0) {
        n = 2, code = b0 & 0x1F, min = 0x80;
    } else if ((b0 & 0xF0) == 0xE0) {
        n = 3, code = b0 & 0x0F, min = 0x800;
    } else if ((b0 & 0xF8) == 0xF0) {
        n = 4, code = b0 & 0x07, min = 0x10000;
    } else {
        return 0;
    }
    // Checked before any continuation byte is read, so a sequence cut off by the end of the text
    // is refused instead of read past.
    if (s.size() < n) return 0;
    for (std::size_t i = 1; i < n; ++i) {
        if ((byte(i) & 0xC0) != 0x80) return 0;
        code = (code << 6) | (byte(i) & 0x3F);
    }
    // Refuses overlong forms, values above U+10FFFF and surrogates. For D0 96 the loop builds
    // (0x10 << 6) | 0x16 = 0x416, which is at least 0x80 and is kept. C0 80 gives 0, below 0x80,
    // and is refused.
    if (code < min || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
    return n;
}

void appendHex(std::string& out, unsigned value) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    out += "\\x";
    out += kDigits[(value >> 4) & 0xF];
    out += kDigits[value & 0xF];
}

std::string escape(std::string_view text, std::size_t maxChars) {
    std::string out;
    std::size_t chars = 0;
    while (!text.empty()) {
        // The limit is checked before each character, so "..." appears only when text is left:
        // with maxChars 2, "abc" gives "ab..." but "ab" gives "ab".
        if (chars == maxChars) {
            out += "...";
            break;
        }
        char32_t code = 0;
        const std::size_t n = sequenceLength(text, code);
        if (n == 0) {
            // An invalid byte consumes only itself, so decoding starts again at the next byte.
            appendHex(out, static_cast<std::uint8_t>(text[0]));
            text.remove_prefix(1);
        } else {
            if (code < 0x20 || (code >= 0x7F && code <= 0x9F)) {
                appendHex(out, static_cast<unsigned>(code));
            } else {
                out.append(text.substr(0, n));
            }
            text.remove_prefix(n);
        }
        ++chars;
    }
    return out;
}

}  // namespace

std::string quoteForMessage(std::string_view text, std::size_t maxChars) {
    return escape(text, maxChars);
}

std::string escapeControls(std::string_view text) {
    return escape(text, std::string_view::npos);
}

}  // namespace velund
