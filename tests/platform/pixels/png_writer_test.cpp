#include "platform/pixels/png_writer.h"

#include <gtest/gtest.h>
#include <png.h>
#include <zlib.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

namespace velund {
namespace {

// Decodes with libpng's simplified API into RGBA bytes.
std::vector<std::uint8_t> decodeRgba(const std::vector<std::uint8_t>& data, int& w, int& h) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    EXPECT_TRUE(png_image_begin_read_from_memory(&image, data.data(), data.size()));
    image.format = PNG_FORMAT_RGBA;
    std::vector<std::uint8_t> pixels(PNG_IMAGE_SIZE(image));
    EXPECT_TRUE(png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr));
    w = static_cast<int>(image.width);
    h = static_cast<int>(image.height);
    return pixels;
}

// What the file's header chunks say.
struct PngHeader {
    int colorType = -1;
    int bitDepth = 0;
    int paletteEntries = 0;
    int transparentEntries = 0;
    png_uint_32 ppmX = 0, ppmY = 0;
    int unit = -1;
};

struct Reader {
    const std::vector<std::uint8_t>* data;
    std::size_t at = 0;
};

void readFromMemory(png_structp png, png_bytep out, png_size_t n) {
    auto* r = static_cast<Reader*>(png_get_io_ptr(png));
    if (r->at + n > r->data->size()) png_error(png, "short");
    std::memcpy(out, r->data->data() + r->at, n);
    r->at += n;
}

PngHeader headerOf(const std::vector<std::uint8_t>& data) {
    PngHeader h;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    Reader r{&data};
    if (setjmp(png_jmpbuf(png)) == 0) {
        png_set_read_fn(png, &r, readFromMemory);
        png_read_info(png, info);
        h.colorType = png_get_color_type(png, info);
        h.bitDepth = png_get_bit_depth(png, info);
        png_colorp palette = nullptr;
        png_get_PLTE(png, info, &palette, &h.paletteEntries);
        png_bytep trans = nullptr;
        png_color_16p transColor = nullptr;
        png_get_tRNS(png, info, &trans, &h.transparentEntries, &transColor);
        png_get_pHYs(png, info, &h.ppmX, &h.ppmY, &h.unit);
    }
    png_destroy_read_struct(&png, &info, nullptr);
    return h;
}

// A picture of `colors` distinct colours spread over its pixels.
Bitmap pictureOf(int colors, PixelFormat format = PixelFormat::Rgb32) {
    Bitmap b(37, 5, format, 0xFDFDFD);
    for (int i = 0; i < 37 * 5; ++i)
        b.setPixel(i % 37, i / 37, i % colors == 0 ? 0xFDFDFD : rgb(i % colors, 7, 200));
    return b;
}

void expectSamePixels(const Bitmap& b, const std::vector<std::uint8_t>& png,
                      const std::vector<std::uint8_t>& alpha = {}) {
    int w = 0, h = 0;
    const auto bytes = decodeRgba(png, w, h);
    ASSERT_EQ(w, b.width());
    ASSERT_EQ(h, b.height());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const std::size_t i = static_cast<std::size_t>(y) * w + x;
            const std::uint8_t* p = &bytes[i * 4];
            const std::uint8_t a = alpha.empty() ? 255 : alpha[i];
            EXPECT_EQ(p[3], a) << x << "," << y;
            if (a != 0) {
                EXPECT_EQ(rgb(p[0], p[1], p[2]), b.pixel(x, y)) << x << "," << y;
            }
        }
}

TEST(PngWriter, ColourAndMonoPicturesDecodeToTheSamePixels) {
    for (PixelFormat f : {PixelFormat::Rgb32, PixelFormat::Rgb16, PixelFormat::Mono1}) {
        Bitmap b(11, 3, f, 0xFDFDFD);
        b.setPixel(0, 0, 0x0000FF);
        b.setPixel(10, 2, 0x123456);
        b.setPixel(9, 1, kBlack);
        expectSamePixels(b, encodePng(b));
    }
}

// Few colours are written indexed at the smallest depth; many as RGB.
TEST(PngWriter, ChoosesIndexedColourAtTheSmallestDepth) {
    struct Case {
        int colors;
        int colorType;
        int bitDepth;
    };
    for (const Case& c : {Case{1, PNG_COLOR_TYPE_PALETTE, 1}, Case{2, PNG_COLOR_TYPE_PALETTE, 1},
                          Case{3, PNG_COLOR_TYPE_PALETTE, 2}, Case{4, PNG_COLOR_TYPE_PALETTE, 2},
                          Case{5, PNG_COLOR_TYPE_PALETTE, 4}, Case{16, PNG_COLOR_TYPE_PALETTE, 4},
                          Case{17, PNG_COLOR_TYPE_PALETTE, 8}, Case{256, PNG_COLOR_TYPE_PALETTE, 8},
                          Case{300, PNG_COLOR_TYPE_RGB, 8}}) {
        Bitmap b = pictureOf(c.colors);
        if (c.colors > 37 * 5) {  // every pixel its own colour
            b = Bitmap(40, 10, PixelFormat::Rgb32, kWhite);
            for (int i = 0; i < 400; ++i)
                b.setPixel(i % 40, i / 40, rgb(i % c.colors % 256, i % c.colors / 256, 9));
        }
        const auto png = encodePng(b);
        const PngHeader h = headerOf(png);
        EXPECT_EQ(h.colorType, c.colorType) << c.colors;
        EXPECT_EQ(h.bitDepth, c.bitDepth) << c.colors;
        if (c.colorType == PNG_COLOR_TYPE_PALETTE) {
            EXPECT_EQ(h.paletteEntries, c.colors);
        }
        expectSamePixels(b, png);
    }
}

// Long runs of one colour, broken at every place within a packed byte, in
// rows whose width leaves a part byte, at each depth: the pixels come back as
// they were written.
TEST(PngWriter, RunsOfOneColourComeBackWholeAtEveryDepth) {
    struct Case {
        int colors, bitDepth;
    };
    for (const Case c : {Case{2, 1}, Case{4, 2}, Case{16, 4}, Case{256, 8}}) {
        const int w = 67, h = 14;
        Bitmap b(w, h, PixelFormat::Rgb32, kWhite);
        for (int y = 0; y + 1 < h; ++y) {  // the last row is paper only
            for (int x = 0; x < w; ++x) {
                const int run = (x + y) / (y + 1);  // runs of y + 1 pixels, shifted by y
                if (run % c.colors != 0) b.setPixel(x, y, rgb(run % c.colors, 3, 90));
            }
        }
        const auto png = encodePng(b);
        EXPECT_EQ(headerOf(png).bitDepth, c.bitDepth) << c.colors;
        expectSamePixels(b, png);
    }
}

TEST(PngWriter, PhysCarriesTheResolutionOnlyWhenGiven) {
    const Bitmap b = pictureOf(3);
    EXPECT_EQ(headerOf(encodePng(b)).unit, -1);
    PngOptions o;
    o.pixelsPerMetre = 1000 / 0.040;  // 1000 px over 40 mm
    const PngHeader h = headerOf(encodePng(b, o));
    EXPECT_EQ(h.unit, PNG_RESOLUTION_METER);
    EXPECT_EQ(h.ppmX, 25000u);
    EXPECT_EQ(h.ppmY, 25000u);
}

TEST(PngWriter, AlphaGoesIntoTheTransparencyOfThePaletteOrAnRgbaPlane) {
    // Paper transparent: white and near-white get alpha 0, ink 255.
    const Bitmap few = pictureOf(3);
    const std::vector<std::uint8_t> alpha = paperTransparency(few);
    PngOptions o;
    o.alpha = alpha;
    const auto png = encodePng(few, o);
    const PngHeader h = headerOf(png);
    EXPECT_EQ(h.colorType, PNG_COLOR_TYPE_PALETTE);
    EXPECT_EQ(h.transparentEntries, 1);  // only the paper's entry, listed first
    expectSamePixels(few, png, alpha);

    Bitmap many(40, 10, PixelFormat::Rgb32, kWhite);
    std::vector<std::uint8_t> graded(400);
    for (int i = 0; i < 400; ++i) {
        many.setPixel(i % 40, i / 40, rgb(i % 256, i / 256, 0));
        graded[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i * 7);
    }
    o.alpha = graded;
    const auto rgba = encodePng(many, o);
    EXPECT_EQ(headerOf(rgba).colorType, PNG_COLOR_TYPE_RGB_ALPHA);
    expectSamePixels(many, rgba, graded);
}

// The indexed file written the plain way: the palette counted pixel by
// pixel in order of first appearance (translucent entries first), one index
// a byte handed to libpng, which packs them at the bit depth; the same
// settings as the writer's. Empty when the picture has more than 256 entries.
std::vector<std::uint8_t> plainIndexedPng(const Bitmap& b, const std::vector<std::uint8_t>& alpha,
                                          double pixelsPerMetre) {
    const int w = b.width(), h = b.height();
    auto entryAt = [&](int x, int y) {
        const std::size_t i = static_cast<std::size_t>(y) * w + x;
        return (b.pixel(x, y) & 0xFFFFFF) | (std::uint32_t{alpha.empty() ? 255u : alpha[i]} << 24);
    };
    std::vector<std::uint32_t> entries;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (std::find(entries.begin(), entries.end(), entryAt(x, y)) == entries.end())
                entries.push_back(entryAt(x, y));
    if (entries.size() > 256) return {};
    std::stable_partition(entries.begin(), entries.end(),
                          [](std::uint32_t e) { return (e >> 24) != 255; });
    const std::size_t n = entries.size();
    const int depth = n <= 2 ? 1 : n <= 4 ? 2 : n <= 16 ? 4 : 8;

    std::vector<std::uint8_t> out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_set_write_fn(
        png, &out,
        [](png_structp p, png_bytep data, png_size_t length) {
            auto* o = static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(p));
            o->insert(o->end(), data, data + length);
        },
        nullptr);
    png_set_IHDR(png, info, w, h, depth, PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    std::vector<png_color> colors;
    std::vector<png_byte> trans;
    for (std::uint32_t e : entries) {
        colors.push_back({static_cast<png_byte>(redOf(e)), static_cast<png_byte>(greenOf(e)),
                          static_cast<png_byte>(blueOf(e))});
        if ((e >> 24) != 255) trans.push_back(static_cast<png_byte>(e >> 24));
    }
    png_set_PLTE(png, info, colors.data(), static_cast<int>(colors.size()));
    if (!trans.empty())
        png_set_tRNS(png, info, trans.data(), static_cast<int>(trans.size()), nullptr);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    if (pixelsPerMetre > 0) {
        const auto ppm = static_cast<png_uint_32>(std::round(pixelsPerMetre));
        png_set_pHYs(png, info, ppm, ppm, PNG_RESOLUTION_METER);
    }
    png_set_compression_level(png, 6);
    png_set_compression_strategy(png, Z_RLE);
    png_write_info(png, info);
    png_set_packing(png);
    std::vector<png_byte> row(static_cast<std::size_t>(w));
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x)
            row[static_cast<std::size_t>(x)] = static_cast<png_byte>(
                std::find(entries.begin(), entries.end(), entryAt(x, y)) - entries.begin());
        png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return out;
}

// Pictures of 1 to 256 colours (with and without an alpha plane) in runs
// from single pixels (noise) to long stretches (a seal), in rows of widths
// that do and do not fill whole bytes at every depth: the writer's file is
// byte for byte the plain one.
TEST(PngWriter, IndexedFilesAreThePlainOnesByteForByte) {
    const double ppm = 1000 / 0.040;
    for (const int colors : {1, 2, 3, 4, 5, 16, 17, 100, 256}) {
        for (const int run : {1, 3, 13, 70}) {
            for (const int w : {1, 7, 8, 9, 67, 130}) {
                for (const bool withAlpha : {false, true}) {
                    const int h = 23;
                    Bitmap b(w, h, PixelFormat::Rgb32, kWhite);
                    std::vector<std::uint8_t> alpha;
                    for (int y = 0; y < h; ++y) {
                        for (int x = 0; x < w; ++x) {
                            // Runs of `run` pixels, shifted row by row; with
                            // alpha, one colour also comes in two opacities.
                            const int k = (x + 5 * y) / run % colors;
                            b.setPixel(x, y, k == 0 ? kWhite : rgb(k, 255 - k, 40));
                            if (withAlpha)
                                alpha.push_back(k == 0 ? 0 : (x / run) % 3 == 0 ? 255 : 128);
                        }
                    }
                    const auto plain = plainIndexedPng(b, alpha, ppm);
                    if (plain.empty()) continue;  // written as RGBA, not indexed
                    PngOptions o;
                    o.pixelsPerMetre = ppm;
                    o.alpha = alpha;
                    EXPECT_EQ(encodePng(b, o), plain) << colors << " colours, runs of " << run
                                                      << ", width " << w << ", alpha " << withAlpha;
                }
            }
        }
    }
}

TEST(PngWriter, PaperIsWhiteAndNearWhite) {
    Bitmap b(4, 1, PixelFormat::Rgb32, kWhite);
    b.setPixel(1, 0, 0xFDFDFD);
    b.setPixel(2, 0, 0xF7FFFF);  // one channel below the paper's level
    b.setPixel(3, 0, kBlack);
    EXPECT_EQ(paperTransparency(b), (std::vector<std::uint8_t>{0, 0, 255, 255}));
}

TEST(PngWriter, EmptyPictureMisfitAlphaAndBadPathAreErrors) {
    EXPECT_THROW(encodePng(Bitmap()), PngError);
    const std::vector<std::uint8_t> alpha(3, 255);
    PngOptions o;
    o.alpha = alpha;
    EXPECT_THROW(encodePng(Bitmap(2, 2), o), PngError);
    EXPECT_THROW(writePngFile(Bitmap(2, 2), "/nonexistent-dir/x.png"), IoError);
}

}  // namespace
}  // namespace velund
