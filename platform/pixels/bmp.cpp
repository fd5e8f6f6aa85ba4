#include "platform/pixels/bmp.h"

#include <algorithm>
#include <array>
#include <bit>
#include <unordered_map>
#include <unordered_set>

#include <unistd.h>

#include <cerrno>

#include "platform/system/atomic_file.h"
#include "platform/system/file_io.h"
#include "platform/system/run_budget.h"

namespace velund {

namespace {

constexpr std::size_t kFileHeaderSize = 14;
constexpr std::size_t kCoreHeaderSize = 12;
constexpr std::size_t kInfoHeaderSize = 40;
constexpr std::size_t kV5HeaderSize = 124;

constexpr std::uint32_t kBiRgb = 0;
constexpr std::uint32_t kBiBitfields = 3;
constexpr std::uint32_t kBiAlphaBitfields = 6;

// Resolution written into new files: 96 dpi.

// The most a file can hold before its pixel rows: file header, the largest
// info header, and a full 256-entry colour table. (The masks that may follow
// a 40-byte header are shorter than the V5 header's extra fields.)
constexpr std::size_t kMaxHeadBytes = kFileHeaderSize + kV5HeaderSize + 256 * 4;

[[noreturn]] void fail(const char* message) {
    throw BmpError(message);
}
[[noreturn]] void truncated() {
    fail("BMP file is truncated");
}

std::uint16_t get16(std::span<const std::uint8_t> b, std::size_t at) {
    return static_cast<std::uint16_t>(b[at] | (b[at + 1] << 8));
}
std::uint32_t get32(std::span<const std::uint8_t> b, std::size_t at) {
    return static_cast<std::uint32_t>(b[at]) | (static_cast<std::uint32_t>(b[at + 1]) << 8) |
           (static_cast<std::uint32_t>(b[at + 2]) << 16) |
           (static_cast<std::uint32_t>(b[at + 3]) << 24);
}
std::int32_t getSigned32(std::span<const std::uint8_t> b, std::size_t at) {
    return static_cast<std::int32_t>(get32(b, at));  // two's complement since C++20
}

// One colour channel of a 16- or 32-bit pixel, given by its mask.
class Channel {
  public:
    Channel() = default;
    explicit Channel(std::uint32_t mask) : mask_(mask) {
        if (mask == 0) return;
        shift_ = std::countr_zero(mask);
        bits_ = std::popcount(mask);
        // Narrow channels widen by repeating their bits: 5-bit c gives
        // (c << 3) | (c >> 2), 6-bit c gives (c << 2) | (c >> 4).
        if (bits_ < 8) {
            for (unsigned v = 0; v < (1u << bits_); ++v) {
                unsigned wide = 0;
                int have = 0;
                while (have < 8) {
                    wide = (wide << bits_) | v;
                    have += bits_;
                }
                widen_[v] = static_cast<std::uint8_t>(wide >> (have - 8));
            }
        }
    }

    // A mask is usable when its bits are one run inside the pixel.
    static bool valid(std::uint32_t mask, int bitsPerPixel) {
        if (mask == 0) return true;
        if (bitsPerPixel < 32 && (mask >> bitsPerPixel) != 0) return false;
        const std::uint32_t run = mask >> std::countr_zero(mask);
        return (run & (run + 1)) == 0;
    }

    int value(std::uint32_t pixel) const {
        if (bits_ == 0) return 0;
        const std::uint32_t v = (pixel & mask_) >> shift_;
        return bits_ >= 8 ? static_cast<int>(v >> (bits_ - 8)) : widen_[v];
    }

  private:
    std::uint32_t mask_ = 0;
    int shift_ = 0;
    int bits_ = 0;
    std::array<std::uint8_t, 256> widen_{};
};

// Everything about a file that comes before its pixel rows, checked.
struct Layout {
    int width = 0;
    int height = 0;
    bool topDown = false;
    int bitsPerPixel = 0;
    bool defaultMasks = true;          // 16 bits 5-5-5, 32 bits 8-8-8
    std::array<Channel, 3> channels;   // red, green, blue when !defaultMasks
    std::array<Color, 256> palette{};  // entries past the table stay black
    std::size_t paletteSize = 0;       // entries the file's table holds
    bool blackAndWhite = false;        // 1 bit, the table is black and white
    std::uint64_t pixelOffset = 0;
    std::uint64_t stride = 0;    // bytes per row with padding
    std::uint64_t rowBytes = 0;  // bytes per row that hold pixels
    std::uint64_t dataEnd = 0;   // end of the last row's pixels
};

// Reads the headers and the colour table from `head`, the first bytes of a
// file of `fileSize` bytes; `head` holds the whole file or at least
// kMaxHeadBytes of it.
Layout parseLayout(std::span<const std::uint8_t> head, std::uint64_t fileSize) {
    if (head.size() < 2 || head[0] != 'B' || head[1] != 'M') fail("Not a BMP file");
    if (head.size() < kFileHeaderSize + 4) truncated();
    const std::uint64_t pixelOffset = get32(head, 10);
    const std::size_t headerSize = get32(head, kFileHeaderSize);
    const bool core = headerSize == kCoreHeaderSize;
    if (!core && headerSize != kInfoHeaderSize && headerSize != 52 && headerSize != 56 &&
        headerSize != 108 && headerSize != kV5HeaderSize) {
        fail("Unsupported BMP header");
    }
    const std::size_t h = kFileHeaderSize;  // start of the info header
    if (head.size() < h + headerSize) truncated();

    Layout l;
    std::int64_t width, height;
    int planes;
    std::uint32_t compression = kBiRgb;
    std::uint32_t colorsUsed = 0;
    if (core) {
        width = get16(head, h + 4);
        height = get16(head, h + 6);
        planes = get16(head, h + 8);
        l.bitsPerPixel = get16(head, h + 10);
    } else {
        width = getSigned32(head, h + 4);
        height = getSigned32(head, h + 8);
        planes = get16(head, h + 12);
        l.bitsPerPixel = get16(head, h + 14);
        compression = get32(head, h + 16);
        colorsUsed = get32(head, h + 32);
    }
    if (planes != 1) fail("Invalid BMP header");

    const int bpp = l.bitsPerPixel;
    const bool paletted = bpp == 1 || bpp == 4 || bpp == 8;
    if (!paletted && bpp != 24 && (core || (bpp != 16 && bpp != 32))) {
        fail("Unsupported BMP bits per pixel");
    }
    const bool bitfields = compression == kBiBitfields || compression == kBiAlphaBitfields;
    if (compression != kBiRgb && !(bitfields && (bpp == 16 || bpp == 32))) {
        fail("Unsupported BMP compression");
    }

    if (width <= 0 || height == 0) fail("Invalid BMP dimensions");
    l.topDown = height < 0;
    if (height < 0) height = -height;  // 64-bit: fine for INT32_MIN
    if (width > kBmpMaxDimension || height > kBmpMaxDimension) fail("BMP dimensions too large");
    if (const std::string refused =
            pictureSizeError(static_cast<std::uint64_t>(width), static_cast<std::uint64_t>(height));
        !refused.empty()) {
        throw BmpError(refused);
    }
    l.width = static_cast<int>(width);
    l.height = static_cast<int>(height);

    // Colour masks: inside the header from V2 on, else right after it.
    std::size_t tableStart = h + headerSize;
    if (bitfields) {
        const std::size_t maskAt = h + kInfoHeaderSize;
        if (headerSize == kInfoHeaderSize) {
            tableStart += compression == kBiAlphaBitfields ? 16 : 12;
            if (head.size() < tableStart) truncated();
        }
        l.defaultMasks = false;
        for (int c = 0; c < 3; ++c) {
            const std::uint32_t mask = get32(head, maskAt + 4 * c);
            if (!Channel::valid(mask, bpp)) fail("Invalid BMP colour masks");
            l.channels[c] = Channel(mask);
        }
    }

    if (pixelOffset < tableStart) fail("Invalid BMP pixel data offset");
    if (paletted) {
        const std::size_t entrySize = core ? 3 : 4;
        const std::uint64_t full = 1u << bpp;
        if (colorsUsed > 256) fail("Invalid BMP colour table size");
        std::uint64_t count = colorsUsed == 0 ? full : std::min<std::uint64_t>(colorsUsed, full);
        // A table cut short by the pixel data is taken as far as it goes.
        count = std::min(count, (pixelOffset - tableStart) / entrySize);
        if (count == 0) fail("BMP colour table is missing");
        if (head.size() < tableStart + count * entrySize) truncated();
        for (std::size_t i = 0; i < count; ++i) {
            const std::size_t at = tableStart + i * entrySize;
            l.palette[i] = rgb(head[at + 2], head[at + 1], head[at]);
        }
        l.paletteSize = count;
        l.blackAndWhite = bpp == 1 && count == 2 &&
                          ((l.palette[0] == kBlack && l.palette[1] == kWhite) ||
                           (l.palette[0] == kWhite && l.palette[1] == kBlack));
    }

    l.pixelOffset = pixelOffset;
    const std::uint64_t bits = static_cast<std::uint64_t>(l.width) * bpp;
    l.rowBytes = (bits + 7) / 8;
    l.stride = (bits + 31) / 32 * 4;
    l.dataEnd = pixelOffset + l.stride * (l.height - 1) + l.rowBytes;
    if (pixelOffset >= fileSize) fail("Invalid BMP pixel data offset");
    if (l.dataEnd > fileSize) truncated();
    return l;
}

PixelFormat formatOf(const Layout& l) {
    if (l.blackAndWhite) return PixelFormat::Mono1;
    switch (l.bitsPerPixel) {
        case 4:
            return PixelFormat::Indexed4;
        case 8:
            return PixelFormat::Indexed8;
        case 16:
            return PixelFormat::Rgb16;
        case 24:
            return PixelFormat::Rgb24;
        default:
            return PixelFormat::Rgb32;
    }
}

void decodeRow(const Layout& l, const std::uint8_t* src, Color* dst) {
    const int w = l.width;
    switch (l.bitsPerPixel) {
        case 1:
            for (int x = 0; x < w; ++x)
                dst[x] = l.palette[(src[x >> 3] >> (7 - (x & 7))) & 1];
            break;
        case 4:
            for (int x = 0; x < w; ++x) {
                const std::uint8_t b = src[x >> 1];
                dst[x] = l.palette[(x & 1) ? (b & 0x0F) : (b >> 4)];
            }
            break;
        case 8:
            for (int x = 0; x < w; ++x)
                dst[x] = l.palette[src[x]];
            break;
        case 16:
            for (int x = 0; x < w; ++x) {
                const std::uint32_t p = src[2 * x] | (src[2 * x + 1] << 8);
                if (l.defaultMasks) {
                    const auto widen = [](std::uint32_t c) { return (c << 3) | (c >> 2); };
                    dst[x] = rgb(widen((p >> 10) & 31), widen((p >> 5) & 31), widen(p & 31));
                } else {
                    dst[x] =
                        rgb(l.channels[0].value(p), l.channels[1].value(p), l.channels[2].value(p));
                }
            }
            break;
        case 24:
            for (int x = 0; x < w; ++x)
                dst[x] = rgb(src[3 * x + 2], src[3 * x + 1], src[3 * x]);
            break;
        case 32:
            for (int x = 0; x < w; ++x) {
                const std::uint8_t* s = src + 4 * x;
                if (l.defaultMasks) {
                    dst[x] = rgb(s[2], s[1], s[0]);
                } else {
                    const std::uint32_t p = s[0] | (s[1] << 8) | (s[2] << 16) |
                                            (static_cast<std::uint32_t>(s[3]) << 24);
                    dst[x] =
                        rgb(l.channels[0].value(p), l.channels[1].value(p), l.channels[2].value(p));
                }
            }
            break;
    }
}

// `file` holds at least l.dataEnd bytes.
void decodeRows(std::span<const std::uint8_t> file, const Layout& l, RowSink& sink) {
    chargePixels(static_cast<std::uint64_t>(l.width) * l.height);
    sink.begin(l.width, l.height);
    std::vector<Color> row(static_cast<std::size_t>(l.width));
    for (int r = 0; r < l.height; ++r) {
        const int y = l.topDown ? r : l.height - 1 - r;
        decodeRow(l, file.data() + l.pixelOffset + r * l.stride, row.data());
        sink.row(y, row.data());
    }
}

// An indexed picture keeps its colour table, so that it is written back as
// it was read.
Bitmap withPalette(Bitmap bitmap, const Layout& l) {
    if (bitmap.isIndexed())
        bitmap.setPalette(std::vector<Color>(l.palette.begin(), l.palette.begin() + l.paletteSize));
    return bitmap;
}

void put16(std::uint8_t* p, std::uint32_t v) {
    p[0] = static_cast<std::uint8_t>(v);
    p[1] = static_cast<std::uint8_t>(v >> 8);
}
void put32(std::uint8_t* p, std::uint32_t v) {
    put16(p, v);
    put16(p + 2, v >> 16);
}

int bitsFor(const Bitmap& bitmap, BmpDepth depth) {
    switch (depth) {
        case BmpDepth::Bits1:
            return 1;
        case BmpDepth::Bits16:
            return 16;
        case BmpDepth::Bits24:
            return 24;
        case BmpDepth::Bits32:
            return 32;
        case BmpDepth::FromFormat:
            break;
    }
    return static_cast<int>(bitmap.format());
}

// The colour table of an indexed bitmap as written: its own, then the
// colours of its pixels that the table lacks (a pixel read past the end of
// a short table, one drawn in another colour) while the depth has room; a
// bitmap made without a table gets its colours in order of first
// appearance.
std::vector<Color> tableFor(const Bitmap& bitmap, int bpp) {
    const std::size_t most = std::size_t{1} << bpp;
    std::vector<Color> table = bitmap.palette();
    if (table.size() > most) table.resize(most);
    std::unordered_set<Color> seen(table.begin(), table.end());
    for (const Color c : bitmap.pixels()) {
        if (table.size() == most) break;
        if (seen.insert(c).second) table.push_back(c);
    }
    return table;
}

// Pixel colours to indexes of a table: the first entry of the colour, else
// the nearest entry (as the platform draws on a paletted bitmap).
class TableIndex {
  public:
    explicit TableIndex(const std::vector<Color>& table) : table_(table) {
        for (std::size_t i = table.size(); i-- > 0;)
            index_[table[i]] = static_cast<std::uint8_t>(i);
    }
    std::uint8_t operator()(Color c) {
        const auto found = index_.find(c);
        if (found != index_.end()) return found->second;
        std::size_t best = 0;
        long bestDistance = -1;
        for (std::size_t i = 0; i < table_.size(); ++i) {
            const long dr = static_cast<long>(redOf(c)) - redOf(table_[i]);
            const long dg = static_cast<long>(greenOf(c)) - greenOf(table_[i]);
            const long db = static_cast<long>(blueOf(c)) - blueOf(table_[i]);
            const long distance = dr * dr + dg * dg + db * db;
            if (bestDistance < 0 || distance < bestDistance) {
                best = i;
                bestDistance = distance;
            }
        }
        return index_[c] = static_cast<std::uint8_t>(best);
    }

  private:
    const std::vector<Color>& table_;
    std::unordered_map<Color, std::uint8_t> index_;
};

void encodeIndexedRow(const Color* src, int width, int bpp, TableIndex& index, std::uint8_t* dst) {
    for (int x = 0; x < width; ++x) {
        const std::uint8_t i = index(src[x]);
        if (bpp == 8)
            dst[x] = i;
        else
            dst[x >> 1] |= static_cast<std::uint8_t>((x & 1) ? i : i << 4);
    }
}

void encodeRow(const Color* src, int width, int bpp, std::uint8_t* dst) {
    switch (bpp) {
        case 1:
            // Eight pixels a byte; a mask's pixels are black or white already.
            for (int x = 0; x < width; x += 8) {
                const int n = std::min(8, width - x);
                unsigned bits = 0;
                for (int k = 0; k < n; ++k) {
                    const Color c = src[x + k] & 0xFFFFFF;
                    const bool white = c == kWhite || (c != kBlack && toMono(c) != kBlack);
                    bits |= static_cast<unsigned>(white) << (7 - k);
                }
                dst[x >> 3] = static_cast<std::uint8_t>(bits);
            }
            break;
        case 16:
            for (int x = 0; x < width; ++x) {
                const Color c = src[x];
                put16(dst + 2 * x,
                      ((redOf(c) >> 3) << 10) | ((greenOf(c) >> 3) << 5) | (blueOf(c) >> 3));
            }
            break;
        case 24:
        case 32: {
            const int step = bpp / 8;
            for (int x = 0; x < width; ++x) {
                std::uint8_t* d = dst + step * x;
                d[0] = static_cast<std::uint8_t>(blueOf(src[x]));
                d[1] = static_cast<std::uint8_t>(greenOf(src[x]));
                d[2] = static_cast<std::uint8_t>(redOf(src[x]));
            }
            break;
        }
    }
}

}  // namespace

Bitmap readBmp(std::span<const std::uint8_t> file) {
    const Layout layout = parseLayout(file, file.size());
    BitmapSink sink(formatOf(layout));
    decodeRows(file, layout, sink);
    return withPalette(sink.take(), layout);
}

void readBmpRows(std::span<const std::uint8_t> file, RowSink& sink) {
    decodeRows(file, parseLayout(file, file.size()), sink);
}

std::uint64_t bmpPixelCount(std::span<const std::uint8_t> file) {
    const Layout layout = parseLayout(file, file.size());
    return static_cast<std::uint64_t>(layout.width) * layout.height;
}

namespace {

// A BMP file with its headers read: the first bytes of the file and its layout.
struct OpenedBmp {
    RegularFile file;
    std::vector<std::uint8_t> head;
    Layout layout;
};

OpenedBmp openBmp(const std::filesystem::path& path) {
    OpenedBmp bmp{openRegularFile(path), {}, {}};
    // The headers tell how much more to read; a short file is refused before
    // its pixel rows are read.
    readUpTo(bmp.file.handle.get(), bmp.head, kMaxHeadBytes, path);
    // Fewer bytes than asked for means the file ended.
    const std::uint64_t known = bmp.head.size() < kMaxHeadBytes
                                    ? bmp.head.size()
                                    : std::max<std::uint64_t>(bmp.file.size, bmp.head.size());
    bmp.layout = parseLayout(bmp.head, known);
    return bmp;
}

// The rows are read a band of about a megabyte at a time, never the whole file.
void streamRows(OpenedBmp& bmp, const std::filesystem::path& path, RowSink& sink) {
    const Layout& l = bmp.layout;
    chargePixels(static_cast<std::uint64_t>(l.width) * l.height);
    const std::uint64_t bandRows = std::max<std::uint64_t>(1, (1u << 20) / l.stride);
    const int fd = bmp.file.handle.get();
    std::vector<std::uint8_t> band;
    std::vector<Color> row(static_cast<std::size_t>(l.width));
    sink.begin(l.width, l.height);
    for (int r = 0; r < l.height;) {
        const int rows = static_cast<int>(std::min<std::uint64_t>(bandRows, l.height - r));
        const std::uint64_t from = l.pixelOffset + static_cast<std::uint64_t>(r) * l.stride;
        const std::uint64_t bytes =
            r + rows == l.height ? l.dataEnd - from : static_cast<std::uint64_t>(rows) * l.stride;
        band.clear();
        band.reserve(bytes);
        // The head may already hold the first rows.
        if (from < bmp.head.size()) {
            const std::uint64_t have = std::min<std::uint64_t>(bmp.head.size() - from, bytes);
            band.insert(band.end(), bmp.head.begin() + static_cast<std::ptrdiff_t>(from),
                        bmp.head.begin() + static_cast<std::ptrdiff_t>(from + have));
        }
        if (band.size() < bytes) {
            if (::lseek(fd, static_cast<off_t>(from + band.size()), SEEK_SET) < 0)
                throw ioErrorFromErrno(errno, path);
            readUpTo(fd, band, bytes - band.size(), path);
            if (band.size() < bytes) truncated();
        }
        for (int i = 0; i < rows; ++i, ++r) {
            const int y = l.topDown ? r : l.height - 1 - r;
            decodeRow(l, band.data() + static_cast<std::uint64_t>(i) * l.stride, row.data());
            sink.row(y, row.data());
        }
    }
}

}  // namespace

void readBmpFileRows(const std::filesystem::path& path, RowSink& sink) {
    OpenedBmp bmp = openBmp(path);
    streamRows(bmp, path, sink);
}

Bitmap readBmpFile(const std::filesystem::path& path) {
    OpenedBmp bmp = openBmp(path);
    BitmapSink sink(formatOf(bmp.layout));
    streamRows(bmp, path, sink);
    return withPalette(sink.take(), bmp.layout);
}

std::vector<std::uint8_t> writeBmp(const Bitmap& bitmap, BmpDepth depth, int pixelsPerMetre) {
    if (bitmap.empty()) throw BmpError("Cannot write an empty bitmap as BMP");
    if (bitmap.width() > kBmpMaxDimension || bitmap.height() > kBmpMaxDimension) {
        throw BmpError("BMP dimensions too large");
    }
    const int bpp = bitsFor(bitmap, depth);
    const int width = bitmap.width(), height = bitmap.height();
    const std::size_t stride = (static_cast<std::size_t>(width) * bpp + 31) / 32 * 4;
    const bool indexed = bpp == 4 || bpp == 8;
    std::vector<Color> table;
    if (indexed) table = tableFor(bitmap, bpp);
    if (indexed && table.empty()) table.push_back(kWhite);
    const std::size_t tableSize = bpp == 1 ? 2 * 4 : table.size() * 4;
    const std::size_t pixelOffset = kFileHeaderSize + kInfoHeaderSize + tableSize;
    const std::size_t imageSize = stride * height;

    std::vector<std::uint8_t> out(pixelOffset + imageSize, 0);
    std::uint8_t* p = out.data();
    p[0] = 'B';
    p[1] = 'M';
    put32(p + 2, static_cast<std::uint32_t>(out.size()));
    put32(p + 10, static_cast<std::uint32_t>(pixelOffset));
    std::uint8_t* info = p + kFileHeaderSize;
    put32(info, kInfoHeaderSize);
    put32(info + 4, static_cast<std::uint32_t>(width));
    put32(info + 8, static_cast<std::uint32_t>(height));  // positive: bottom-up
    put16(info + 12, 1);
    put16(info + 14, static_cast<std::uint32_t>(bpp));
    put32(info + 16, kBiRgb);
    put32(info + 20, static_cast<std::uint32_t>(imageSize));
    const std::uint32_t ppm = static_cast<std::uint32_t>(std::max(pixelsPerMetre, 0));
    put32(info + 24, ppm);
    put32(info + 28, ppm);
    put32(info + 32, bpp == 1 ? 2 : static_cast<std::uint32_t>(table.size()));
    if (bpp == 1) put32(info + kInfoHeaderSize + 4, 0x00FFFFFF);  // entry 0 black, 1 white
    for (std::size_t i = 0; i < table.size(); ++i) {
        std::uint8_t* entry = info + kInfoHeaderSize + 4 * i;
        entry[0] = static_cast<std::uint8_t>(blueOf(table[i]));
        entry[1] = static_cast<std::uint8_t>(greenOf(table[i]));
        entry[2] = static_cast<std::uint8_t>(redOf(table[i]));
    }

    TableIndex index(table);
    for (int y = 0; y < height; ++y) {
        std::uint8_t* row = p + pixelOffset + static_cast<std::size_t>(height - 1 - y) * stride;
        if (indexed)
            encodeIndexedRow(bitmap.row(y), width, bpp, index, row);
        else
            encodeRow(bitmap.row(y), width, bpp, row);
    }
    return out;
}

void writeBmpFile(const std::filesystem::path& path, const Bitmap& bitmap, BmpDepth depth,
                  int pixelsPerMetre) {
    writeFileAtomically(path, writeBmp(bitmap, depth, pixelsPerMetre));
}

}  // namespace velund
