/*
 * Tests that BMP, PNG and JPEG files decode to bitmaps with the same ink mask, that bad or
 * unreadable input raises PictureError or IoError, and that loading a centre picture or the
 * start-up picture builds a one-bit mask. The helpers build every test file in memory: testPicture
 * draws a fixed 16 × 16 picture, pngWithAlpha and encodeJpeg encode through the libpng simplified
 * API and libjpeg, and writeFile stores the bytes. PictureFiles gives each test a fresh
 * TempFolder. The StartupPicture tests use TempCurrentFolder so that the relative name
 * "rusgerb.bmp" resolves inside a folder only the test writes to.
 */
#include "platform/pixels/picture_file.h"

#include <gtest/gtest.h>
#include <png.h>

#include <jpeglib.h>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "center/picture_loading.h"
#include "center/startup_picture.h"
#include "center_test_support.h"
#include "model/builtin_pictures.h"
#include "platform/pixels/bmp.h"
#include "platform/pixels/png_writer.h"
#include "platform/pixels/uncolor.h"

namespace velund {
namespace {

using center_test::TempCurrentFolder;

using Bytes = std::vector<std::uint8_t>;

void writeFile(const std::filesystem::path& path, const Bytes& bytes) {
    // trunc matters because loops rewrite the same name (plain.bmp) with shorter or longer
    // contents, and a stale tail would corrupt the next case.
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
}

// 16 × 16: the left half black, the right half white, one grey 8 × 8 block of
// `grey` at the bottom right. Blocks of 8 keep JPEG's losses small.
Bitmap testPicture(int grey = 100) {
    // The picture starts white, so only the painted pixels differ: e.g. (3, 12) is black, (12, 12)
    // is grey and (12, 3) stays white.
    Bitmap b(16, 16, PixelFormat::Rgb32, kWhite);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            if (x < 8) b.setPixel(x, y, kBlack);
            if (x >= 8 && y >= 8) b.setPixel(x, y, rgb(grey, grey, grey));
        }
    return b;
}

// A PNG with an alpha channel: opaque black left half, transparent black
// right half.
Bytes pngWithAlpha() {
    // The libpng simplified API needs a zeroed png_image with version set before any write call.
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = 4;
    image.height = 2;
    image.format = PNG_FORMAT_RGBA;
    std::vector<png_byte> rgba;
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x) {
            // Four bytes per pixel in RGBA order, 4 × 2 pixels = 32 bytes; columns 0 and 1 get
            // alpha 255, columns 2 and 3 get alpha 0.
            rgba.insert(rgba.end(), {0, 0, 0, static_cast<png_byte>(x < 2 ? 255 : 0)});
        }
    png_alloc_size_t size = 0;
    // First pass only measures: row stride 0 lets libpng derive it from the width, and the result
    // is the buffer size to allocate.
    EXPECT_TRUE(png_image_write_get_memory_size(image, size, 0, rgba.data(), 0, nullptr));
    Bytes out(size);
    EXPECT_TRUE(png_image_write_to_memory(&image, out.data(), &size, 0, rgba.data(), 0, nullptr));
    // The size estimate can exceed what was written, so the vector is trimmed to the real length.
    out.resize(size);
    return out;
}

Bytes encodeJpeg(const Bitmap& b, int quality = 95) {
    jpeg_compress_struct cinfo;
    jpeg_error_mgr err;
    cinfo.err = jpeg_std_error(&err);
    jpeg_create_compress(&cinfo);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    // libjpeg allocates and grows the output buffer itself and reports its final length in size;
    // the buffer is released with std::free once copied.
    jpeg_mem_dest(&cinfo, &buffer, &size);
    cinfo.image_width = static_cast<JDIMENSION>(b.width());
    cinfo.image_height = static_cast<JDIMENSION>(b.height());
    cinfo.input_components = 3;
    // The input colour space must be set before jpeg_set_defaults, which picks its defaults from
    // it.
    cinfo.in_color_space = JCS_RGB;
    jpeg_set_defaults(&cinfo);
    // TRUE forces baseline quantisation tables, keeping the output readable by any baseline
    // decoder.
    jpeg_set_quality(&cinfo, quality, TRUE);
    jpeg_start_compress(&cinfo, TRUE);
    // One RGB scanline, three samples per pixel, reused for every row.
    std::vector<JSAMPLE> row(static_cast<std::size_t>(b.width()) * 3);
    for (int y = 0; y < b.height(); ++y) {
        for (int x = 0; x < b.width(); ++x) {
            const Color c = b.pixel(x, y);
            row[3 * x] = static_cast<JSAMPLE>(redOf(c));
            row[3 * x + 1] = static_cast<JSAMPLE>(greenOf(c));
            row[3 * x + 2] = static_cast<JSAMPLE>(blueOf(c));
        }
        // jpeg_write_scanlines takes an array of row pointers; one row is passed per call.
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&cinfo, rows, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    // The bytes are copied out before freeing the libjpeg buffer, so the returned vector owns its
    // data.
    Bytes out(buffer, buffer + size);
    std::free(buffer);
    return out;
}

// Each test gets its own TempFolder, and file() places a name inside it.
class PictureFiles : public ::testing::Test {
  protected:
    std::filesystem::path file(const std::string& name) { return folder.file(name); }
    TempFolder folder;
};

TEST_F(PictureFiles, BmpPngAndJpegGiveTheSameInkMask) {
    const Bitmap picture = testPicture();
    // Masks are compared instead of pixels because JPEG is lossy; at threshold 128 the black half
    // and grey-100 block are ink, white is not.
    const Bitmap expected = inkMask(picture, 128);
    struct Case {
        const char* name;
        Bytes bytes;
    };
    const Case cases[] = {
        {"picture.bmp", writeBmp(picture, BmpDepth::Bits24)},
        {"picture.png", encodePng(picture)},
        {"picture.jpg", encodeJpeg(picture)},
        // The kind is told by the content, not by the name.
        {"really-a-png.bmp", encodePng(picture)},
    };
    // Each case goes through both the file path and the in-memory decoder, so the two entry points
    // must agree.
    for (const Case& c : cases) {
        writeFile(file(c.name), c.bytes);
        const Bitmap read = readPictureFile(file(c.name));
        EXPECT_EQ(read.width(), 16) << c.name;
        EXPECT_EQ(read.height(), 16) << c.name;
        EXPECT_EQ(inkMask(read, 128), expected) << c.name;
        EXPECT_EQ(inkMask(decodePicture(c.bytes), 128), expected) << c.name;
    }
}

TEST_F(PictureFiles, PngPixelsAreExactAndTransparencyIsPaper) {
    Bitmap b(3, 1, PixelFormat::Rgb32);
    b.setPixel(0, 0, rgb(1, 2, 3));
    b.setPixel(1, 0, rgb(250, 128, 7));
    b.setPixel(2, 0, kBlack);
    // PNG is lossless, so every pixel must come back exactly.
    const Bitmap read = decodePicture(encodePng(b));
    for (int x = 0; x < 3; ++x)
        EXPECT_EQ(read.pixel(x, 0), b.pixel(x, 0)) << x;

    const Bitmap alpha = decodePicture(pngWithAlpha());
    ASSERT_EQ(alpha.width(), 4);
    // Column 0 is opaque black and stays black; column 3 is fully transparent and reads back
    // white, as paper.
    EXPECT_EQ(alpha.pixel(0, 1), kBlack);
    EXPECT_EQ(alpha.pixel(3, 1), kWhite);
}

TEST_F(PictureFiles, UnreadableFilesRaiseTheirErrors) {
    const Bytes png = encodePng(testPicture());
    // Large enough that a cut falls inside the picture data, past the tables.
    Bitmap pattern(256, 256, PixelFormat::Rgb32);
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x)
            pattern.setPixel(x, y, rgb(x, y, (x * y) & 255));
    const Bytes jpeg = encodeJpeg(pattern);
    Bytes bmp = writeBmp(testPicture(), BmpDepth::Bits24);
    // The 14-byte file header ends at offset 14, so this byte is the low byte of the info header
    // size.
    bmp[14] = 99;  // an info header size no BMP has
    struct Case {
        const char* name;
        Bytes bytes;
    };
    const Case cases[] = {
        {"empty", {}},
        {"text", {'h', 'e', 'l', 'l', 'o'}},
        {"png-cut", Bytes(png.begin(), png.begin() + static_cast<long>(png.size() / 2))},
        {"png-signature-only", Bytes(png.begin(), png.begin() + 8)},
        {"jpeg-cut", Bytes(jpeg.begin(), jpeg.begin() + static_cast<long>(jpeg.size() * 3 / 4))},
        {"jpeg-marker-only", {0xFF, 0xD8, 0xFF}},
        {"png-too-wide", encodePng(Bitmap(kBmpMaxDimension + 1, 1))},
        {"jpeg-too-wide", encodeJpeg(Bitmap(kBmpMaxDimension + 1, 1))},
        {"bmp-bad-header", bmp},
        {"bmp-cut", Bytes(bmp.begin(), bmp.begin() + 20)},
    };
    // Every case must fail through both the file path and the byte decoder.
    for (const Case& c : cases) {
        writeFile(file(c.name), c.bytes);
        EXPECT_THROW(readPictureFile(file(c.name)), PictureError) << c.name;
        EXPECT_THROW(decodePicture(c.bytes), PictureError) << c.name;
    }
    // A missing file is an IoError, not a PictureError, and carries the path it was asked for.
    try {
        readPictureFile(file("missing.bmp"));
        ADD_FAILURE() << "a missing file was read";
    } catch (const IoError& e) {
        EXPECT_STREQ(e.what(), "File not found");
        EXPECT_EQ(e.path(), file("missing.bmp"));
    }
    // A folder path is refused as an IoError.
    EXPECT_THROW(readPictureFile(folder.path()), IoError);
    // An endless stream is refused before a byte is read.
    try {
        readPictureFile("/dev/zero");
        ADD_FAILURE() << "a device was read";
    } catch (const IoError& e) {
        EXPECT_EQ(e.reason(), "is not a regular file");
    }
}

// Both slider values here pair with thresholds that add to 255: 127 gives 128, 200 gives 55.
TEST_F(PictureFiles, LoadingMakesTheOneBitMaskWithTheSliderThreshold) {
    TSealDesign design = startupDesign();
    // The colour is set before loading so that colorAtLoad can be checked to take it.
    design.pictures[3].color = rgb(0, 0, 200);
    writeFile(file("grey.bmp"), writeBmp(testPicture(100), BmpDepth::Bits24));

    // Brightness 127: threshold 128, the grey 100 block is ink.
    loadCenterPicture(design, 3, file("grey.bmp"));
    const Bitmap& mask = design.pictures[3].bitmap;
    EXPECT_TRUE(mask.isMono());
    EXPECT_EQ(mask, inkMask(testPicture(100), 128));
    // At threshold 128, grey 100 in the block at (12, 12) is ink.
    EXPECT_EQ(mask.pixel(12, 12), kBlack);
    EXPECT_EQ(design.pictures[3].colorAtLoad, rgb(0, 0, 200));
    // The other pictures keep theirs.
    EXPECT_EQ(design.pictures[2].bitmap, startupDesign().pictures[2].bitmap);

    // A brighter slider thins the mask: threshold 55 leaves the grey block out.
    design.pictureBrightness = 200;
    loadCenterPicture(design, 3, file("grey.bmp"));
    // At threshold 55 the grey block is paper while the black half at (0, 0) stays ink.
    EXPECT_EQ(design.pictures[3].bitmap.pixel(12, 12), kWhite);
    EXPECT_EQ(design.pictures[3].bitmap.pixel(0, 0), kBlack);
}

TEST_F(PictureFiles, WhiteAndBlackFilesGiveEmptyAndSolidMasks) {
    struct Case {
        const char* what;
        Color fill;
        BmpDepth depth;
        int brightness;
        Color mask;
    };
    const Case cases[] = {
        {"white 24-bit", kWhite, BmpDepth::Bits24, 127, kWhite},
        {"white 1-bit", kWhite, BmpDepth::Bits1, 127, kWhite},
        {"black 24-bit", kBlack, BmpDepth::Bits24, 127, kBlack},
        {"black 1-bit", kBlack, BmpDepth::Bits1, 127, kBlack},
        {"white, slider at 0", kWhite, BmpDepth::Bits24, 0, kBlack},
        {"light grey, slider at 0", rgb(250, 251, 252), BmpDepth::Bits16, 0, kBlack},
    };
    for (const Case& c : cases) {
        TSealDesign design = startupDesign();
        design.pictureBrightness = c.brightness;
        writeFile(file("plain.bmp"), writeBmp(Bitmap(9, 4, PixelFormat::Rgb32, c.fill), c.depth));
        loadCenterPicture(design, 1, file("plain.bmp"));
        const Bitmap& mask = design.pictures[1].bitmap;
        EXPECT_TRUE(mask.isMono()) << c.what;
        // The mask must be one uniform Mono1 bitmap of the expected colour: all paper for white
        // files, all ink for black ones, and all ink for any file at slider 0.
        EXPECT_EQ(mask, Bitmap(9, 4, PixelFormat::Mono1, c.mask)) << c.what;
    }
}

TEST_F(PictureFiles, AFailedLoadLeavesTheDesignAsItWas) {
    TSealDesign design = startupDesign();
    design.pictures[2].color = rgb(9, 9, 9);
    design.pictures[2].colorAtLoad = rgb(1, 1, 1);
    // A full copy of the design, compared after every failing call.
    const TSealDesign before = design;
    // The file starts like a BMP and then ends, so decoding fails instead of the file being
    // missing.
    writeFile(file("garbage.bmp"), {'B', 'M', 0, 0});
    writeFile(file("good.bmp"), writeBmp(testPicture(), BmpDepth::Bits24));

    EXPECT_THROW(loadCenterPicture(design, 2, file("missing.bmp")), IoError);
    EXPECT_THROW(loadCenterPicture(design, 2, file("garbage.bmp")), PictureError);
    // Indices 0 and 6 are rejected with std::out_of_range even for a readable file.
    EXPECT_THROW(loadCenterPicture(design, 0, file("good.bmp")), std::out_of_range);
    EXPECT_THROW(loadCenterPicture(design, 6, file("good.bmp")), std::out_of_range);
    EXPECT_TRUE(design == before);
}

TEST(StartupPicture, RusgerbInTheCurrentFolderReplacesTheEmblem) {
    TempCurrentFolder cwd;
    // Grey 100 is ink at the start-up threshold 128, grey 200 is not.
    Bitmap picture = testPicture(100);
    // (15, 0) lies in the white half; grey 200 there is paper at threshold 128.
    picture.setPixel(15, 0, rgb(200, 200, 200));
    writeBmpFile("rusgerb.bmp", picture, BmpDepth::Bits24);

    const Bitmap mask = startupCenterPicture();
    EXPECT_TRUE(mask.isMono());
    EXPECT_EQ(mask, inkMask(picture, 128));
    EXPECT_EQ(mask.pixel(12, 12), kBlack);
    EXPECT_EQ(mask.pixel(15, 0), kWhite);

    const TSealDesign design = loadStartupDesign();
    // The loaded mask fills every picture slot, but only slot 1 is shown in the centre.
    for (int i = 1; i <= kCenterPictureCount; ++i) {
        EXPECT_EQ(design.pictures[i].bitmap, mask) << i;
        EXPECT_EQ(design.pictures[i].inCenter, i == 1) << i;
    }
}

TEST(StartupPicture, WithoutAReadableRusgerbTheEmblemStaysSilently) {
    TempCurrentFolder cwd;
    EXPECT_EQ(startupCenterPicture(), builtinCenterEmblem());
    EXPECT_EQ(loadStartupDesign(), startupDesign());

    // Unreadable content falls back to the built-in emblem without throwing.
    writeFile(cwd.folder().file("rusgerb.bmp"), {'n', 'o', 't', ' ', 'a', ' ', 'b', 'm', 'p'});
    EXPECT_EQ(startupCenterPicture(), builtinCenterEmblem());
    std::filesystem::remove(cwd.folder().file("rusgerb.bmp"));
    // A folder with the same name also falls back to the emblem.
    std::filesystem::create_directory(cwd.folder().file("rusgerb.bmp"));
    EXPECT_EQ(startupCenterPicture(), builtinCenterEmblem());
}

}  // namespace
}  // namespace velund
