// libFuzzer entry for the BMP reader: any input is read without a crash, an
// error is a BmpError, and whatever is read is written back unchanged except
// for the 5 bits per channel a 16-bit file keeps.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "platform/pixels/bmp.h"

namespace {

velund::Color fiveBits(velund::Color c) {
    const auto q = [](int v) { return ((v >> 3) << 3) | (v >> 5); };
    return velund::rgb(q(velund::redOf(c)), q(velund::greenOf(c)), q(velund::blueOf(c)));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    velund::Bitmap bitmap;
    try {
        bitmap = velund::readBmp(std::span<const std::uint8_t>(data, size));
    } catch (const velund::BmpError&) {
        return 0;
    }
    const velund::Bitmap back = velund::readBmp(velund::writeBmp(bitmap));
    if (bitmap.format() == velund::PixelFormat::Rgb16) {
        for (velund::Color& c : bitmap.pixels())
            c = fiveBits(c);
    }
    if (back != bitmap) std::abort();
    return 0;
}
