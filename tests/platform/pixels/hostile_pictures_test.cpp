// Pictures sent by a careless or malicious sender: the seed files of the
// picture fuzz target (fuzz/corpus/picture_fuzz, described in
// fuzz/corpus/README.md) each give one clear error, cheaply, and the limits
// still let the largest allowed pictures through.
#include <gtest/gtest.h>
#include <jpeglib.h>
#include <png.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/pixels/bmp.h"
#include "platform/pixels/picture_file.h"
#include "platform/pixels/picture_limits.h"
#include "platform/system/file_io.h"
#include "tests/support/child_process.h"

namespace velund {
namespace {

using Bytes = std::vector<std::uint8_t>;

std::filesystem::path seed(const std::string& name) {
    return std::filesystem::path(VELUND_FUZZ_CORPUS) / "picture_fuzz" / name;
}

struct Refused {
    const char* file;
    const char* message;  // the PictureError's text
};

// The reproducers: huge claims, truncated and damaged data.
const Refused kRefused[] = {
    {"jpeg-claims-20000x20000.jpg",
     "Picture too large: 20000 x 20000 pixels (at most 64 million, 20000 a side)"},
    {"png-20000x20000-blank.png",
     "Picture too large: 20000 x 20000 pixels (at most 64 million, 20000 a side)"},
    {"png-header-claims-20000x20000.png",
     "Picture too large: 20000 x 20000 pixels (at most 64 million, 20000 a side)"},
    {"bmp-claims-20000x20000.bmp",
     "Picture too large: 20000 x 20000 pixels (at most 64 million, 20000 a side)"},
    {"bmp-claims-8001x8000.bmp",
     "Picture too large: 8001 x 8000 pixels (at most 64 million, 20000 a side)"},
    // 8000 × 8000 is allowed, but these few bytes cannot hold it.
    {"png-header-claims-8000x8000.png", "PNG picture data too short for 8000 x 8000 pixels"},
    {"jpeg-progressive-claims-8000x8000.jpg", "JPEG picture data too short for 8000 x 8000 pixels"},
    {"png-ends-early.png", "PNG picture is truncated"},
    {"png-without-end.png", "PNG picture is truncated"},
    {"jpeg-ends-early.jpg", "Cannot read JPEG picture: Premature end of JPEG file"},
    {"jpeg-data-segment-cut.jpg",
     "Cannot read JPEG picture: Corrupt JPEG data: premature end of data segment"},
};

TEST(HostilePictures, EachReproducerGivesOneClearError) {
    for (const Refused& c : kRefused) {
        SCOPED_TRACE(c.file);
        try {
            readPictureFile(seed(c.file));
            ADD_FAILURE() << "accepted";
        } catch (const PictureError& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
        // The same from memory, as the fuzz target reads it.
        const std::string bytes = readFileBytes(seed(c.file));
        EXPECT_THROW(decodePicture(Bytes(bytes.begin(), bytes.end())), PictureError);
    }
}

// The old readers took gigabytes for these; refusing one now costs next to
// nothing. Bound: 100 MB above what the test program holds, measured in a
// child process.
TEST(HostilePictures, RefusingAReproducerTakesLittleMemory) {
    for (const Refused& c : kRefused) {
        SCOPED_TRACE(c.file);
        const test::ChildResult child = test::runInChild([&] {
            try {
                readPictureFile(seed(c.file));
            } catch (const PictureError&) {
                return 0;
            }
            return 1;
        });
        ASSERT_TRUE(child.exited);
        EXPECT_EQ(child.status, 0);
        EXPECT_LT(child.extraMemoryKb, 100 * 1024);
    }
}

TEST(HostilePictures, ValidSeedsLoad) {
    for (const char* name : {"logo.bmp", "logo.png", "logo.jpg", "logo-progressive.jpg"}) {
        SCOPED_TRACE(name);
        const Bitmap picture = readPictureFile(seed(name));
        EXPECT_GT(picture.width(), 0);
        // Each holds dark ink in its middle and light paper in its corner.
        const int mid = picture.width() / 2;
        EXPECT_LT(redOf(picture.pixel(mid, picture.height() / 2)), 128);
        EXPECT_GT(redOf(picture.pixel(0, 0)), 200);
    }
}

TEST(PictureLimits, SidesAndTotalPixels) {
    struct Case {
        std::uint64_t width, height;
        bool allowed;
    };
    const Case cases[] = {
        {1, 1, true},           {8000, 8000, true}, {20000, 3200, true},
        {3200, 20000, true},    {2800, 2800, true}, {8001, 8000, false},
        {20000, 3201, false},   {20001, 1, false},  {1, 20001, false},
        {0, 5, false},          {5, 0, false},      {UINT32_MAX, UINT32_MAX, false},
        {UINT64_MAX, 1, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(pictureSizeAllowed(c.width, c.height), c.allowed) << c.width << " x " << c.height;
        EXPECT_EQ(pictureSizeError(c.width, c.height).empty(), c.allowed);
    }
}

// ------------------------------------------------- the largest pictures load

// PNG of `side` × `side` white pixels at one bit, compressed as far as zlib
// goes: close to deflate's largest ratio.
Bytes blankPng(int side) {
    Bytes out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_set_write_fn(
        png, &out,
        [](png_structp p, png_bytep data, png_size_t n) {
            auto* o = static_cast<Bytes*>(png_get_io_ptr(p));
            o->insert(o->end(), data, data + n);
        },
        nullptr);
    png_set_IHDR(png, info, side, side, 1, PNG_COLOR_TYPE_GRAY, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_compression_level(png, 9);
    png_write_info(png, info);
    std::vector<png_byte> row((side + 7) / 8, 0xFF);
    for (int y = 0; y < side; ++y)
        png_write_row(png, row.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return out;
}

// Greyscale JPEG of `side` × `side` white pixels with optimised Huffman
// tables: as few bits a block as Huffman coding allows.
Bytes blankJpeg(int side, bool progressive) {
    jpeg_compress_struct cinfo;
    jpeg_error_mgr err;
    cinfo.err = jpeg_std_error(&err);
    jpeg_create_compress(&cinfo);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&cinfo, &buffer, &size);
    cinfo.image_width = static_cast<JDIMENSION>(side);
    cinfo.image_height = static_cast<JDIMENSION>(side);
    cinfo.input_components = 1;
    cinfo.in_color_space = JCS_GRAYSCALE;
    jpeg_set_defaults(&cinfo);
    cinfo.optimize_coding = TRUE;
    if (progressive) jpeg_simple_progression(&cinfo);
    jpeg_start_compress(&cinfo, TRUE);
    std::vector<JSAMPLE> row(static_cast<std::size_t>(side), 255);
    for (int y = 0; y < side; ++y) {
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&cinfo, rows, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    Bytes out(buffer, buffer + size);
    std::free(buffer);
    return out;
}

// The floors on compressed size must never refuse a real file: the most
// compressible pictures there are, at the largest raster size, load.
TEST(PictureLimits, MostCompressiblePicturesStillLoad) {
    constexpr int kSide = 2800;
    struct Case {
        const char* name;
        Bytes file;
    };
    const Case cases[] = {
        {"png", blankPng(kSide)},
        {"jpeg", blankJpeg(kSide, false)},
        {"progressive jpeg", blankJpeg(kSide, true)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Bitmap picture = decodePicture(c.file);
        EXPECT_EQ(picture.width(), kSide);
        EXPECT_EQ(picture.height(), kSide);
        EXPECT_EQ(picture.pixel(kSide - 1, kSide - 1), kWhite);
    }
}

// A picture of exactly the most pixels allowed loads: an 8000 × 8000 one-bit
// BMP of 8 MB, 256 MB of pixels once read.
TEST(PictureLimits, APictureAtTheLimitLoads) {
    constexpr std::uint32_t kSide = 8000, kStride = kSide / 8, kOffset = 14 + 40 + 8;
    Bytes file(kOffset + std::size_t{kStride} * kSide, 0xFF);  // white
    const auto put32 = [&](std::size_t at, std::uint32_t v) {
        for (int i = 0; i < 4; ++i)
            file[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
    };
    file[0] = 'B';
    file[1] = 'M';
    put32(10, kOffset);
    put32(14, 40);
    put32(18, kSide);
    put32(22, kSide);          // bottom-up: the first row is the bottom one
    put32(26, 1 | (1 << 16));  // one plane, one bit
    put32(30, 0);
    put32(46, 2);
    put32(54, 0x000000);                 // colour 0 black
    put32(58, 0xFFFFFF);                 // colour 1 white
    file[kOffset + kStride - 1] = 0xFE;  // bottom-right pixel black
    const Bitmap read = readBmp(file);
    EXPECT_EQ(read.width(), 8000);
    EXPECT_EQ(read.height(), 8000);
    EXPECT_EQ(read.pixel(7999, 7999), kBlack);
    EXPECT_EQ(read.pixel(0, 0), kWhite);
}

}  // namespace
}  // namespace velund
