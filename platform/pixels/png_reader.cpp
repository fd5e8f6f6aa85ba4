// PNG files through libpng's simplified reading interface.
//
// Before anything is decoded, the header's size is held to the picture limits
// and the chunk list is walked: a file whose chunks do not reach IEND has
// ended early, and a file whose compressed image data could not inflate to
// even one bit a pixel (deflate expands at most 1032-fold) is refused as too
// short, without allocating for the pixels it claims.
#include <png.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/pixels/picture_decoders.h"
#include "platform/pixels/picture_file.h"
#include "platform/pixels/picture_limits.h"

namespace velund::picture_decoders {

namespace {

// The most bytes deflate gives for one byte of compressed data: a match of
// 258 bytes coded in two bits.
constexpr std::uint64_t kMaxInflateRatio = 1032;

struct ChunkList {
    bool reachesEnd = false;      // an IEND chunk lies whole inside the file
    std::uint64_t idatBytes = 0;  // compressed image data before the end
};

std::uint32_t bigEndian32(const std::uint8_t* p) {
    return (static_cast<std::uint32_t>(p[0]) << 24) | (static_cast<std::uint32_t>(p[1]) << 16) |
           (static_cast<std::uint32_t>(p[2]) << 8) | p[3];
}

// Walks the chunks after the signature: length, type, data, CRC each.
ChunkList walkChunks(std::span<const std::uint8_t> file) {
    ChunkList list;
    std::uint64_t at = 8;
    while (file.size() - at >= 12) {
        const std::uint32_t length = bigEndian32(file.data() + at);
        const std::uint8_t* type = file.data() + at + 4;
        if (length > 0x7FFFFFFFu) return list;  // beyond what PNG allows
        const std::uint64_t next = at + 12 + length;
        if (next > file.size()) return list;
        if (std::memcmp(type, "IDAT", 4) == 0) list.idatBytes += length;
        if (std::memcmp(type, "IEND", 4) == 0) {
            list.reachesEnd = true;
            return list;
        }
        at = next;
    }
    return list;
}

[[noreturn]] void refuse(png_image& image, const std::string& message) {
    png_image_free(&image);
    throw PictureError(message);
}

}  // namespace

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
    if (const std::string refused = pictureSizeError(image.width, image.height); !refused.empty()) {
        refuse(image, refused);
    }
    const ChunkList chunks = walkChunks(file);
    if (!chunks.reachesEnd) refuse(image, "PNG picture is truncated");
    const std::uint64_t leastBytes =
        (static_cast<std::uint64_t>(image.width) * image.height + 7) / 8;
    if (chunks.idatBytes * kMaxInflateRatio < leastBytes) {
        refuse(image, "PNG picture data too short for " + std::to_string(image.width) + " x " +
                          std::to_string(image.height) + " pixels");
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
