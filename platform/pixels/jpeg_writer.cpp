// libjpeg reports fatal errors through a callback that must not return: it
// leaves by longjmp to the one function below, whose frame holds no C++
// object that needs destroying (the output and the row are reached through
// pointers made before setjmp).
#include "platform/pixels/jpeg_writer.h"

#include <csetjmp>
#include <cstdio>
// jpeglib.h needs FILE and size_t declared first.
#include <jpeglib.h>

#include "platform/pixels/jpeg_errors.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "platform/system/atomic_file.h"

namespace velund {

namespace {

constexpr int kMaxJpegSide = 65500;

using jpeg_errors::errorExit;
using jpeg_errors::ErrorManager;

void noMessages(j_common_ptr, int) {}

// Encodes into a malloc'ed buffer; false with the message on failure.
bool encode(const Bitmap& bitmap, double pixelsPerMetre, unsigned char** data, unsigned long* size,
            unsigned char* row, ErrorManager* err) {
    jpeg_compress_struct cinfo;
    cinfo.err = jpeg_std_error(&err->pub);
    err->pub.error_exit = errorExit;
    err->pub.emit_message = noMessages;
    if (setjmp(err->jump)) {
        jpeg_destroy_compress(&cinfo);
        return false;
    }
    jpeg_create_compress(&cinfo);
    jpeg_mem_dest(&cinfo, data, size);
    cinfo.image_width = static_cast<JDIMENSION>(bitmap.width());
    cinfo.image_height = static_cast<JDIMENSION>(bitmap.height());
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, kJpegQuality, TRUE);
    for (int i = 0; i < cinfo.num_components; ++i) {
        cinfo.comp_info[i].h_samp_factor = 1;
        cinfo.comp_info[i].v_samp_factor = 1;
    }
    if (pixelsPerMetre > 0) {
        // Dots per inch: finer steps than dots per centimetre.
        const double perInch = std::min(std::round(pixelsPerMetre * 0.0254), 65535.0);
        cinfo.density_unit = 1;
        cinfo.X_density = static_cast<UINT16>(perInch);
        cinfo.Y_density = static_cast<UINT16>(perInch);
    }
    jpeg_start_compress(&cinfo, TRUE);
    const int w = bitmap.width();
    while (cinfo.next_scanline < cinfo.image_height) {
        const Color* src = bitmap.row(static_cast<int>(cinfo.next_scanline));
        for (int x = 0; x < w; ++x) {
            row[3 * x] = static_cast<unsigned char>(redOf(src[x]));
            row[3 * x + 1] = static_cast<unsigned char>(greenOf(src[x]));
            row[3 * x + 2] = static_cast<unsigned char>(blueOf(src[x]));
        }
        JSAMPROW rows[1] = {row};
        jpeg_write_scanlines(&cinfo, rows, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    return true;
}

}  // namespace

std::vector<std::uint8_t> encodeJpeg(const Bitmap& bitmap, double pixelsPerMetre) {
    if (bitmap.empty()) throw JpegError("Cannot write an empty picture as JPEG");
    if (bitmap.width() > kMaxJpegSide || bitmap.height() > kMaxJpegSide)
        throw JpegError("JPEG dimensions too large");
    std::vector<unsigned char> row(static_cast<std::size_t>(bitmap.width()) * 3);
    ErrorManager err{};
    unsigned char* data = nullptr;
    unsigned long size = 0;
    const bool ok = encode(bitmap, pixelsPerMetre, &data, &size, row.data(), &err);
    std::vector<std::uint8_t> out;
    if (ok) out.assign(data, data + size);
    std::free(data);
    if (!ok) throw JpegError(std::string("JPEG encoding failed: ") + err.message);
    return out;
}

void writeJpegFile(const Bitmap& bitmap, const std::filesystem::path& path, double pixelsPerMetre) {
    writeFileAtomically(path, encodeJpeg(bitmap, pixelsPerMetre));
}

}  // namespace velund
