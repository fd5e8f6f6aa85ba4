// PNG files through libpng's simplified reading interface.
#include <png.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/pixels/picture_decoders.h"
#include "platform/pixels/picture_file.h"
#include "platform/pixels/bmp.h"

namespace velund::picture_decoders {

bool isPng(std::span<const std::uint8_t> file) {
    static constexpr std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    return file.size() >= 8 && std::memcmp(file.data(), kSignature, 8) == 0;
}

Bitmap decodePng(std::span<const std::uint8_t> file) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, file.data(), file.size())) {
        throw PictureError(std::string("Cannot read PNG picture: ") + image.message);
    }
    if (image.width == 0 || image.height == 0 || image.width > kBmpMaxDimension ||
        image.height > kBmpMaxDimension) {
        png_image_free(&image);
        throw PictureError("PNG picture dimensions out of range");
    }
    image.format = PNG_FORMAT_RGB;
    std::vector<png_byte> pixels(PNG_IMAGE_SIZE(image));
    // Transparent parts are laid on white paper.
    const png_color paper{255, 255, 255};
    if (!png_image_finish_read(&image, &paper, pixels.data(), 0, nullptr)) {
        // finish_read has released the image.
        throw PictureError(std::string("Cannot read PNG picture: ") + image.message);
    }
    const int w = static_cast<int>(image.width), h = static_cast<int>(image.height);
    Bitmap out(w, h, PixelFormat::Rgb32);
    const png_byte* p = pixels.data();
    for (int y = 0; y < h; ++y) {
        Color* row = out.row(y);
        for (int x = 0; x < w; ++x, p += 3)
            row[x] = rgb(p[0], p[1], p[2]);
    }
    return out;
}

}  // namespace velund::picture_decoders
