// Ink found in a bitmap: the bounding box and count of the pixels that
// differ from the background. Shared by the drawing tests.
#pragma once

#include <algorithm>
#include <climits>

#include "platform/pixels/bitmap.h"

namespace velund::test {

struct InkBox {
    int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;  // inclusive
    long pixels = 0;
    bool empty() const { return pixels == 0; }
    int width() const { return empty() ? 0 : right - left + 1; }
    int height() const { return empty() ? 0 : bottom - top + 1; }
};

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

}  // namespace velund::test
