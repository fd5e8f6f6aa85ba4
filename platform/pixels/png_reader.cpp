// PNG files through libpng, row by row: expanded to 8-bit RGBA and laid on
// white paper, each row handed to the sink as it is decoded (an interlaced
// file, whose rows come in seven passes, through a buffer of the whole
// picture: each pixel's darkest channel, or each pixel for a sink that needs
// colour).
//
// Before anything is decoded, the header's size is held to the picture limits
// and the chunk list is walked: a file whose chunks do not reach IEND has
// ended early, and a file whose compressed image data could not inflate to
// even one bit a pixel (deflate expands at most 1032-fold) is refused as too
// short, without allocating for the pixels it claims.
#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "platform/pixels/picture_decoders.h"
#include "platform/pixels/picture_file.h"
#include "platform/pixels/picture_limits.h"
#include "platform/pixels/picture_rows.h"
#include "platform/system/run_budget.h"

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

// Everything the decoding frame needs lives here, outside the frame that
// calls setjmp, so a longjmp out of libpng skips no destructor.
struct PngRun {
    std::span<const std::uint8_t> file;
    std::size_t at = 0;  // read position
    RowSink* sink = nullptr;
    png_structp png = nullptr;
    png_infop info = nullptr;
    std::vector<png_byte> row;             // one row as libpng gives it, RGBA
    std::vector<Color> colors;             // the same row as colours on white
    std::vector<std::uint8_t> interlaced;  // darkest channel of each pixel
    std::vector<Color> interlacedColours;  // or each pixel, for a sink that needs colour
    char message[200] = {};
};

void readBytes(png_structp png, png_bytep out, png_size_t n) {
    auto* run = static_cast<PngRun*>(png_get_io_ptr(png));
    if (run->file.size() - run->at < n) png_error(png, "PNG picture is truncated");
    std::memcpy(out, run->file.data() + run->at, n);
    run->at += n;
}

void onError(png_structp png, png_const_charp message) {
    auto* run = static_cast<PngRun*>(png_get_error_ptr(png));
    std::snprintf(run->message, sizeof run->message, "%s", message);
    png_longjmp(png, 1);
}

void onWarning(png_structp, png_const_charp) {}

// An RGBA row laid on white paper.
void onWhite(const png_byte* p, int width, Color* out) {
    for (int x = 0; x < width; ++x, p += 4) {
        const unsigned a = p[3], paper = 255 * (255 - a);
        out[x] = rgb((p[0] * a + paper + 127) / 255, (p[1] * a + paper + 127) / 255,
                     (p[2] * a + paper + 127) / 255);
    }
}

// Decodes the rows of run->file into run->sink; false with run->message on
// an error from libpng. No C++ object lives in this frame.
bool decodeRowsInto(PngRun* run, int width, int height) {
    if (setjmp(png_jmpbuf(run->png))) return false;
    png_set_expand(run->png);
    png_set_strip_16(run->png);
    png_set_gray_to_rgb(run->png);
    png_set_add_alpha(run->png, 0xFF, PNG_FILLER_AFTER);
    const bool interlaced = png_get_interlace_type(run->png, run->info) != PNG_INTERLACE_NONE;
    png_read_update_info(run->png, run->info);
    if (!interlaced) {
        for (int y = 0; y < height; ++y) {
            png_read_row(run->png, run->row.data(), nullptr);
            onWhite(run->row.data(), width, run->colors.data());
            run->sink->row(y, run->colors.data());
        }
        return true;
    }
    // Interlaced rows arrive in seven passes over the picture: each pixel's
    // darkest channel is kept (a quarter of a bitmap), then the rows go out
    // as greys of it, which is all the ink conversion reads.
    for (int pass = 0; pass < 7; ++pass) {
        const png_uint_32 cols = PNG_PASS_COLS(static_cast<png_uint_32>(width), pass);
        const png_uint_32 rows = PNG_PASS_ROWS(static_cast<png_uint_32>(height), pass);
        if (cols == 0) continue;
        for (png_uint_32 r = 0; r < rows; ++r) {
            png_read_row(run->png, run->row.data(), nullptr);
            onWhite(run->row.data(), static_cast<int>(cols), run->colors.data());
            const std::size_t y = PNG_ROW_FROM_PASS_ROW(r, pass);
            for (png_uint_32 c = 0; c < cols; ++c) {
                const std::size_t at =
                    y * static_cast<std::size_t>(width) + PNG_COL_FROM_PASS_COL(c, pass);
                if (run->interlacedColours.empty()) {
                    run->interlaced[at] = darkestChannel(run->colors[c]);
                } else {
                    run->interlacedColours[at] = run->colors[c];
                }
            }
        }
    }
    for (int y = 0; y < height; ++y) {
        const std::size_t at = static_cast<std::size_t>(y) * width;
        if (!run->interlacedColours.empty()) {
            run->sink->row(y, run->interlacedColours.data() + at);
            continue;
        }
        const std::uint8_t* d = run->interlaced.data() + at;
        for (int x = 0; x < width; ++x)
            run->colors[x] = rgb(d[x], d[x], d[x]);
        run->sink->row(y, run->colors.data());
    }
    return true;
}

// Reads the header; false with run->message on an error.
bool readHeader(PngRun* run, png_uint_32* width, png_uint_32* height) {
    if (setjmp(png_jmpbuf(run->png))) return false;
    png_set_sig_bytes(run->png, 0);
    png_read_info(run->png, run->info);
    *width = png_get_image_width(run->png, run->info);
    *height = png_get_image_height(run->png, run->info);
    return true;
}

struct PngReadStruct {
    PngRun& run;
    ~PngReadStruct() { png_destroy_read_struct(&run.png, &run.info, nullptr); }
};

}  // namespace

bool isPng(std::span<const std::uint8_t> file) {
    static constexpr std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    return file.size() >= 8 && std::memcmp(file.data(), kSignature, 8) == 0;
}

void decodePngRows(std::span<const std::uint8_t> file, RowSink& sink) {
    PngRun run;
    run.file = file;
    run.sink = &sink;
    run.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &run, onError, onWarning);
    if (!run.png) throw std::bad_alloc();
    PngReadStruct owner{run};
    run.info = png_create_info_struct(run.png);
    if (!run.info) throw std::bad_alloc();
    png_set_read_fn(run.png, &run, readBytes);
    // libpng's own limits stay above the picture limits, which are checked
    // here with their own message.
    png_set_user_limits(run.png, 0x7FFFFFFF, 0x7FFFFFFF);
    png_uint_32 width = 0, height = 0;
    if (!readHeader(&run, &width, &height))
        throw PictureError(std::string("Cannot read PNG picture: ") + run.message);
    if (const std::string refused = pictureSizeError(width, height); !refused.empty())
        throw PictureError(refused);
    const ChunkList chunks = walkChunks(file);
    if (!chunks.reachesEnd) throw PictureError("PNG picture is truncated");
    const std::uint64_t leastBytes = (static_cast<std::uint64_t>(width) * height + 7) / 8;
    if (chunks.idatBytes * kMaxInflateRatio < leastBytes) {
        throw PictureError("PNG picture data too short for " + std::to_string(width) + " x " +
                           std::to_string(height) + " pixels");
    }
    chargePixels(static_cast<std::uint64_t>(width) * height);
    const int w = static_cast<int>(width), h = static_cast<int>(height);
    run.row.resize(static_cast<std::size_t>(w) * 4);
    run.colors.resize(static_cast<std::size_t>(w));
    if (png_get_interlace_type(run.png, run.info) != PNG_INTERLACE_NONE) {
        if (sink.needsColour()) {
            run.interlacedColours.resize(static_cast<std::size_t>(w) * h);
        } else {
            run.interlaced.resize(static_cast<std::size_t>(w) * h);
        }
    }
    sink.begin(w, h);
    if (!decodeRowsInto(&run, w, h))
        throw PictureError(std::string("Cannot read PNG picture: ") + run.message);
}

Bitmap decodePng(std::span<const std::uint8_t> file) {
    BitmapSink sink;
    decodePngRows(file, sink);
    return sink.take();
}

}  // namespace velund::picture_decoders
