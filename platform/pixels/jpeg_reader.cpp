// JPEG files through libjpeg. libjpeg reports fatal errors through a callback
// that must not return, so errors leave the decoder by longjmp to one plain C
// style function whose frame holds no C++ objects; the picture is built in a
// caller's object reached through a pointer.
#include <csetjmp>
#include <cstdio>
// jpeglib.h needs FILE and size_t declared first.
#include <jerror.h>
#include <jpeglib.h>

#include <string>
#include <vector>

#include "platform/pixels/picture_decoders.h"
#include "platform/pixels/picture_file.h"
#include "platform/pixels/bmp.h"

namespace velund::picture_decoders {

namespace {

struct ErrorManager {
    jpeg_error_mgr pub;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

[[noreturn]] void errorExit(j_common_ptr cinfo) {
    auto* err = reinterpret_cast<ErrorManager*>(cinfo->err);
    (*cinfo->err->format_message)(cinfo, err->message);
    std::longjmp(err->jump, 1);
}

// Warnings are not printed. A file that ends early is refused: libjpeg would
// fill the missing rows with grey, which the conversion could take for ink.
void emitMessage(j_common_ptr cinfo, int level) {
    if (level < 0 && cinfo->err->msg_code == JWRN_JPEG_EOF) errorExit(cinfo);
}

struct Decoded {
    Bitmap bitmap;
    std::vector<JSAMPLE> row;
    bool tooLarge = false;
};

// Returns false with the message in err on failure. No C++ object lives in
// this frame, so the longjmp skips no destructor.
bool decodeInto(std::span<const std::uint8_t> file, Decoded* out, ErrorManager* err) {
    jpeg_decompress_struct cinfo;
    cinfo.err = jpeg_std_error(&err->pub);
    err->pub.error_exit = errorExit;
    err->pub.emit_message = emitMessage;
    if (setjmp(err->jump)) {
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    jpeg_create_decompress(&cinfo);
    jpeg_mem_src(&cinfo, file.data(), static_cast<unsigned long>(file.size()));
    jpeg_read_header(&cinfo, TRUE);
    if (cinfo.image_width == 0 || cinfo.image_height == 0 ||
        cinfo.image_width > static_cast<JDIMENSION>(kBmpMaxDimension) ||
        cinfo.image_height > static_cast<JDIMENSION>(kBmpMaxDimension)) {
        out->tooLarge = true;
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    cinfo.out_color_space = JCS_RGB;
    jpeg_start_decompress(&cinfo);
    const int w = static_cast<int>(cinfo.output_width);
    const int h = static_cast<int>(cinfo.output_height);
    out->bitmap = Bitmap(w, h, PixelFormat::Rgb32);
    out->row.resize(static_cast<std::size_t>(w) * 3);
    while (cinfo.output_scanline < cinfo.output_height) {
        const int y = static_cast<int>(cinfo.output_scanline);
        JSAMPROW rows[1] = {out->row.data()};
        jpeg_read_scanlines(&cinfo, rows, 1);
        Color* dst = out->bitmap.row(y);
        const JSAMPLE* p = out->row.data();
        for (int x = 0; x < w; ++x, p += 3)
            dst[x] = rgb(p[0], p[1], p[2]);
    }
    jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
    return true;
}

}  // namespace

bool isJpeg(std::span<const std::uint8_t> file) {
    return file.size() >= 3 && file[0] == 0xFF && file[1] == 0xD8 && file[2] == 0xFF;
}

Bitmap decodeJpeg(std::span<const std::uint8_t> file) {
    Decoded decoded;
    ErrorManager err{};
    if (!decodeInto(file, &decoded, &err)) {
        if (decoded.tooLarge) throw PictureError("JPEG picture dimensions out of range");
        throw PictureError(std::string("Cannot read JPEG picture: ") + err.message);
    }
    return std::move(decoded.bitmap);
}

}  // namespace velund::picture_decoders
