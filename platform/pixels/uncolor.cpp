#include "platform/pixels/uncolor.h"

#include <algorithm>

namespace velund {

namespace {

bool isInk(Color c, int threshold) {
    return redOf(c) <= threshold || greenOf(c) <= threshold || blueOf(c) <= threshold;
}

}  // namespace

void uncolor(const Bitmap& source, std::uint8_t threshold, Bitmap& target, Color color) {
    // A mask can be made in place: keep the source pixels aside first.
    const Bitmap* src = &source;
    Bitmap copy;
    if (&source == &target) {
        copy = source;
        src = &copy;
    }
    const int w = src->width();
    const int h = src->height();
    target = Bitmap(w, h, target.format(), kWhite);
    const Color ink = target.store(color);
    for (int y = 0; y < h; ++y) {
        const Color* in = src->row(y);
        Color* out = target.row(y);
        for (int x = 0; x < w; ++x) {
            if (isInk(in[x], threshold)) out[x] = ink;
        }
    }
}

std::uint8_t uncolorThreshold(int brightness) {
    return static_cast<std::uint8_t>(255 - std::clamp(brightness, 0, 254));
}

Bitmap inkMask(const Bitmap& source, std::uint8_t threshold) {
    Bitmap mask(0, 0, PixelFormat::Mono1);
    uncolor(source, threshold, mask, kBlack);
    return mask;
}

}  // namespace velund
