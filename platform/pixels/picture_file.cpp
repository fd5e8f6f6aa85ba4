#include "platform/pixels/picture_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

#include "platform/pixels/picture_decoders.h"
#include "platform/pixels/bmp.h"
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
        FileHandle file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
        if (file.get() < 0) throw ioErrorFromErrno(errno, path);
        struct stat st;
        if (::fstat(file.get(), &st) != 0) throw ioErrorFromErrno(errno, path);
        if (S_ISDIR(st.st_mode)) throw ioErrorFromErrno(EISDIR, path);
        readUpTo(file.get(), head, 8, path);
        // A BMP file is read by the BMP reader itself, which reads only the
        // rows its headers announce; anything else is read whole only when
        // its first bytes promise a picture.
        if (!isBmp(head)) {
            if (!picture_decoders::isPng(head) && !picture_decoders::isJpeg(head)) {
                throw PictureError(kNotAPicture);
            }
            readUpTo(file.get(), head, kMaxCompressedPictureBytes + 1 - head.size(), path);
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
