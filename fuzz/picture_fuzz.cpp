// libFuzzer entry for the picture decoders (BMP, PNG, JPEG): any input is
// decoded without a crash, an error is a PictureError or a BmpError, and a
// decoded picture always becomes an ink mask of its own size.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "platform/pixels/bmp.h"
#include "platform/pixels/picture_file.h"
#include "platform/pixels/uncolor.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    velund::Bitmap picture;
    try {
        picture = velund::decodePicture(std::span<const std::uint8_t>(data, size));
    } catch (const velund::PictureError&) {
        return 0;
    } catch (const velund::BmpError&) {
        return 0;
    }
    const velund::Bitmap mask = velund::inkMask(picture, 128);
    if (mask.width() != picture.width() || mask.height() != picture.height()) std::abort();
    return 0;
}
