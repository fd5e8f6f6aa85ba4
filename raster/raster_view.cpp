#include "raster/raster_view.h"

#include <algorithm>
#include <limits>

#include "platform/text/numbers.h"

namespace velund {

namespace {

int clampToInt(long long v) {
    return static_cast<int>(
        std::clamp<long long>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

RasterView::RasterView() : image_(kViewSize, kViewSize, PixelFormat::Rgb32, kWhite) {}

void RasterView::prepareFor(int n) {
    visible_ = true;
    const int max = std::max(n - kViewWindow, 0);
    for (ScrollBar* b : {&horizontal_, &vertical_}) {
        b->max = max;
        b->position = static_cast<int>(divTrunc(max, 2));
    }
}

void RasterView::showim(const Bitmap& raster) {
    Canvas view(image_);
    if (zoomed_) {
        view.copyRect(0, 0, kViewWindow, kViewWindow, raster, horizontal_.position,
                      vertical_.position);
    } else {
        view.stretchCopy(0, 0, kViewWindow, kViewWindow, raster, 0, 0, raster.width(),
                         raster.height());
    }
}

void RasterView::SpeedButton17Click(bool down, const Bitmap& raster) {
    zoomed_ = down;
    zoomControlsVisible_ = down;
    showim(raster);
}

void RasterView::SpeedButton15Click(const Bitmap& raster) {
    for (ScrollBar* b : {&horizontal_, &vertical_}) {
        const long long centred = divTrunc(static_cast<long long>(b->max) + kViewWindow, 2) - 100;
        b->position = std::clamp(static_cast<int>(centred), 0, b->max);
    }
    showim(raster);
}

void RasterView::setScrollPosition(ScrollAxis axis, int position, const Bitmap& raster) {
    ScrollBar& b = bar(axis);
    position = std::clamp(position, 0, b.max);
    if (position == b.position) return;
    b.position = position;
    showim(raster);
}

Point RasterView::viewToRaster(int x, int y, int w, int h) const {
    if (zoomed_) {
        return {clampToInt(static_cast<long long>(x) + horizontal_.position),
                clampToInt(static_cast<long long>(y) + vertical_.position)};
    }
    return {clampToInt(divTrunc(static_cast<long long>(x) * w, kViewSize)),
            clampToInt(divTrunc(static_cast<long long>(y) * h, kViewSize))};
}

void RasterView::markStrokePoint(int x, int y) {
    image_.setPixel(x, y, rgb(255, 0, 0));
}

}  // namespace velund
