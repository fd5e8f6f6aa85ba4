/*
 * Sinks that turn decoded rows into a bitmap of a chosen format, a one-bit ink mask, or a
 * row-major array of darkest channels. inkMask rebuilds the same mask from those shades at any
 * threshold.
 */
#include "platform/pixels/picture_rows.h"

#include <algorithm>

namespace velund {

void BitmapSink::begin(int width, int height) {
    // The bitmap is replaced before sizing, so a sink used twice keeps nothing of the earlier
    // picture.
    bitmap_ = Bitmap(0, 0, format_);
    bitmap_.resizeForRepaint(width, height);
}

void BitmapSink::row(int y, const Color* pixels) {
    Color* out = bitmap_.row(y);
    const int w = bitmap_.width();
    for (int x = 0; x < w; ++x)
        out[x] = bitmap_.store(pixels[x]);
}

void InkMaskSink::begin(int width, int height) {
    mask_ = Bitmap(0, 0, PixelFormat::Mono1);
    mask_.resizeForRepaint(width, height);
}

void InkMaskSink::row(int y, const Color* pixels) {
    Color* out = mask_.row(y);
    const int w = mask_.width();
    for (int x = 0; x < w; ++x)
        out[x] = darkestChannel(pixels[x]) <= threshold_ ? kBlack : kWhite;
}

void ShadeSink::begin(int width, int height) {
    shades_.width = width;
    shades_.height = height;
    // The size_t product keeps a picture at the limit, 20000 × 3200 = 64 million bytes, from
    // overflowing int.
    shades_.darkest.assign(static_cast<std::size_t>(width) * height, 0);
}

void ShadeSink::row(int y, const Color* pixels) {
    std::uint8_t* out = shades_.darkest.data() + static_cast<std::size_t>(y) * shades_.width;
    for (int x = 0; x < shades_.width; ++x)
        out[x] = darkestChannel(pixels[x]);
}

Bitmap inkMask(const PictureShades& shades, std::uint8_t threshold) {
    Bitmap mask(0, 0, PixelFormat::Mono1);
    mask.resizeForRepaint(shades.width, shades.height);
    const std::uint8_t* in = shades.darkest.data();
    for (int y = 0; y < shades.height; ++y) {
        Color* out = mask.row(y);
        for (int x = 0; x < shades.width; ++x)
            out[x] = *in++ <= threshold ? kBlack : kWhite;
    }
    return mask;
}

}  // namespace velund
