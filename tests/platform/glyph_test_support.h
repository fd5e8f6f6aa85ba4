// Helpers of the glyph engine tests: ink found in a bitmap, and a picture
// dump for looking at what was drawn.
#pragma once

#include <algorithm>
#include <climits>
#include <cstdio>
#include <string>

#include "platform/bitmap.h"

namespace velund::test {

struct InkBox {
    int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;  // inclusive
    long pixels = 0;
    bool empty() const { return pixels == 0; }
    int width() const { return empty() ? 0 : right - left + 1; }
    int height() const { return empty() ? 0 : bottom - top + 1; }
};

// Bounding box and count of the pixels that differ from `background`.
inline InkBox inkBox(const Bitmap& b, Color background) {
    InkBox box;
    for (int y = 0; y < b.height(); ++y) {
        for (int x = 0; x < b.width(); ++x) {
            if (b.pixel(x, y) == background) continue;
            ++box.pixels;
            box.left = std::min(box.left, x);
            box.right = std::max(box.right, x);
            box.top = std::min(box.top, y);
            box.bottom = std::max(box.bottom, y);
        }
    }
    return box;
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
