// Helpers of the glyph engine tests: the paper and ink they draw with, the
// engine they share, ink found in a bitmap, and a picture dump for looking at
// what was drawn.
#pragma once

#include <algorithm>
#include <climits>
#include <cstdio>
#include <string>

#include "platform/pixels/bitmap.h"
#include "platform/type/font_engine.h"
#include "tests/support/ink_box.h"

namespace velund::test {

inline constexpr Color kPaper = 0xFDFDFD;
inline constexpr Color kInk = 0x1020F0;

// One engine for the whole test program, as in the application; every test
// also gives it a different mix of fonts, which exercises its caches.
inline FontEngine& engine() {
    static FontEngine e;
    return e;
}

// Writes a binary PPM (P6) of the bitmap; false when the file cannot be written.
inline bool writePpm(const Bitmap& b, const std::string& path) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (f == nullptr) return false;
    std::fprintf(f, "P6\n%d %d\n255\n", b.width(), b.height());
    for (int y = 0; y < b.height(); ++y) {
        for (int x = 0; x < b.width(); ++x) {
            const Color c = b.pixel(x, y);
            const unsigned char rgb[3] = {static_cast<unsigned char>(redOf(c)),
                                          static_cast<unsigned char>(greenOf(c)),
                                          static_cast<unsigned char>(blueOf(c))};
            std::fwrite(rgb, 1, 3, f);
        }
    }
    return std::fclose(f) == 0;
}

}  // namespace velund::test
