#include "raster/negative_mirror.h"

#include <algorithm>

#include "platform/text/numbers.h"

namespace velund {

void negative(Bitmap& raster, ProgressReporter* progress) {
    const int w = raster.width(), h = raster.height();
    const long long total = static_cast<long long>(w) * h;
    if (progress) progress->setPrefix(kNegativeProgress);
    for (int y = 0; y < h; ++y) {
        Color* row = raster.row(y);
        for (int x = 0; x < w; ++x)
            row[x] ^= 0xFFFFFF;
        if (progress) progress->report(static_cast<long long>(y + 1) * w, total);
    }
}

void mirror(Bitmap& raster, ProgressReporter* progress) {
    const int w = raster.width(), h = raster.height();
    const long long pairsPerRow = divTrunc(w, 2);
    const long long total = pairsPerRow * h;
    if (progress) progress->setPrefix(kMirrorProgress);
    for (int y = 0; y < h; ++y) {
        // Reversing columns 1..w-1 exchanges a with w - a.
        if (w > 1) {
            Color* row = raster.row(y);
            std::reverse(row + 1, row + w);
        }
        if (progress) progress->report((y + 1) * pairsPerRow, total);
    }
}

}  // namespace velund
