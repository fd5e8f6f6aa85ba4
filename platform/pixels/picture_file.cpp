#include "platform/pixels/picture_file.h"

#include <vector>

#include "platform/pixels/bmp.h"
#include "platform/pixels/picture_decoders.h"
#include "platform/system/file_io.h"

namespace velund {

namespace {

constexpr const char* kNotAPicture = "Not a BMP, PNG or JPEG picture";

bool isBmp(std::span<const std::uint8_t> file) {
    return file.size() >= 2 && file[0] == 'B' && file[1] == 'M';
}

}  // namespace

Bitmap decodePicture(std::span<const std::uint8_t> file) {
    if (isBmp(file)) {
        try {
            return readBmp(file);
        } catch (const BmpError& e) {
            throw PictureError(e.what());
        }
    }
    if (picture_decoders::isPng(file)) return picture_decoders::decodePng(file);
    if (picture_decoders::isJpeg(file)) return picture_decoders::decodeJpeg(file);
    throw PictureError(kNotAPicture);
}

Bitmap readPictureFile(const std::filesystem::path& path) {
    std::vector<std::uint8_t> head;
    {
        RegularFile file = openRegularFile(path);
        readUpTo(file.handle.get(), head, 8, path);
        // A BMP file is read by the BMP reader itself, which reads only the
        // rows its headers announce; anything else is read whole only when
        // its first bytes promise a picture.
        if (!isBmp(head)) {
            if (!picture_decoders::isPng(head) && !picture_decoders::isJpeg(head)) {
                throw PictureError(kNotAPicture);
            }
            if (file.size > kMaxCompressedPictureBytes)
                throw PictureError("Picture file too large");
            head.reserve(static_cast<std::size_t>(file.size) + 1);  // + 1: the end seen
            readUpTo(file.handle.get(), head, kMaxCompressedPictureBytes + 1 - head.size(), path);
            if (head.size() > kMaxCompressedPictureBytes) {
                throw PictureError("Picture file too large");
            }
            return decodePicture(head);
        }
    }
    try {
        return readBmpFile(path);
    } catch (const BmpError& e) {
        throw PictureError(e.what());
    }
}

}  // namespace velund
