// A single-byte code page as a table of 256 code points, read through
// iconv one byte at a time. Shared by the character sets and by the program
// that writes the system code page's table at build time.
#pragma once

#include <iconv.h>

#include <array>
#include <cstddef>

namespace velund::code_page {

// A byte that is no character of its own.
inline constexpr char32_t kUndefined = 0xFFFFFFFF;

using ByteTable = std::array<char32_t, 256>;

// Converts `len` bytes at once; the code point when they make exactly one
// character, else kUndefined.
inline char32_t convertOne(iconv_t cd, const char* bytes, std::size_t len) {
    unsigned char out[8] = {};
    char* inPtr = const_cast<char*>(bytes);
    char* outPtr = reinterpret_cast<char*>(out);
    std::size_t inLeft = len, outLeft = sizeof out;
    iconv(cd, nullptr, nullptr, nullptr, nullptr);  // reset shift state
    // Hebrew and Vietnamese converters hold a base letter back, waiting for
    // combining marks, until they are flushed.
    if (iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft) == static_cast<std::size_t>(-1) ||
        iconv(cd, nullptr, nullptr, &outPtr, &outLeft) == static_cast<std::size_t>(-1) ||
        inLeft != 0 || sizeof out - outLeft != 4) {
        return kUndefined;
    }
    return static_cast<char32_t>(out[0] | (out[1] << 8) | (out[2] << 16) |
                                 (static_cast<char32_t>(out[3]) << 24));
}

// Reads each byte 0x80..0xFF alone through iconv. A lead byte of a
// double-byte code page reports an incomplete sequence and stays undefined.
inline ByteTable buildTable(const char* codePage) {
    ByteTable table;
    for (int b = 0; b < 0x80; ++b)
        table[b] = static_cast<char32_t>(b);
    for (int b = 0x80; b < 0x100; ++b)
        table[b] = kUndefined;
    iconv_t cd = iconv_open("UTF-32LE", codePage);
    if (cd == reinterpret_cast<iconv_t>(-1)) return table;
    for (int b = 0x80; b < 0x100; ++b) {
        const char in = static_cast<char>(b);
        table[b] = convertOne(cd, &in, 1);
    }
    iconv_close(cd);
    return table;
}

}  // namespace velund::code_page
