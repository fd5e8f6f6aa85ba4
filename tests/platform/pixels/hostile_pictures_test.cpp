// Pictures sent by a careless or malicious sender: the seed files of the
// picture fuzz target (fuzz/corpus/picture_fuzz, described in
// fuzz/corpus/README.md) each give one clear error, cheaply, and the limits
// still let the largest allowed pictures through.
#include <gtest/gtest.h>
#include <jpeglib.h>
#include <png.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "platform/pixels/bmp.h"
#include "platform/pixels/picture_file.h"
#include "platform/pixels/picture_limits.h"
#include "platform/pixels/uncolor.h"
#include "platform/system/file_io.h"
#include "platform/system/run_budget.h"
#include "platform/system/temp_folder.h"
#include "tests/support/child_process.h"
#include "tests/support/sanitizers.h"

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

// ------------------------------------------- crafted JPEG files of the sweep

JSAMPLE white(int, int) {
    return 255;
}

struct JpegSpec {
    int width, height;
    bool arithmetic = false;
    bool progressive = false;
    JSAMPLE (*grey)(int x, int y) = white;   // the grey level of pixel (x, y)
    std::vector<jpeg_scan_info> scans = {};  // a scan script of its own, if any
};

Bytes encodeJpeg(const JpegSpec& spec) {
    jpeg_compress_struct cinfo;
    jpeg_error_mgr err;
    cinfo.err = jpeg_std_error(&err);
    jpeg_create_compress(&cinfo);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&cinfo, &buffer, &size);
    cinfo.image_width = static_cast<JDIMENSION>(spec.width);
    cinfo.image_height = static_cast<JDIMENSION>(spec.height);
    cinfo.input_components = 1;
    cinfo.in_color_space = JCS_GRAYSCALE;
    jpeg_set_defaults(&cinfo);
    cinfo.arith_code = spec.arithmetic ? TRUE : FALSE;
    if (spec.progressive) jpeg_simple_progression(&cinfo);
    if (!spec.scans.empty()) {
        cinfo.scan_info = spec.scans.data();
        cinfo.num_scans = static_cast<int>(spec.scans.size());
    }
    jpeg_start_compress(&cinfo, TRUE);
    std::vector<JSAMPLE> row(static_cast<std::size_t>(spec.width));
    for (int y = 0; y < spec.height; ++y) {
        for (int x = 0; x < spec.width; ++x)
            row[x] = spec.grey(x, y);
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&cinfo, rows, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    Bytes out(buffer, buffer + size);
    std::free(buffer);
    return out;
}

// The offset of the first marker `code` (0xFFcc) of a JPEG file.
std::size_t findMarker(const Bytes& file, std::uint8_t code) {
    for (std::size_t i = 2; i + 1 < file.size(); ++i) {
        if (file[i] == 0xFF && file[i + 1] == code) return i;
    }
    return file.size();
}

// The file with its frame header claiming width × height.
Bytes claimingSize(Bytes file, int width, int height) {
    std::size_t sof = findMarker(file, 0xC0);
    if (sof == file.size()) sof = findMarker(file, 0xC2);
    if (sof == file.size()) sof = findMarker(file, 0xC9);  // arithmetic, sequential
    file[sof + 5] = static_cast<std::uint8_t>(height >> 8);
    file[sof + 6] = static_cast<std::uint8_t>(height);
    file[sof + 7] = static_cast<std::uint8_t>(width >> 8);
    file[sof + 8] = static_cast<std::uint8_t>(width);
    return file;
}

// Noise in the top quarter (which the arithmetic coder cannot squeeze), plain
// white below.
JSAMPLE noisyTop(int x, int y) {
    return y < 64 ? static_cast<JSAMPLE>((x * 7919 + y * 104729) % 251) : JSAMPLE{255};
}

// 8 × 8 blocks of random greys: data in every block's DC coefficient only.
JSAMPLE blockGreys(int x, int y) {
    std::uint32_t h = static_cast<std::uint32_t>(x / 8) * 2654435761u ^
                      static_cast<std::uint32_t>(y / 8) * 40503u;
    h ^= h >> 13;
    return static_cast<JSAMPLE>(h * 2246822519u >> 24);
}

// A scan script of 21 scans: the DC scan, AC coefficients 1..19 one at a
// time, then the rest.
std::vector<jpeg_scan_info> bandAScan() {
    std::vector<jpeg_scan_info> scans;
    const auto add = [&](int from, int to) {
        jpeg_scan_info scan{};
        scan.comps_in_scan = 1;
        scan.Ss = from;
        scan.Se = to;
        scans.push_back(scan);
    };
    add(0, 0);
    for (int k = 1; k < 20; ++k)
        add(k, k);
    add(20, 63);
    return scans;
}

Bytes arithmeticClaimingHuge() {
    return claimingSize(encodeJpeg({16, 16, true}), 8000, 8000);
}

// An arithmetic-coded picture whose data segment is cut in half and closed by
// an end-of-image marker.
Bytes arithmeticCut() {
    Bytes file = encodeJpeg({256, 256, true, false, noisyTop});
    const std::size_t sos = findMarker(file, 0xDA);
    const std::size_t data = sos + 2 + ((file[sos + 2] << 8) | file[sos + 3]);
    file.resize(data + (file.size() - data) / 8);
    file.push_back(0xFF);
    file.push_back(0xD9);
    return file;
}

// A small picture claiming 8000 × 8000, padded to the old floor with
// comment segments.
Bytes paddedWithComments() {
    Bytes file = claimingSize(encodeJpeg({64, 64, false, false, noisyTop}), 8000, 8000);
    Bytes comments;
    for (int i = 0; i < 10; ++i) {
        comments.push_back(0xFF);
        comments.push_back(0xFE);
        comments.push_back(0xFF);
        comments.push_back(0xFF);
        comments.insert(comments.end(), 0xFFFF - 2, 'x');
    }
    file.insert(file.begin() + 2, comments.begin(), comments.end());
    return file;
}

// 8000 × 8000 progressive in 21 scans: long enough for the floor, but 21
// passes over the largest picture.
Bytes manyScans() {
    return encodeJpeg({8000, 8000, false, true, blockGreys, bandAScan()});
}

struct CraftedRefusal {
    const char* name;
    std::function<Bytes()> make;
    const char* message;
};

const CraftedRefusal kCraftedRefusals[] = {
    {"arithmetic data claiming 8000 x 8000", arithmeticClaimingHuge,
     "JPEG picture data too short for 8000 x 8000 pixels"},
    {"arithmetic data cut and closed", arithmeticCut,
     "Cannot read JPEG picture: arithmetic-coded data ends early"},
    {"padded with comments", paddedWithComments,
     "JPEG picture data too short for 8000 x 8000 pixels"},
    {"21 scans of 8000 x 8000", manyScans, "Cannot read JPEG picture: too many scans for its size"},
};

// Each is refused with its message, in a child process under 2 s and 300 MB
// (bounds far above what refusing takes, for a slow machine).
TEST(HostilePictures, CraftedJpegFilesAreRefusedCheaply) {
    for (const CraftedRefusal& c : kCraftedRefusals) {
        SCOPED_TRACE(c.name);
        const Bytes file = c.make();
        try {
            decodePicture(file);
            ADD_FAILURE() << "accepted";
        } catch (const PictureError& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
        const auto start = std::chrono::steady_clock::now();
        const test::ChildResult child = test::runInChild([&] {
            try {
                decodePicture(file);
            } catch (const PictureError&) {
                return 0;
            }
            return 1;
        });
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        ASSERT_TRUE(child.exited);
        EXPECT_EQ(child.status, 0);
        EXPECT_LT(child.extraMemoryKb, 300 * 1024);
        if (!test::kUnderAddressSanitizer) {
            EXPECT_LT(seconds, 2.0);
        }
    }
}

// Real arithmetic-coded and progressive files still load: blank, noisy and
// with a blank tail (whose coded data ends before its last blocks).
TEST(HostilePictures, WholeArithmeticAndProgressiveFilesLoad) {
    struct Case {
        const char* name;
        JpegSpec spec;
    };
    const Case cases[] = {
        {"arithmetic, noisy top", {256, 256, true, false, noisyTop}},
        {"arithmetic, block greys", {512, 512, true, false, blockGreys}},
        {"arithmetic progressive", {512, 512, true, true, blockGreys}},
        {"21 scans of a small picture", {512, 512, false, true, blockGreys, bandAScan()}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Bitmap picture = decodePicture(encodeJpeg(c.spec));
        ASSERT_EQ(picture.width(), c.spec.width);
        // Lossy, but close to what was encoded.
        for (const auto& [x, y] : {std::pair{3, 5}, std::pair{200, 40}, std::pair{100, 250}}) {
            EXPECT_NEAR(redOf(picture.pixel(x, y)), c.spec.grey(x, y), 40) << x << "," << y;
        }
    }
}

// ------------------------------------------------ straight to the ink mask

// A picture read into its ink mask is the mask of the picture read whole, for
// every format; the shades give the same mask at any threshold.
TEST(InkMaskReading, EqualsTheMaskOfTheWholePicture) {
    for (const char* name : {"logo.bmp", "logo.png", "logo.jpg", "logo-progressive.jpg"}) {
        SCOPED_TRACE(name);
        const Bitmap whole = readPictureFile(seed(name));
        for (const std::uint8_t threshold : {0, 60, 128, 200, 255}) {
            EXPECT_EQ(readInkMask(seed(name), threshold), inkMask(whole, threshold));
            EXPECT_EQ(inkMask(readPictureShades(seed(name)), threshold), inkMask(whole, threshold));
        }
    }
}

// An RGB picture of coloured stripes and blobs, interlaced or not.
Bytes colourPng(int width, int height, bool interlaced) {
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
    png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_RGB,
                 interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    const int passes = png_set_interlace_handling(png);
    std::vector<png_byte> row(static_cast<std::size_t>(width) * 3);
    for (int pass = 0; pass < passes; ++pass) {
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                row[3 * x] = static_cast<png_byte>(x * 5 + y);
                row[3 * x + 1] = static_cast<png_byte>((x * y) % 256);
                row[3 * x + 2] = static_cast<png_byte>(255 - y * 3);
            }
            png_write_row(png, row.data());
        }
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return out;
}

// An interlaced PNG decodes to the same colours as a plain one; read into an
// ink mask it gives the mask of those colours.
TEST(InkMaskReading, InterlacedPngKeepsItsColoursAndItsMask) {
    const Bitmap plain = decodePicture(colourPng(61, 47, false));
    const Bitmap interlaced = decodePicture(colourPng(61, 47, true));
    EXPECT_EQ(interlaced, plain);
    EXPECT_NE(plain.pixel(10, 10), plain.pixel(40, 30));
    TempFolder folder;
    const Bytes file = colourPng(61, 47, true);
    std::FILE* f = std::fopen(folder.file("i.png").c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fwrite(file.data(), 1, file.size(), f);
    std::fclose(f);
    for (const std::uint8_t threshold : {40, 128, 200})
        EXPECT_EQ(readInkMask(folder.file("i.png"), threshold), inkMask(plain, threshold));
}

// A one-bit BMP of side × side white pixels with a black bottom-right pixel.
Bytes monoBmp(std::uint32_t side) {
    const std::uint32_t stride = (side + 31) / 32 * 4, offset = 14 + 40 + 8;
    Bytes file(offset + std::size_t{stride} * side, 0xFF);
    std::fill(file.begin(), file.begin() + offset, 0);
    const auto put32 = [&](std::size_t at, std::uint32_t v) {
        for (int i = 0; i < 4; ++i)
            file[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
    };
    file[0] = 'B';
    file[1] = 'M';
    put32(10, offset);
    put32(14, 40);
    put32(18, side);
    put32(22, side);
    put32(26, 1 | (1 << 16));
    put32(46, 2);
    put32(54, 0x000000);
    put32(58, 0xFFFFFF);
    return file;
}

// Decoding straight to the mask holds the mask and a few rows, not a
// full-colour copy: at most 1.5 × the mask (a mask takes four bytes a pixel
// in memory), measured in a child process.
TEST(InkMaskReading, PeaksWithinHalfAMaskMore) {
    constexpr int kSide = 4000;
    const std::uint64_t maskKb = std::uint64_t{kSide} * kSide * 4 / 1024;
    char dir[] = "/tmp/velund-mask-XXXXXX";
    ASSERT_NE(::mkdtemp(dir), nullptr);
    const std::filesystem::path folder(dir);
    struct Case {
        const char* name;
        Bytes file;
    };
    const Case cases[] = {
        {"mask.bmp", monoBmp(kSide)},
        {"mask.png", blankPng(kSide)},
        {"mask.jpg", blankJpeg(kSide, false)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::filesystem::path path = folder / c.name;
        {
            std::FILE* f = std::fopen(path.c_str(), "wb");
            ASSERT_NE(f, nullptr);
            std::fwrite(c.file.data(), 1, c.file.size(), f);
            std::fclose(f);
        }
        const test::ChildResult child = test::runInChild([&] {
            const Bitmap mask = readInkMask(path, 128);
            return mask.width() == kSide ? 0 : 1;
        });
        ASSERT_TRUE(child.exited);
        EXPECT_EQ(child.status, 0);
        // The compressed file is held too (PNG and JPEG), a few MB here.
        EXPECT_LT(static_cast<std::uint64_t>(child.extraMemoryKb),
                  maskKb * 3 / 2 + c.file.size() / 1024 + 8 * 1024);
    }
    std::filesystem::remove_all(folder);
}

// ------------------------------------------------------ the run's budget

// Pictures are charged to the run that loads them; one that would take the
// run over is refused before it is decoded, naming the budget.
TEST(RunBudget, PicturesShareOneBudget) {
    const Bytes small = monoBmp(100);
    RunBudget run;
    EXPECT_EQ(readBmp(small).width(), 100);
    chargePixels(100'000'000);  // pictures loaded before
    EXPECT_EQ(run.pixelsUsed(), 100'010'000u);
    struct Case {
        const char* name;
        std::function<void()> load;
    };
    const Bytes png = blankPng(6000);
    const Bytes jpeg = blankJpeg(6000, false);
    const Case cases[] = {
        {"bmp", [] { readBmp(monoBmp(6000)); }},
        {"png", [&] { decodePicture(png); }},
        {"jpeg", [&] { decodePicture(jpeg); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            c.load();
            ADD_FAILURE() << "accepted over the budget";
        } catch (const BudgetError& e) {
            EXPECT_STREQ(e.what(),
                         "Pictures over the budget: 137 million pixels in all, at most 128 "
                         "million pixels");
        }
    }
    EXPECT_EQ(run.pixelsUsed(), 100'010'000u);
    {
        RunBudget inner;  // joins the open run
        EXPECT_THROW(readBmp(monoBmp(6000)), BudgetError);
    }
    // Without a run, each picture is held to the budget alone.
}

TEST(RunBudget, WithoutARunEachItemStandsAlone) {
    EXPECT_EQ(readBmp(monoBmp(100)).width(), 100);
    EXPECT_NO_THROW(chargePixels(kRunPixelBudget));
    EXPECT_NO_THROW(chargePixels(kRunPixelBudget));
    EXPECT_THROW(chargePixels(kRunPixelBudget + 1), BudgetError);
    EXPECT_THROW(chargeText(kRunTextBudget + 1), BudgetError);
}

}  // namespace
}  // namespace velund
