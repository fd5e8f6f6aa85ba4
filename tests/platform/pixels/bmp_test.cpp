#include "platform/pixels/bmp.h"

#include <gtest/gtest.h>
#include <algorithm>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "platform/system/temp_folder.h"

namespace velund {
namespace {

using Bytes = std::vector<std::uint8_t>;
using Rows = std::vector<std::vector<Color>>;  // top row first

void put16(Bytes& b, std::size_t at, std::uint32_t v) {
    b[at] = static_cast<std::uint8_t>(v);
    b[at + 1] = static_cast<std::uint8_t>(v >> 8);
}
void put32(Bytes& b, std::size_t at, std::uint32_t v) {
    put16(b, at, v);
    put16(b, at + 2, v >> 16);
}
std::uint32_t get32(const Bytes& b, std::size_t at) {
    return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) |
           (static_cast<std::uint32_t>(b[at + 3]) << 24);
}
std::uint16_t get16(const Bytes& b, std::size_t at) {
    return static_cast<std::uint16_t>(b[at] | (b[at + 1] << 8));
}

// Field offsets in a file with a BITMAPINFOHEADER or later.
constexpr std::size_t kOffBits = 10, kHeaderSize = 14, kWidth = 18, kHeight = 22, kPlanes = 26,
                      kBitCount = 28, kCompression = 30, kSizeImage = 34, kXPels = 38, kYPels = 42,
                      kClrUsed = 46, kInfoEnd = 54;

// Builds a BMP file field by field, so tests can describe both good files and
// broken ones.
struct BmpBuilder {
    std::uint32_t headerSize = 40;
    std::int32_t width = 1;
    std::int32_t height = 1;  // negative: rows are given top-down
    std::uint16_t bitsPerPixel = 24;
    std::uint32_t compression = 0;
    std::uint32_t colorsUsed = 0;
    std::vector<Color> palette = {};
    // Red, green, blue (and alpha): inside headers of 52 bytes or more, else
    // after the header.
    std::vector<std::uint32_t> masks = {};
    std::vector<Bytes> rows = {};  // in file order, without padding
    std::optional<std::uint32_t> pixelOffset = {};

    Bytes build() const {
        Bytes b(14 + headerSize, 0);
        b[0] = 'B';
        b[1] = 'M';
        put32(b, kHeaderSize, headerSize);
        if (headerSize == 12) {
            put16(b, 18, static_cast<std::uint32_t>(width));
            put16(b, 20, static_cast<std::uint32_t>(height));
            put16(b, 22, 1);
            put16(b, 24, bitsPerPixel);
        } else {
            put32(b, kWidth, static_cast<std::uint32_t>(width));
            put32(b, kHeight, static_cast<std::uint32_t>(height));
            put16(b, kPlanes, 1);
            put16(b, kBitCount, bitsPerPixel);
            put32(b, kCompression, compression);
            put32(b, kClrUsed, colorsUsed);
            for (std::size_t i = 0; i < masks.size(); ++i) {
                if (headerSize == 40) {
                    b.resize(b.size() + 4);
                    put32(b, b.size() - 4, masks[i]);
                } else if (kInfoEnd + 4 * i + 4 <= b.size()) {
                    put32(b, kInfoEnd + 4 * i, masks[i]);
                }
            }
        }
        for (Color c : palette) {
            b.push_back(static_cast<std::uint8_t>(blueOf(c)));
            b.push_back(static_cast<std::uint8_t>(greenOf(c)));
            b.push_back(static_cast<std::uint8_t>(redOf(c)));
            if (headerSize != 12) b.push_back(0);
        }
        const std::uint32_t offset = pixelOffset.value_or(static_cast<std::uint32_t>(b.size()));
        put32(b, kOffBits, offset);
        b.resize(std::max<std::size_t>(b.size(), offset));
        for (const Bytes& row : rows) {
            b.insert(b.end(), row.begin(), row.end());
            b.resize((b.size() - offset + 3) / 4 * 4 + offset);
        }
        put32(b, 2, static_cast<std::uint32_t>(b.size()));
        return b;
    }
};

// Packs palette indexes of `bits` bits, first pixel in the high bits.
Bytes packed(std::vector<int> indexes, int bits) {
    Bytes out((indexes.size() * bits + 7) / 8, 0);
    for (std::size_t i = 0; i < indexes.size(); ++i) {
        const std::size_t bit = i * bits;
        out[bit / 8] |= static_cast<std::uint8_t>(indexes[i] << (8 - bits - bit % 8));
    }
    return out;
}
Bytes words16(std::vector<std::uint16_t> values) {
    Bytes out;
    for (auto v : values)
        out.insert(out.end(), {std::uint8_t(v), std::uint8_t(v >> 8)});
    return out;
}
Bytes words32(std::vector<std::uint32_t> values) {
    Bytes out;
    for (auto v : values) {
        out.insert(out.end(), {std::uint8_t(v), std::uint8_t(v >> 8), std::uint8_t(v >> 16),
                               std::uint8_t(v >> 24)});
    }
    return out;
}
Bytes bgr(std::vector<Color> colors) {
    Bytes out;
    for (Color c : colors) {
        out.insert(out.end(),
                   {std::uint8_t(blueOf(c)), std::uint8_t(greenOf(c)), std::uint8_t(redOf(c))});
    }
    return out;
}

Rows rowsOf(const Bitmap& b) {
    Rows rows(b.height());
    for (int y = 0; y < b.height(); ++y)
        rows[y].assign(b.row(y), b.row(y) + b.width());
    return rows;
}

// The colour a 16-bit file keeps: 5 bits per channel, widened again.
Color quantised16(Color c) {
    const auto q = [](int v) { return ((v >> 3) << 3) | (v >> 5); };
    return rgb(q(redOf(c)), q(greenOf(c)), q(blueOf(c)));
}

constexpr Color kRed = rgb(255, 0, 0), kGreen = rgb(0, 255, 0), kBlue = rgb(0, 0, 255);

// ---------------------------------------------------------------- reading

struct ReadCase {
    const char* name;
    BmpBuilder file;
    PixelFormat format;
    Rows expected;
};

TEST(BmpRead, EveryFormat) {
    // 3 × 2 pictures: odd widths leave partial bytes and row padding.
    const ReadCase cases[] = {
        {"1 bit black/white",
         {.width = 3,
          .height = 2,
          .bitsPerPixel = 1,
          .palette = {kBlack, kWhite},
          .rows = {packed({1, 1, 0}, 1), packed({0, 1, 0}, 1)}},
         PixelFormat::Mono1,
         {{kBlack, kWhite, kBlack}, {kWhite, kWhite, kBlack}}},
        {"1 bit white/black",
         {.width = 3,
          .height = 2,
          .bitsPerPixel = 1,
          .palette = {kWhite, kBlack},
          .rows = {packed({1, 1, 0}, 1), packed({0, 1, 0}, 1)}},
         PixelFormat::Mono1,
         {{kWhite, kBlack, kWhite}, {kBlack, kBlack, kWhite}}},
        {"1 bit two colours",
         {.width = 3,
          .height = 1,
          .bitsPerPixel = 1,
          .palette = {kRed, kBlue},
          .rows = {packed({0, 1, 1}, 1)}},
         PixelFormat::Rgb32,
         {{kRed, kBlue, kBlue}}},
        {"1 bit one colour, index past the table",
         {.width = 2,
          .height = 1,
          .bitsPerPixel = 1,
          .colorsUsed = 1,
          .palette = {kWhite},
          .rows = {packed({0, 1}, 1)}},
         PixelFormat::Rgb32,
         {{kWhite, kBlack}}},
        {"4 bit",
         {.width = 3,
          .height = 2,
          .bitsPerPixel = 4,
          .palette = {kBlack, kRed, kGreen, kBlue, kWhite, rgb(1, 2, 3), 0, 0, 0, 0, 0, 0, 0, 0, 0,
                      rgb(9, 8, 7)},
          .rows = {packed({4, 15, 0}, 4), packed({1, 2, 3}, 4)}},
         PixelFormat::Indexed4,
         {{kRed, kGreen, kBlue}, {kWhite, rgb(9, 8, 7), kBlack}}},
        {"8 bit, short table",
         {.width = 3,
          .height = 1,
          .bitsPerPixel = 8,
          .colorsUsed = 3,
          .palette = {kRed, rgb(10, 20, 30), kWhite},
          .rows = {{1, 2, 200}}},
         PixelFormat::Indexed8,
         {{rgb(10, 20, 30), kWhite, kBlack}}},
        {"16 bit 5-5-5",
         {.width = 3,
          .height = 2,
          .bitsPerPixel = 16,
          .rows = {words16({0x7FFF, 0x0000, 0x8000}), words16({0x7C00, 0x03E0, 0x0010})}},
         PixelFormat::Rgb16,
         {{kRed, kGreen, rgb(0, 0, 132)}, {kWhite, kBlack, kBlack}}},
        {"16 bit 5-6-5 masks after the header",
         {.width = 3,
          .height = 1,
          .bitsPerPixel = 16,
          .compression = 3,
          .masks = {0xF800, 0x07E0, 0x001F},
          .rows = {words16({0xF800, 0x07E0, 0x0020})}},
         PixelFormat::Rgb16,
         {{kRed, kGreen, rgb(0, 4, 0)}}},
        {"16 bit 5-6-5 in a V5 header",
         {.headerSize = 124,
          .width = 2,
          .height = -1,
          .bitsPerPixel = 16,
          .compression = 3,
          .masks = {0xF800, 0x07E0, 0x001F},
          .rows = {words16({0x001F, 0x8410})}},
         PixelFormat::Rgb16,
         {{kBlue, rgb(132, 130, 132)}}},
        {"24 bit bottom-up",
         {.width = 3,
          .height = 2,
          .rows = {bgr({kWhite, kBlack, rgb(1, 2, 3)}), bgr({kRed, kGreen, kBlue})}},
         PixelFormat::Rgb24,
         {{kRed, kGreen, kBlue}, {kWhite, kBlack, rgb(1, 2, 3)}}},
        {"24 bit top-down",
         {.width = 3,
          .height = -2,
          .rows = {bgr({kWhite, kBlack, rgb(1, 2, 3)}), bgr({kRed, kGreen, kBlue})}},
         PixelFormat::Rgb24,
         {{kWhite, kBlack, rgb(1, 2, 3)}, {kRed, kGreen, kBlue}}},
        {"24 bit core header",
         {.headerSize = 12, .width = 2, .height = 1, .rows = {bgr({kBlue, rgb(4, 5, 6)})}},
         PixelFormat::Rgb24,
         {{kBlue, rgb(4, 5, 6)}}},
        {"8 bit core header, three-byte table",
         {.headerSize = 12,
          .width = 2,
          .height = 1,
          .bitsPerPixel = 8,
          .palette = {kRed, kGreen, kBlue, kWhite},
          .rows = {{3, 2}}},
         PixelFormat::Indexed8,
         {{kWhite, kBlue}}},
        {"32 bit, alpha ignored",
         {.width = 2, .height = 1, .bitsPerPixel = 32, .rows = {words32({0xFF112233, 0x80FFFFFF})}},
         PixelFormat::Rgb32,
         {{rgb(0x11, 0x22, 0x33), kWhite}}},
        {"32 bit masks, red in the low byte",
         {.width = 2,
          .height = 1,
          .bitsPerPixel = 32,
          .compression = 3,
          .masks = {0x000000FF, 0x0000FF00, 0x00FF0000},
          .rows = {words32({0x00332211, 0xFF})}},
         PixelFormat::Rgb32,
         {{rgb(0x11, 0x22, 0x33), kRed}}},
        {"32 bit 10-10-10 masks in a V4 header",
         {.headerSize = 108,
          .width = 1,
          .height = -1,
          .bitsPerPixel = 32,
          .compression = 3,
          .masks = {0x3FF00000, 0x000FFC00, 0x000003FF},
          .rows = {words32({(0x3FFu << 20) | (0x200u << 10) | 0x003})}},
         PixelFormat::Rgb32,
         {{rgb(255, 128, 0)}}},
        {"32 bit alpha bit fields",
         {.width = 1,
          .height = 1,
          .bitsPerPixel = 32,
          .compression = 6,
          .masks = {0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000},
          .rows = {words32({0x7F102030})}},
         PixelFormat::Rgb32,
         {{rgb(0x10, 0x20, 0x30)}}},
        {"pixel rows after a gap",
         {.width = 1, .height = 1, .rows = {bgr({kGreen})}, .pixelOffset = 200},
         PixelFormat::Rgb24,
         {{kGreen}}},
    };
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Bitmap b = readBmp(c.file.build());
        EXPECT_EQ(b.format(), c.format);
        EXPECT_EQ(rowsOf(b), c.expected);
    }
}

TEST(BmpRead, LastRowMayLackItsPadding) {
    // Three 24-bit pixels take 9 bytes of a 12-byte row.
    Bytes file = BmpBuilder{.width = 3,
                            .height = 2,
                            .rows = {bgr({kRed, kRed, kRed}), bgr({kBlue, kGreen, kWhite})}}
                     .build();
    file.resize(file.size() - 3);
    EXPECT_EQ(rowsOf(readBmp(file)), (Rows{{kBlue, kGreen, kWhite}, {kRed, kRed, kRed}}));
    file.pop_back();
    EXPECT_THROW(readBmp(file), BmpError);
}

// ---------------------------------------------------------------- hostile files

struct HostileCase {
    const char* name;
    std::function<void(Bytes&)> spoil;
    const char* message;
};

Bytes valid24() {
    return BmpBuilder{.width = 3, .height = 2, .rows = {bgr({kRed, kGreen, kBlue}), bgr({0, 0, 0})}}
        .build();
}
Bytes valid8() {
    return BmpBuilder{.width = 2,
                      .height = 2,
                      .bitsPerPixel = 8,
                      .colorsUsed = 2,
                      .palette = {kBlack, kWhite},
                      .rows = {{0, 1}, {1, 0}}}
        .build();
}
Bytes valid16Masks() {
    return BmpBuilder{.width = 2,
                      .height = 1,
                      .bitsPerPixel = 16,
                      .compression = 3,
                      .masks = {0xF800, 0x07E0, 0x001F},
                      .rows = {words16({1, 2})}}
        .build();
}

Bytes valid32AlphaMasks() {
    return BmpBuilder{.width = 1,
                      .height = 1,
                      .bitsPerPixel = 32,
                      .compression = 6,
                      .masks = {0xFF0000, 0xFF00, 0xFF, 0xFF000000},
                      .rows = {words32({1})}}
        .build();
}

TEST(BmpRead, RejectsHostileFiles) {
    const auto set32 = [](std::size_t at, std::uint32_t v) {
        return [=](Bytes& b) { put32(b, at, v); };
    };
    const auto set16 = [](std::size_t at, std::uint32_t v) {
        return [=](Bytes& b) { put16(b, at, v); };
    };
    const auto cut = [](std::size_t size) { return [=](Bytes& b) { b.resize(size); }; };
    const auto both = [](std::function<void(Bytes&)> f, std::function<void(Bytes&)> g) {
        return [=](Bytes& b) { f(b), g(b); };
    };
    struct Family {
        Bytes (*make)();
        std::vector<HostileCase> cases;
    };
    const Family families[] = {
        {valid24,
         {
             {"empty", cut(0), "Not a BMP file"},
             {"one byte", cut(1), "Not a BMP file"},
             {"wrong magic", [](Bytes& b) { b[0] = 'P', b[1] = 'K'; }, "Not a BMP file"},
             {"file header cut", cut(12), "BMP file is truncated"},
             {"info header cut", cut(30), "BMP file is truncated"},
             {"header size 0", set32(kHeaderSize, 0), "Unsupported BMP header"},
             {"OS/2 2.x header", set32(kHeaderSize, 64), "Unsupported BMP header"},
             {"header size huge", set32(kHeaderSize, 0xFFFFFFFF), "Unsupported BMP header"},
             {"V5 header past the end", set32(kHeaderSize, 124), "BMP file is truncated"},
             {"planes 0", set16(kPlanes, 0), "Invalid BMP header"},
             {"7 bits per pixel", set16(kBitCount, 7), "Unsupported BMP bits per pixel"},
             {"0 bits per pixel", set16(kBitCount, 0), "Unsupported BMP bits per pixel"},
             {"64 bits per pixel", set16(kBitCount, 64), "Unsupported BMP bits per pixel"},
             {"JPEG", set32(kCompression, 4), "Unsupported BMP compression"},
             {"bit fields at 24 bits", set32(kCompression, 3), "Unsupported BMP compression"},
             {"compression huge", set32(kCompression, 0x80000000), "Unsupported BMP compression"},
             {"width 0", set32(kWidth, 0), "Invalid BMP dimensions"},
             {"width negative", set32(kWidth, static_cast<std::uint32_t>(-3)),
              "Invalid BMP dimensions"},
             {"width INT_MIN", set32(kWidth, 0x80000000), "Invalid BMP dimensions"},
             {"height 0", set32(kHeight, 0), "Invalid BMP dimensions"},
             {"height INT_MIN", set32(kHeight, 0x80000000), "BMP dimensions too large"},
             {"width 20001", set32(kWidth, 20001), "BMP dimensions too large"},
             {"height -20001", set32(kHeight, static_cast<std::uint32_t>(-20001)),
              "BMP dimensions too large"},
             {"1e6 x 1e6", both(set32(kWidth, 1000000), set32(kHeight, 1000000)),
              "BMP dimensions too large"},
             {"8000 x 8000 with a few bytes", both(set32(kWidth, 8000), set32(kHeight, 8000)),
              "BMP file is truncated"},
             {"3200 x 20000 x 32 bits",
              both(set16(kBitCount, 32), both(set32(kWidth, 3200), set32(kHeight, -20000))),
              "BMP file is truncated"},
             // Within the sides, beyond the pixel budget: refused by the
             // header alone.
             {"8001 x 8000", both(set32(kWidth, 8001), set32(kHeight, 8000)),
              "Picture too large: 8001 x 8000 pixels (at most 64 million, 20000 a side)"},
             {"20000 x 20000 x 32 bits",
              both(set16(kBitCount, 32), both(set32(kWidth, 20000), set32(kHeight, -20000))),
              "Picture too large: 20000 x 20000 pixels (at most 64 million, 20000 a side)"},
             {"pixels cut", [](Bytes& b) { b.resize(b.size() - 5); }, "BMP file is truncated"},
             {"no pixels", cut(kInfoEnd), "Invalid BMP pixel data offset"},
             {"pixel offset past the end", set32(kOffBits, 1000), "Invalid BMP pixel data offset"},
             {"pixel offset huge", set32(kOffBits, 0xFFFFFFFF), "Invalid BMP pixel data offset"},
             {"pixel offset inside the header", set32(kOffBits, 20),
              "Invalid BMP pixel data offset"},
             {"pixel offset pushes rows past the end", set32(kOffBits, kInfoEnd + 4),
              "BMP file is truncated"},
         }},
        {valid8,
         {
             {"run-length 8", set32(kCompression, 1), "Unsupported BMP compression"},
             {"run-length 4", both(set16(kBitCount, 4), set32(kCompression, 2)),
              "Unsupported BMP compression"},
             {"bit fields at 8 bits", set32(kCompression, 3), "Unsupported BMP compression"},
             {"colour count huge", set32(kClrUsed, 0xFFFFFFFF), "Invalid BMP colour table size"},
             {"colour count 257", set32(kClrUsed, 257), "Invalid BMP colour table size"},
             {"no colour table", set32(kOffBits, kInfoEnd), "BMP colour table is missing"},
             {"table cut", cut(kInfoEnd + 2), "BMP file is truncated"},
         }},
        {valid16Masks,
         {
             {"masks cut", cut(kInfoEnd + 6), "BMP file is truncated"},
             {"split mask", set32(kInfoEnd, 0xF00F), "Invalid BMP colour masks"},
             {"mask beyond 16 bits", set32(kInfoEnd + 4, 0x1F0000), "Invalid BMP colour masks"},
             {"pixel offset inside the masks", set32(kOffBits, kInfoEnd + 4),
              "Invalid BMP pixel data offset"},
         }},
        {valid32AlphaMasks,
         {
             {"pixel offset inside the alpha mask", set32(kOffBits, kInfoEnd + 12),
              "Invalid BMP pixel data offset"},
             {"alpha mask cut", cut(kInfoEnd + 14), "BMP file is truncated"},
         }},
    };
    for (const Family& family : families) {
        for (const HostileCase& c : family.cases) {
            SCOPED_TRACE(c.name);
            Bytes file = family.make();
            c.spoil(file);
            try {
                readBmp(file);
                ADD_FAILURE() << "accepted";
            } catch (const BmpError& e) {
                EXPECT_STREQ(e.what(), c.message);
            }
        }
    }
}

// Seeded random damage to valid files: the reader either succeeds with a
// sane bitmap that survives a write and read, or throws BmpError; it never
// reads outside the buffer (which the sanitizer build checks).
TEST(BmpRead, SurvivesRandomDamage) {
    const Bytes seeds[] = {
        valid24(),
        valid8(),
        valid16Masks(),
        BmpBuilder{.width = 2,
                   .height = 1,
                   .bitsPerPixel = 16,
                   .compression = 3,
                   .masks = {0xF800, 0x07E0, 0x001F},
                   .rows = {words16({0x0700, 0xFFFF})}}
            .build(),
        BmpBuilder{.width = 9,
                   .height = 3,
                   .bitsPerPixel = 1,
                   .palette = {kBlack, kWhite},
                   .rows = {packed({1, 0, 1, 0, 1, 0, 1, 0, 1}, 1), packed({0}, 1), packed({1}, 1)}}
            .build(),
        BmpBuilder{.width = 5,
                   .height = -2,
                   .bitsPerPixel = 4,
                   .palette = {kRed, kBlue},
                   .rows = {packed({0, 1, 0, 1, 0}, 4), packed({1, 1, 1, 1, 1}, 4)}}
            .build(),
        BmpBuilder{.headerSize = 124,
                   .width = 2,
                   .height = -2,
                   .bitsPerPixel = 32,
                   .compression = 3,
                   .masks = {0xFF0000, 0xFF00, 0xFF},
                   .rows = {words32({1, 2}), words32({3, 4})}}
            .build(),
        BmpBuilder{.headerSize = 12,
                   .width = 3,
                   .height = 1,
                   .bitsPerPixel = 8,
                   .palette = {kRed, kGreen},
                   .rows = {{0, 1, 5}}}
            .build(),
    };
    const std::uint32_t interesting[] = {
        0,          1,          2,          3,          8,          12,        16,
        40,         124,        255,        256,        20000,      20001,     0x7FFFFFFF,
        0x80000000, 0xFFFFFFFF, 0xFFFFFFFE, 0xFFFFB1E0, 0x00010000, 0x0000FFFF};
    std::mt19937 rng(20240611);
    int accepted = 0;
    for (int iteration = 0; iteration < 4000; ++iteration) {
        Bytes file = seeds[rng() % std::size(seeds)];
        const int edits = 1 + static_cast<int>(rng() % 4);
        for (int e = 0; e < edits && !file.empty(); ++e) {
            const std::size_t header = std::min<std::size_t>(file.size(), 80);
            switch (rng() % 5) {
                case 0:
                    file[rng() % file.size()] = static_cast<std::uint8_t>(rng());
                    break;
                case 1:
                    file[rng() % header] ^= static_cast<std::uint8_t>(1u << (rng() % 8));
                    break;
                case 2:
                    if (header >= 4) {
                        const std::size_t at = 2 * (rng() % ((header - 4) / 2 + 1));
                        put32(file, at, interesting[rng() % std::size(interesting)]);
                    }
                    break;
                case 3:
                    file.resize(rng() % (file.size() + 1));
                    break;
                case 4:
                    for (int n = static_cast<int>(rng() % 64); n > 0; --n) {
                        file.push_back(static_cast<std::uint8_t>(rng()));
                    }
                    break;
            }
        }
        try {
            const Bitmap b = readBmp(file);
            ++accepted;
            ASSERT_GT(b.width(), 0);
            ASSERT_GT(b.height(), 0);
            ASSERT_LE(b.width(), kBmpMaxDimension);
            ASSERT_LE(b.height(), kBmpMaxDimension);
            for (Color c : b.pixels()) {
                ASSERT_EQ(c >> 24, 0u);
                if (b.isMono()) {
                    ASSERT_TRUE(c == kBlack || c == kWhite);
                }
            }
            // Whatever is read is written back unchanged, except for the 5
            // bits per channel a 16-bit file keeps.
            Bitmap expected = b;
            if (b.format() == PixelFormat::Rgb16) {
                for (Color& c : expected.pixels())
                    c = quantised16(c);
            }
            const Bitmap back = readBmp(writeBmp(b));
            if (b.isIndexed()) {
                // The colour table keeps its entries and gains the colours
                // of pixels read past its end.
                ASSERT_GE(back.palette().size(), b.palette().size());
                ASSERT_TRUE(
                    std::equal(b.palette().begin(), b.palette().end(), back.palette().begin()));
                expected.setPalette(back.palette());
            }
            ASSERT_EQ(back, expected);
        } catch (const BmpError&) {
        }
    }
    // The damage must leave some files readable, or the test proves little.
    EXPECT_GT(accepted, 100);
}

// ---------------------------------------------------------------- writing

// Colours with every channel different, so swapped channels show.
Bitmap sample(int width, int height, PixelFormat format, std::uint32_t seed) {
    Bitmap b(width, height, format);
    std::mt19937 rng(seed);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            b.setPixel(x, y, rng() & 0xFFFFFF);
    }
    return b;
}

TEST(BmpWrite, RoundTripsEveryDepthAndRowPadding) {
    struct Depth {
        PixelFormat format;
        BmpDepth depth;
        int bits;
        PixelFormat readBack;
    };
    const Depth depths[] = {
        {PixelFormat::Mono1, BmpDepth::FromFormat, 1, PixelFormat::Mono1},
        {PixelFormat::Rgb16, BmpDepth::FromFormat, 16, PixelFormat::Rgb16},
        {PixelFormat::Rgb32, BmpDepth::FromFormat, 32, PixelFormat::Rgb32},
        {PixelFormat::Rgb32, BmpDepth::Bits24, 24, PixelFormat::Rgb24},
        {PixelFormat::Rgb16, BmpDepth::Bits24, 24, PixelFormat::Rgb24},
        {PixelFormat::Rgb24, BmpDepth::FromFormat, 24, PixelFormat::Rgb24},
        {PixelFormat::Rgb32, BmpDepth::Bits1, 1, PixelFormat::Mono1},
        {PixelFormat::Mono1, BmpDepth::Bits32, 32, PixelFormat::Rgb32},
    };
    for (const Depth& d : depths) {
        for (int width : {1, 2, 3, 4, 5, 7, 8, 9, 15, 17, 31, 32, 33}) {
            SCOPED_TRACE("bits " + std::to_string(d.bits) + " width " + std::to_string(width));
            const Bitmap original = sample(width, 3, d.format, width * 7 + d.bits);
            const Bytes file = writeBmp(original, d.depth);
            ASSERT_EQ(get16(file, kBitCount), d.bits);
            const std::size_t stride = (width * d.bits + 31) / 32 * 4;
            EXPECT_EQ(file.size(), get32(file, kOffBits) + 3 * stride);

            const Bitmap back = readBmp(file);
            EXPECT_EQ(back.format(), d.readBack);
            ASSERT_EQ(back.width(), width);
            ASSERT_EQ(back.height(), 3);
            for (int y = 0; y < 3; ++y) {
                for (int x = 0; x < width; ++x) {
                    Color expected = original.pixel(x, y);
                    if (d.bits == 1) expected = toMono(expected);
                    if (d.bits == 16) expected = quantised16(expected);
                    ASSERT_EQ(back.pixel(x, y), expected) << x << "," << y;
                }
            }
        }
    }
}

TEST(BmpWrite, RoundTripIsExactForMaskAndTrueColour) {
    for (PixelFormat format : {PixelFormat::Mono1, PixelFormat::Rgb32}) {
        const Bitmap original = sample(37, 11, format, 5);
        EXPECT_EQ(readBmp(writeBmp(original)), original);
    }
}

TEST(BmpWrite, SixteenBitsKeepFiveBitsPerChannel) {
    Bitmap b(4, 1, PixelFormat::Rgb16);
    b.setPixel(0, 0, 0xFFFFFF);
    b.setPixel(1, 0, 0xFDFDFD);  // same 5-bit value as white
    b.setPixel(2, 0, rgb(0x08, 0x10, 0x18));
    b.setPixel(3, 0, rgb(0x07, 0xF7, 0x80));
    const Bytes file = writeBmp(b);
    const std::size_t px = get32(file, kOffBits);
    EXPECT_EQ(get16(file, px), 0x7FFF);
    EXPECT_EQ(get16(file, px + 2), 0x7FFF);
    EXPECT_EQ(get16(file, px + 4), (1 << 10) | (2 << 5) | 3);
    EXPECT_EQ(get16(file, px + 6), (0 << 10) | (30 << 5) | 16);
    EXPECT_EQ(rowsOf(readBmp(file)),
              (Rows{{kWhite, kWhite, rgb(0x08, 0x10, 0x18), rgb(0x00, 0xF7, 0x84)}}));
}

TEST(BmpWrite, HeadersAndRowOrder) {
    // Top row red, bottom row blue: the file starts with the bottom row.
    Bitmap colour(2, 2);
    colour.setPixel(0, 0, kRed);
    colour.setPixel(1, 0, kRed);
    colour.setPixel(0, 1, kBlue);
    colour.setPixel(1, 1, kBlue);
    const Bytes file = writeBmp(colour, BmpDepth::Bits24);
    EXPECT_EQ(file[0], 'B');
    EXPECT_EQ(file[1], 'M');
    EXPECT_EQ(get32(file, 2), file.size());
    EXPECT_EQ(get32(file, kOffBits), 54u);
    EXPECT_EQ(get32(file, kHeaderSize), 40u);
    EXPECT_EQ(get32(file, kWidth), 2u);
    EXPECT_EQ(get32(file, kHeight), 2u);
    EXPECT_EQ(get16(file, kPlanes), 1);
    EXPECT_EQ(get32(file, kCompression), 0u);
    EXPECT_EQ(get32(file, kSizeImage), 16u);
    EXPECT_EQ(get32(file, kXPels), 3780u);
    EXPECT_EQ(get32(file, kYPels), 3780u);
    EXPECT_EQ(get32(file, kClrUsed), 0u);
    EXPECT_EQ(Bytes(file.begin() + 54, file.begin() + 62), (Bytes{255, 0, 0, 255, 0, 0, 0, 0}));
    EXPECT_EQ(Bytes(file.begin() + 62, file.end()), (Bytes{0, 0, 255, 0, 0, 255, 0, 0}));

    // One bit: table black then white, black pixels are 0 bits.
    Bitmap mask(3, 1, PixelFormat::Mono1);
    mask.setPixel(1, 0, kBlack);
    const Bytes maskFile = writeBmp(mask);
    EXPECT_EQ(get32(maskFile, kOffBits), 62u);
    EXPECT_EQ(get32(maskFile, kClrUsed), 2u);
    EXPECT_EQ(get32(maskFile, kSizeImage), 4u);
    EXPECT_EQ(get32(maskFile, 54), 0x00000000u);
    EXPECT_EQ(get32(maskFile, 58), 0x00FFFFFFu);
    EXPECT_EQ(maskFile[62], 0b1010'0000);
    EXPECT_EQ(maskFile.size(), 66u);
}

TEST(BmpWrite, RefusesBitmapsNoFileCanHold) {
    EXPECT_THROW(writeBmp(Bitmap()), BmpError);
    EXPECT_THROW(writeBmp(Bitmap(0, 5)), BmpError);
    EXPECT_THROW(writeBmp(Bitmap(kBmpMaxDimension + 1, 1, PixelFormat::Mono1)), BmpError);
}

// ---------------------------------------------------------------- files

class BmpFiles : public ::testing::Test {
  protected:
    void writeRaw(const std::filesystem::path& path, const Bytes& bytes) {
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
    }

    TempFolder folder_;
    const std::filesystem::path& dir_ = folder_.path();
};

TEST_F(BmpFiles, WriteAndReadBack) {
    const Bitmap original = sample(13, 7, PixelFormat::Rgb32, 9);
    const auto path = dir_ / "picture.bmp";
    writeBmpFile(path, original);
    EXPECT_EQ(std::filesystem::file_size(path), writeBmp(original).size());
    EXPECT_EQ(readBmpFile(path), original);

    // Overwriting a longer file leaves no old bytes behind.
    const Bitmap small = sample(1, 1, PixelFormat::Mono1, 3);
    writeBmpFile(path, small);
    EXPECT_EQ(std::filesystem::file_size(path), writeBmp(small).size());
    EXPECT_EQ(readBmpFile(path), small);
}

TEST_F(BmpFiles, ContentErrorsAreBmpErrors) {
    const auto path = dir_ / "bad.bmp";
    Bytes file = valid24();
    file.resize(file.size() - 6);
    writeRaw(path, file);
    EXPECT_THROW(readBmpFile(path), BmpError);

    // Header of an 8000 × 8000 picture (the most pixels allowed) with no
    // pixels: refused without reading or allocating for them.
    file = valid24();
    put32(file, kWidth, 8000);
    put32(file, kHeight, 8000);
    writeRaw(path, file);
    try {
        readBmpFile(path);
        ADD_FAILURE() << "accepted";
    } catch (const BmpError& e) {
        EXPECT_STREQ(e.what(), "BMP file is truncated");
    }

    writeRaw(path, Bytes{'B', 'M', 1});
    EXPECT_THROW(readBmpFile(path), BmpError);
    writeRaw(path, Bytes{});
    EXPECT_THROW(readBmpFile(path), BmpError);

    // Trailing bytes after the pixels are ignored.
    file = valid24();
    const Bitmap expected = readBmp(file);
    file.resize(file.size() + 5000, 0xAB);
    writeRaw(path, file);
    EXPECT_EQ(readBmpFile(path), expected);
}

TEST_F(BmpFiles, IoErrorsCarryTheTextAndPath) {
    struct Case {
        std::function<void(const std::filesystem::path&)> operation;
        std::filesystem::path path;
        const char* message;
    };
    const auto read = [](const std::filesystem::path& p) { readBmpFile(p); };
    const auto write = [](const std::filesystem::path& p) { writeBmpFile(p, Bitmap(1, 1)); };
    const Case cases[] = {
        {read, dir_ / "missing.bmp", "File not found"},
        {read, dir_, "File access denied"},
        {write, dir_ / "no-such-folder" / "x.bmp", "File not found"},
        {write, dir_, "File access denied"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.string());
        try {
            c.operation(c.path);
            ADD_FAILURE() << "no error";
        } catch (const IoError& e) {
            EXPECT_STREQ(e.what(), c.message);
            EXPECT_EQ(e.path(), c.path);
        }
    }
}

}  // namespace
}  // namespace velund

namespace velund {
namespace {

// A picture keeps its depth and, when indexed, its colour table: what the
// program writes back is what it read, byte for byte.
TEST(BmpWrite, IndexedAndTrueColourPicturesKeepTheirDepthAndTable) {
    const struct {
        const char* name;
        BmpBuilder file;
        PixelFormat format;
    } cases[] = {
        {"8 bit, three entries",
         {.width = 3,
          .height = 2,
          .bitsPerPixel = 8,
          .colorsUsed = 3,
          .palette = {kRed, rgb(10, 20, 30), kWhite},
          .rows = {{2, 1, 0}, {0, 0, 2}}},
         PixelFormat::Indexed8},
        {"8 bit, one colour twice",
         {.width = 2,
          .height = 1,
          .bitsPerPixel = 8,
          .colorsUsed = 3,
          .palette = {kBlack, kWhite, kWhite},
          .rows = {{1, 0}}},
         PixelFormat::Indexed8},
        {"4 bit, sixteen entries",
         {.width = 5,
          .height = 1,
          .bitsPerPixel = 4,
          .palette = {kBlack, kRed, kGreen, kBlue, kWhite, rgb(1, 2, 3), 0, 0, 0, 0, 0, 0, 0, 0, 0,
                      rgb(9, 8, 7)},
          .rows = {packed({4, 15, 0, 5, 3}, 4)}},
         PixelFormat::Indexed4},
        {"24 bit",
         {.width = 3, .height = 1, .rows = {bgr({rgb(1, 2, 3), kWhite, rgb(254, 1, 128)})}},
         PixelFormat::Rgb24},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Bitmap read = readBmp(c.file.build());
        EXPECT_EQ(read.format(), c.format);
        const Bytes written = writeBmp(read);
        EXPECT_EQ(get16(written, kBitCount), static_cast<int>(c.format));
        const Bitmap again = readBmp(written);
        EXPECT_EQ(again, read);  // pixels, format and colour table
        EXPECT_EQ(writeBmp(again), written);
    }
}

TEST(BmpWrite, AnIndexedBitmapDrawnInANewColourTakesItIntoItsTable) {
    Bitmap b = readBmp(BmpBuilder{
        .width = 2,
        .height = 1,
        .bitsPerPixel = 8,
        .colorsUsed = 2,
        .palette = {kWhite, kBlack},
        .rows = {{0, 1}}}.build());
    b.setPixel(0, 0, kRed);
    const Bitmap back = readBmp(writeBmp(b));
    EXPECT_EQ(back.palette(), (std::vector<Color>{kWhite, kBlack, kRed}));
    EXPECT_EQ(back.pixel(0, 0), kRed);
    EXPECT_EQ(back.pixel(1, 0), kBlack);
}

}  // namespace
}  // namespace velund
