/*
 * Picks the reader for picture bytes or a picture file from its first bytes: BMP goes to the BMP
 * reader, PNG and JPEG to their decoders. Anything else is refused. Every BmpError is rethrown as
 * PictureError, so callers catch one kind. The row functions feed a RowSink. The Bitmap functions
 * hand a BMP's own result back unchanged and pass everything else through an Rgb32 BitmapSink.
 * readInkMask and readPictureShades are readPictureRows into their own sinks.
 */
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

void decodePictureRows(std::span<const std::uint8_t> file, RowSink& sink) {
    if (isBmp(file)) {
        try {
            readBmpRows(file, sink);
            return;
        } catch (const BmpError& e) {
            throw PictureError(e.what());
        }
    }
    if (picture_decoders::isPng(file)) return picture_decoders::decodePngRows(file, sink);
    if (picture_decoders::isJpeg(file)) return picture_decoders::decodeJpegRows(file, sink);
    throw PictureError(kNotAPicture);
}

// A BMP is returned as readBmp built it, keeping the format it chose, rather than being converted
// through the BitmapSink.
Bitmap decodePicture(std::span<const std::uint8_t> file) {
    if (isBmp(file)) {
        try {
            return readBmp(file);
        } catch (const BmpError& e) {
            throw PictureError(e.what());
        }
    }
    BitmapSink sink;
    decodePictureRows(file, sink);
    return sink.take();
}

void readPictureRows(const std::filesystem::path& path, RowSink& sink) {
    std::vector<std::uint8_t> head;
    {
        RegularFile file = openRegularFile(path);
        // Only the first 8 bytes are needed to decide the kind. A shorter file just leaves fewer,
        // and the isBmp, isPng and isJpeg checks then test what they got.
        readUpTo(file.handle.get(), head, 8, path);
        // A BMP file is read by the BMP reader itself, a band of rows at a
        // time; anything else is read whole only when its first bytes
        // promise a picture.
        if (!isBmp(head)) {
            if (!picture_decoders::isPng(head) && !picture_decoders::isJpeg(head)) {
                throw PictureError(kNotAPicture);
            }
            if (file.size > kMaxCompressedPictureBytes)
                throw PictureError("Picture file too large");
            head.reserve(static_cast<std::size_t>(file.size) + 1);  // + 1: the end seen
            // This asks for one byte past the limit, so a file that grew after its size was taken
            // is still caught. For example, with the 8 head bytes read, it asks for limit + 1 − 8
            // more, at most limit + 1 in all, and a result above the limit is refused.
            readUpTo(file.handle.get(), head, kMaxCompressedPictureBytes + 1 - head.size(), path);
            if (head.size() > kMaxCompressedPictureBytes) {
                throw PictureError("Picture file too large");
            }
            decodePictureRows(head, sink);
            return;
        }
    }
    // By this point the block has closed the file, and the BMP reader opens the path again on its
    // own.
    try {
        readBmpFileRows(path, sink);
    } catch (const BmpError& e) {
        throw PictureError(e.what());
    }
}

Bitmap readPictureFile(const std::filesystem::path& path) {
    {
        RegularFile file = openRegularFile(path);
        std::vector<std::uint8_t> head;
        readUpTo(file.handle.get(), head, 8, path);
        if (isBmp(head)) {
            try {
                return readBmpFile(path);
            } catch (const BmpError& e) {
                throw PictureError(e.what());
            }
        }
    }
    // This is reached only for a non-BMP file. readPictureRows opens the file a second time.
    BitmapSink sink;
    readPictureRows(path, sink);
    return sink.take();
}

Bitmap readInkMask(const std::filesystem::path& path, std::uint8_t threshold) {
    InkMaskSink sink(threshold);
    readPictureRows(path, sink);
    return sink.take();
}

PictureShades readPictureShades(const std::filesystem::path& path) {
    ShadeSink sink;
    readPictureRows(path, sink);
    return sink.take();
}

}  // namespace velund
