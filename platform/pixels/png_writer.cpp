#include "platform/pixels/png_writer.h"

#include <png.h>
#include <zlib.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/pixels/palette_runs.h"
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

using Entry = PaletteEntry;

Entry entryOf(Color c, std::uint8_t alpha) {
    return paletteEntryOf(c, alpha);
}

struct PngWriteStruct {
    png_structp png = nullptr;
    png_infop info = nullptr;
    PngWriteStruct() {
        png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, raiseError, ignoreWarning);
        if (png) info = png_create_info_struct(png);
        if (!png || !info) {
            png_destroy_write_struct(&png, &info);
            throw PngError("PNG encoder unavailable");
        }
    }
    ~PngWriteStruct() { png_destroy_write_struct(&png, &info); }
    PngWriteStruct(const PngWriteStruct&) = delete;
    PngWriteStruct& operator=(const PngWriteStruct&) = delete;
};

// Packs one palette index a pixel into a row at Depth bits a pixel (1, 2 or
// 4), leftmost pixel in the high bits.
template <int Depth>
void packAt(const std::vector<png_byte>& indexes, std::vector<png_byte>& row) {
    constexpr std::size_t kPerByte = 8 / Depth;
    const std::size_t n = indexes.size(), full = n / kPerByte;
    const png_byte* in = indexes.data();
    for (std::size_t byte = 0; byte < full; ++byte, in += kPerByte) {
        unsigned packed = 0;
        for (std::size_t k = 0; k < kPerByte; ++k)
            packed = (packed << Depth) | in[k];
        row[byte] = static_cast<png_byte>(packed);
    }
    if (full * kPerByte < n) {
        unsigned packed = 0;
        for (std::size_t k = 0; k < kPerByte; ++k)
            packed = (packed << Depth) | (full * kPerByte + k < n ? in[k] : 0u);
        row[full] = static_cast<png_byte>(packed);
    }
}

// Packs the palette indexes of one opaque row of `w` pixels at Depth bits a
// pixel, as packAt does. The pixels of a byte that all have the colour
// before them (most of a seal: long runs of paper or ink) cost one
// comparison each and no lookup.
template <int Depth, class IndexOf>
void packOpaqueRowAt(const Color* src, int w, png_byte* row, IndexOf indexOf) {
    constexpr int kPerByte = 8 / Depth;
    // The byte of kPerByte pixels of one index.
    constexpr unsigned kRepeat = 0xFFu / ((1u << Depth) - 1);
    Color lastColor = src[0];
    unsigned lastIndex = indexOf(lastColor);
    unsigned repeated = lastIndex * kRepeat;
    // The indexes of n pixels from px, packed into the low bits; a colour
    // like the one before costs no lookup.
    auto pack = [&](const Color* px, int n) {
        unsigned packed = 0;
        for (int k = 0; k < n; ++k) {
            if (px[k] != lastColor) {
                lastColor = px[k];
                lastIndex = indexOf(lastColor);
            }
            packed = (packed << Depth) | lastIndex;
        }
        return packed;
    };
    const int full = w / kPerByte;
    for (int byte = 0; byte < full; ++byte) {
        const Color* px = src + static_cast<std::size_t>(byte) * kPerByte;
        Color differs = 0;
        for (int k = 0; k < kPerByte; ++k)
            differs |= px[k] ^ lastColor;
        if (differs == 0) {
            row[byte] = static_cast<png_byte>(repeated);
            continue;
        }
        const unsigned packed = pack(px, kPerByte);
        repeated = lastIndex * kRepeat;
        row[byte] = static_cast<png_byte>(packed);
    }
    const int rest = w - full * kPerByte;
    if (rest > 0) {
        const unsigned packed = pack(src + static_cast<std::size_t>(full) * kPerByte, rest);
        row[full] = static_cast<png_byte>(packed << (Depth * (kPerByte - rest)));
    }
}

template <class IndexOf>
void packOpaqueRow(const Color* src, int w, int depth, png_byte* row, IndexOf indexOf) {
    switch (depth) {
        case 1:
            return packOpaqueRowAt<1>(src, w, row, indexOf);
        case 2:
            return packOpaqueRowAt<2>(src, w, row, indexOf);
        case 4:
            return packOpaqueRowAt<4>(src, w, row, indexOf);
        default:
            return packOpaqueRowAt<8>(src, w, row, indexOf);
    }
}

// Packs one palette index a pixel into a row at 1, 2, 4 or 8 bits a pixel.
void packIndexes(const std::vector<png_byte>& indexes, int depth, std::vector<png_byte>& row) {
    switch (depth) {
        case 1:
            return packAt<1>(indexes, row);
        case 2:
            return packAt<2>(indexes, row);
        case 4:
            return packAt<4>(indexes, row);
        default:
            std::copy(indexes.begin(), indexes.end(), row.begin());
    }
}

// Adds the entries of the picture to `palette` pixel by pixel; false once a
// 257th turns up.
bool learnPalette(const Bitmap& bitmap, std::span<const std::uint8_t> alpha,
                  PaletteTable& palette) {
    const std::span<const Color> pixels = bitmap.pixels();
    if (!alpha.empty()) {
        Entry last = entryOf(pixels[0], alpha[0]);
        if (!palette.add(last)) return false;
        for (std::size_t i = 1; i < pixels.size(); ++i) {
            const Entry e = entryOf(pixels[i], alpha[i]);
            if (e != last) {
                if (!palette.add(e)) return false;
                last = e;
            }
        }
        return true;
    }
    // Opaque: compare the colours as they are, stopping only where one
    // changes. Blocks of one colour are passed over whole.
    constexpr std::size_t kBlock = 16;
    const Color* p = pixels.data();
    const std::size_t n = pixels.size();
    Color lastColor = p[0];
    if (!palette.add(entryOf(lastColor, 255))) return false;
    for (std::size_t i = 1; i < n; ++i) {
        while (i + kBlock <= n) {
            Color differs = 0;
            for (std::size_t k = 0; k < kBlock; ++k)
                differs |= p[i + k] ^ lastColor;
            if (differs != 0) break;
            i += kBlock;
        }
        if (i == n) break;
        if (p[i] == lastColor) continue;
        lastColor = p[i];
        if (!palette.add(entryOf(lastColor, 255))) return false;
    }
    return true;
}

}  // namespace

std::vector<std::uint8_t> paperTransparency(const Bitmap& bitmap, double inkOpacity) {
    const auto ink = static_cast<std::uint8_t>(std::lround(255 * std::clamp(inkOpacity, 0.0, 1.0)));
    std::vector<std::uint8_t> alpha(bitmap.pixels().size());
    std::transform(bitmap.pixels().begin(), bitmap.pixels().end(), alpha.begin(),
                   [ink](Color c) { return isPaper(c) ? 0 : ink; });
    return alpha;
}

std::vector<std::uint8_t> encodePng(const Bitmap& bitmap, const PngOptions& options) {
    if (bitmap.empty()) throw PngError("Cannot write an empty picture as PNG");
    const std::span<const std::uint8_t> alpha = options.alpha;
    const bool hasAlpha = !alpha.empty();
    if (hasAlpha && alpha.size() != bitmap.pixels().size())
        throw PngError("PNG encoding failed: the alpha plane does not fit the picture");
    const int w = bitmap.width(), h = bitmap.height();

    // The entries: as runs in one pass where the picture is long runs of few
    // colours (a seal), else counted pixel by pixel.
    const PaletteRuns runs = PaletteRuns::scan(bitmap, alpha);
    const bool byRuns = runs.outcome() == PaletteRuns::Outcome::Runs;
    PaletteTable palette;  // pixel by pixel
    bool indexed = runs.outcome() != PaletteRuns::Outcome::TooManyColours;
    if (indexed && !byRuns) indexed = learnPalette(bitmap, alpha, palette);
    const std::vector<Entry>& entries = byRuns ? runs.entries() : palette.entries();

    // The palette with the translucent entries first; indexOf maps an
    // entry's number (its place in order of first appearance) to its index.
    std::vector<Entry> order;
    std::vector<png_byte> indexOf(PaletteTable::kMaxEntries);
    int depth = 8;
    if (indexed) {
        std::vector<std::size_t> numbers(entries.size());
        for (std::size_t i = 0; i < numbers.size(); ++i)
            numbers[i] = i;
        std::stable_partition(numbers.begin(), numbers.end(),
                              [&](std::size_t n) { return (entries[n] >> 24) != 255; });
        for (std::size_t i = 0; i < numbers.size(); ++i) {
            order.push_back(entries[numbers[i]]);
            indexOf[numbers[i]] = static_cast<png_byte>(i);
        }
        depth = order.size() <= 2 ? 1 : order.size() <= 4 ? 2 : order.size() <= 16 ? 4 : 8;
    }

    std::vector<std::uint8_t> out;
    PngWriteStruct s;
    png_set_write_fn(s.png, &out, appendData, flushNothing);
    const int colorType = indexed    ? PNG_COLOR_TYPE_PALETTE
                          : hasAlpha ? PNG_COLOR_TYPE_RGB_ALPHA
                                     : PNG_COLOR_TYPE_RGB;
    png_set_IHDR(s.png, s.info, static_cast<png_uint_32>(w), static_cast<png_uint_32>(h), depth,
                 colorType, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    if (indexed) {
        std::vector<png_color> colors;
        std::vector<png_byte> trans;
        for (Entry e : order) {
            colors.push_back({static_cast<png_byte>(redOf(e)), static_cast<png_byte>(greenOf(e)),
                              static_cast<png_byte>(blueOf(e))});
            if ((e >> 24) != 255) trans.push_back(static_cast<png_byte>(e >> 24));
        }
        png_set_PLTE(s.png, s.info, colors.data(), static_cast<int>(colors.size()));
        if (!trans.empty())
            png_set_tRNS(s.png, s.info, trans.data(), static_cast<int>(trans.size()), nullptr);
        png_set_filter(s.png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    }
    if (options.pixelsPerMetre > 0) {
        const double ppm = std::min(std::round(options.pixelsPerMetre), 2147483647.0);
        png_set_pHYs(s.png, s.info, static_cast<png_uint_32>(ppm), static_cast<png_uint_32>(ppm),
                     PNG_RESOLUTION_METER);
    }
    png_set_compression_level(s.png, 6);
    // An indexed seal picture is long runs of one index: run-length matching
    // finds them at a fraction of the default strategy's cost.
    if (indexed) png_set_compression_strategy(s.png, Z_RLE);
#ifdef PNG_CHECK_FOR_INVALID_INDEX_SUPPORTED
    // Every index written is one of the palette's: libpng's check of each
    // row (which could only warn) is left out.
    png_set_check_for_invalid_index(s.png, 0);
#endif
    png_write_info(s.png, s.info);

    const int channels = hasAlpha ? 4 : 3;
    std::vector<png_byte> indexes(indexed && hasAlpha && !byRuns ? static_cast<std::size_t>(w) : 0);
    std::vector<png_byte> row(indexed ? (static_cast<std::size_t>(w) * depth + 7) / 8
                                      : static_cast<std::size_t>(w) * channels);
    for (int y = 0; y < h; ++y) {
        const Color* src = bitmap.row(y);
        const std::size_t base = static_cast<std::size_t>(y) * w;
        if (byRuns) {
            runs.pack(y, depth, indexOf, row.data());
        } else if (indexed && hasAlpha) {
            // Indexes first (runs of one entry look it up once), then packed
            // at the bit depth, leftmost pixel in the high bits.
            Entry lastEntry = entryOf(src[0], alpha[base]);
            png_byte lastIndex = indexOf[palette.numberOf(lastEntry)];
            for (int x = 0; x < w; ++x) {
                const Entry e = entryOf(src[x], alpha[base + x]);
                if (e != lastEntry) {
                    lastEntry = e;
                    lastIndex = indexOf[palette.numberOf(e)];
                }
                indexes[static_cast<std::size_t>(x)] = lastIndex;
            }
            packIndexes(indexes, depth, row);
        } else if (indexed) {
            packOpaqueRow(src, w, depth, row.data(),
                          [&](Color c) { return indexOf[palette.numberOf(entryOf(c, 255))]; });
        } else {
            for (int x = 0; x < w; ++x) {
                png_byte* p = &row[static_cast<std::size_t>(x) * channels];
                p[0] = static_cast<png_byte>(redOf(src[x]));
                p[1] = static_cast<png_byte>(greenOf(src[x]));
                p[2] = static_cast<png_byte>(blueOf(src[x]));
                if (hasAlpha) p[3] = alpha[base + x];
            }
        }
        png_write_row(s.png, row.data());
    }
    png_write_end(s.png, nullptr);
    return out;
}

void writePngFile(const Bitmap& bitmap, const std::filesystem::path& path,
                  const PngOptions& options) {
    writeFileAtomically(path, encodePng(bitmap, options));
}

}  // namespace velund
