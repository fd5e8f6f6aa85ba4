/*
 * Draws the view from the raster and maps view pixels back to raster pixels. The scroll helpers
 * give the bars their ranges and positions from the raster size; drawView and viewToRaster read
 * the same ViewWindow, so a click lands on the pixel drawn under it.
 */
#include "raster/raster_view.h"

#include <algorithm>
#include <limits>

#include "platform/text/numbers.h"

namespace velund {

namespace {

// Saturates rather than wraps, so far-out sums stay on the same side of the raster.
int clampToInt(long long v) {
    return static_cast<int>(
        std::clamp<long long>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

int scrollMaxFor(int n) {
    return std::max(n - kViewWindow, 0);
}

int scrollStart(int max) {
    return static_cast<int>(divTrunc(max, 2));
}

int scrollCentre(int max) {
    // For a 1000-pixel raster, max is 800, so (800 + 200) div 2 - 100 = 400.
    const long long centred = divTrunc(static_cast<long long>(max) + kViewWindow, 2) - 100;
    // A negative max gives the bound 0, which keeps clamp's lower bound at or below its upper one.
    return static_cast<int>(std::clamp<long long>(centred, 0, std::max(max, 0)));
}

void drawView(Bitmap& view, const Bitmap& raster, const ViewWindow& window) {
    Canvas canvas(view);
    if (window.zoomed) {
        canvas.copyRect({0, 0, kViewWindow, kViewWindow}, raster, {window.left, window.top});
    } else {
        canvas.stretchCopy({0, 0, kViewWindow, kViewWindow}, raster,
                           {0, 0, raster.width(), raster.height()});
    }
}

Point viewToRaster(int x, int y, int w, int h, const ViewWindow& window) {
    if (window.zoomed) {
        return {clampToInt(static_cast<long long>(x) + window.left),
                clampToInt(static_cast<long long>(y) + window.top)};
    }
    // The division is by 201, not 200: with w = 1000, x = 200 gives 995.
    return {clampToInt(divTrunc(static_cast<long long>(x) * w, kViewSize)),
            clampToInt(divTrunc(static_cast<long long>(y) * h, kViewSize))};
}

}  // namespace velund
