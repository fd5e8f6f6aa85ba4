#include "platform/pixels/bitmap.h"

#include <algorithm>

namespace velund {

Bitmap::Bitmap(int width, int height, PixelFormat format, Color fill) : format_(format) {
    width_ = std::max(width, 0);
    height_ = std::max(height, 0);
    // Written once, in the colour asked for.
    data_.assign(static_cast<std::size_t>(width_) * height_, store(fill));
}

void Bitmap::setFormat(PixelFormat format) {
    format_ = format;
    if (isMono()) {
        for (Color& c : data_)
            c = toMono(c);
    }
}

void Bitmap::resize(int width, int height) {
    width = std::max(width, 0);
    height = std::max(height, 0);
    if (width == width_ && height == height_) return;
    std::vector<Color, PixelAllocator<Color>> next(static_cast<std::size_t>(width) * height,
                                                   kWhite);
    const int w = std::min(width, width_);
    const int h = std::min(height, height_);
    for (int y = 0; y < h; ++y) {
        std::copy_n(data_.data() + static_cast<std::size_t>(y) * width_, w,
                    next.data() + static_cast<std::size_t>(y) * width);
    }
    data_ = std::move(next);
    width_ = width;
    height_ = height;
}

void Bitmap::resizeForRepaint(int width, int height) {
    width = std::max(width, 0);
    height = std::max(height, 0);
    if (width == width_ && height == height_) return;
    // The old pixels go before the new ones are made; PixelAllocator leaves
    // pixels made without a value unwritten.
    std::vector<Color, PixelAllocator<Color>>().swap(data_);
    data_.resize(static_cast<std::size_t>(width) * height);
    width_ = width;
    height_ = height;
}

void Bitmap::fill(Color c) {
    std::fill(data_.begin(), data_.end(), store(c));
}

}  // namespace velund
