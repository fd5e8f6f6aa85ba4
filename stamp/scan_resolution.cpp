/*
 * Reads the resolution a PNG or JPEG page declares from its header alone, without decoding pixels.
 * declaredDpi picks the reader by document kind, and a PDF gets none. Each reader runs its library
 * over the bytes already in memory and sets a setjmp return point for the library's error exit, so
 * a damaged or truncated header yields nothing instead of aborting.
 */
#include "stamp/scan_resolution.h"

#include <png.h>

#include <cstdio>
#include <cstring>
// clang-format off
#include <jpeglib.h>
#include "platform/pixels/jpeg_errors.h"
// clang-format on

namespace velund {

namespace {

// Read cursor over the caller's string for readPngBytes; offset only grows, and the string must
// outlive the read.
struct PngSource {
    const std::string* bytes;
    std::size_t offset;
};

void readPngBytes(png_structp png, png_bytep out, png_size_t length) {
    auto* src = static_cast<PngSource*>(png_get_io_ptr(png));
    // A read past the end calls png_error, which longjmps back into pngDpi's setjmp, so a
    // truncated file gives nullopt.
    if (src->offset + length > src->bytes->size()) png_error(png, "file ends early");
    std::memcpy(out, src->bytes->data() + src->offset, length);
    src->offset += length;
}

std::optional<double> pngDpi(const std::string& bytes) {
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!png) return std::nullopt;
    png_infop info = png_create_info_struct(png);
    std::optional<double> dpi;
    PngSource src{&bytes, 0};
    // setjmp returns 0 on the first pass; after a png_error it returns nonzero, the reading is
    // skipped and dpi stays empty.
    if (info && setjmp(png_jmpbuf(png)) == 0) {
        png_set_read_fn(png, &src, readPngBytes);
        png_read_info(png, info);
        png_uint_32 x = 0, y = 0;
        int unit = 0;
        // pHYs is pixels per metre and only x is used: 11811 × 0.0254 gives about 300 dpi; an
        // unknown unit or x = 0 declares none.
        if (png_get_pHYs(png, info, &x, &y, &unit) && unit == PNG_RESOLUTION_METER && x > 0)
            dpi = x * 0.0254;
    }
    // Runs on both the normal and the error path; info is null only if its creation failed.
    png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
    return dpi;
}

std::optional<double> jpegDpi(const std::string& bytes) {
    jpeg_decompress_struct cinfo{};
    jpeg_errors::ErrorManager err{};
    cinfo.err = jpeg_std_error(&err.pub);
    err.pub.error_exit = jpeg_errors::errorExit;
    std::optional<double> dpi;
    if (setjmp(err.jump) == 0) {
        jpeg_create_decompress(&cinfo);
        jpeg_mem_src(&cinfo, reinterpret_cast<const unsigned char*>(bytes.data()),
                     static_cast<unsigned long>(bytes.size()));
        jpeg_read_header(&cinfo, TRUE);
        // Unit 1 is dots per inch, unit 2 per centimetre (118 × 2.54 gives 299.72 dpi); unit 0
        // falls through and declares none.
        if (cinfo.saw_JFIF_marker && cinfo.X_density > 0) {
            if (cinfo.density_unit == 1)
                dpi = cinfo.X_density;
            else if (cinfo.density_unit == 2)
                dpi = cinfo.X_density * 2.54;
        }
    }
    // Reached also after an error jump, so the decompressor is released either way.
    jpeg_destroy_decompress(&cinfo);
    return dpi;
}

}  // namespace

std::optional<double> declaredDpi(const DocumentFile& page) {
    switch (page.kind) {
        case DocumentKind::Png:
            return pngDpi(page.bytes);
        case DocumentKind::Jpeg:
            return jpegDpi(page.bytes);
        case DocumentKind::Pdf:
            break;
    }
    return std::nullopt;
}

}  // namespace velund
