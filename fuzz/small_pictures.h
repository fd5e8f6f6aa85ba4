// The centre of a picture, at most `side` pixels a side, in the picture's
// own format and colours. The fuzz targets give their designs such pictures:
// the code that reads and draws a picture does the same for 8 pixels as for
// 125, and small ones keep each input cheap.
#pragma once

#include <algorithm>

#include "platform/pixels/bitmap.h"

namespace velund::fuzzing {

inline Bitmap smallPicture(const Bitmap& picture, int side = 8) {
    const int w = std::min(picture.width(), side);
    const int h = std::min(picture.height(), side);
    Bitmap small(w, h, picture.format());
    small.setPalette(picture.palette());
    const int x0 = (picture.width() - w) / 2;
    const int y0 = (picture.height() - h) / 2;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            small.setPixel(x, y, picture.pixel(x0 + x, y0 + y));
    return small;
}

}  // namespace velund::fuzzing
