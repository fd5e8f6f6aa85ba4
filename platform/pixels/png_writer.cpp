#include "platform/pixels/png_writer.h"

#include <png.h>

#include <algorithm>
#include <string>

#include "platform/system/atomic_file.h"

namespace velund {

namespace {

void appendData(png_structp png, png_bytep data, png_size_t length) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + length);
}

void flushNothing(png_structp) {}

[[noreturn]] void raiseError(png_structp, png_const_charp message) {
    throw PngError(std::string("PNG encoding failed: ") + message);
}

void ignoreWarning(png_structp, png_const_charp) {}

}  // namespace

std::vector<std::uint8_t> encodePng(const Bitmap& bitmap) {
    if (bitmap.empty()) throw PngError("Cannot write an empty picture as PNG");
    std::vector<std::uint8_t> out;
    png_structp png =
        png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, raiseError, ignoreWarning);
    if (!png) throw PngError("PNG encoder unavailable");
    png_infop info = png_create_info_struct(png);
    const bool mono = bitmap.isMono();
    const int w = bitmap.width();
    std::vector<png_byte> row(mono ? (static_cast<std::size_t>(w) + 7) / 8
                                   : static_cast<std::size_t>(w) * 3);
    try {
        if (!info) throw PngError("PNG encoder unavailable");
        png_set_write_fn(png, &out, appendData, flushNothing);
        png_set_IHDR(png, info, static_cast<png_uint_32>(w),
                     static_cast<png_uint_32>(bitmap.height()), mono ? 1 : 8,
                     mono ? PNG_COLOR_TYPE_GRAY : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                     PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        png_set_compression_level(png, 6);
        png_write_info(png, info);
        for (int y = 0; y < bitmap.height(); ++y) {
            const Color* src = bitmap.row(y);
            if (mono) {
                std::fill(row.begin(), row.end(), 0);
                for (int x = 0; x < w; ++x) {
                    if (src[x] != kBlack) row[x / 8] |= static_cast<png_byte>(0x80 >> (x % 8));
                }
            } else {
                for (int x = 0; x < w; ++x) {
                    row[3 * x] = static_cast<png_byte>(redOf(src[x]));
                    row[3 * x + 1] = static_cast<png_byte>(greenOf(src[x]));
                    row[3 * x + 2] = static_cast<png_byte>(blueOf(src[x]));
                }
            }
            png_write_row(png, row.data());
        }
        png_write_end(png, nullptr);
    } catch (...) {
        png_destroy_write_struct(&png, &info);
        throw;
    }
    png_destroy_write_struct(&png, &info);
    return out;
}

void writePngFile(const Bitmap& bitmap, const std::filesystem::path& path) {
    writeFileAtomically(path, encodePng(bitmap));
}

}  // namespace velund
