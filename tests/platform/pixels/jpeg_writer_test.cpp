/*
 * Checks the JPEG encoder: the output opens with the start-of-image marker and a JFIF header
 * holding the given density, and it decodes to the same size with sampled pixels close to the
 * stored ones. Encoding an empty picture and writing to an unwritable path both throw.
 */
#include "platform/pixels/jpeg_writer.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/pixels/picture_file.h"

namespace velund {
namespace {

TEST(JpegWriter, ReadsBackCloseToThePictureWithItsDensity) {
    Bitmap b(64, 40, PixelFormat::Rgb16, 0xFDFDFD);
    for (int y = 10; y < 30; ++y)
        for (int x = 8; x < 56; ++x)
            b.setPixel(x, y, rgb(0x8A, 0x3A, 0x1F));
    // Read as pixels per metre, 25000 × 0.0254 gives the 635 per inch checked below.
    const auto jpeg = encodeJpeg(b, 25000);
    ASSERT_GT(jpeg.size(), 20u);
    EXPECT_EQ(jpeg[0], 0xFF);
    EXPECT_EQ(jpeg[1], 0xD8);
    // JFIF density: unit 1 (per inch), 635 both ways.
    EXPECT_EQ(jpeg[13], 1);
    // JFIF keeps each density as a big-endian 16-bit value at these offsets, after the unit byte.
    EXPECT_EQ(jpeg[14] * 256 + jpeg[15], 635);
    EXPECT_EQ(jpeg[16] * 256 + jpeg[17], 635);

    const Bitmap read = decodePicture(jpeg);
    ASSERT_EQ(read.width(), 64);
    ASSERT_EQ(read.height(), 40);
    // Away from the edges, every channel within a few levels.
    for (auto [x, y] : {std::pair{2, 2}, {30, 20}, {60, 37}, {12, 14}}) {
        // Two samples fall on the background and two inside the rectangle. Comparing against the
        // Rgb16 bitmap's stored colour leaves only JPEG loss in the difference.
        const Color a = b.pixel(x, y), r = read.pixel(x, y);
        EXPECT_LE(std::abs(redOf(a) - redOf(r)), 6) << x << "," << y;
        EXPECT_LE(std::abs(greenOf(a) - greenOf(r)), 6) << x << "," << y;
        EXPECT_LE(std::abs(blueOf(a) - blueOf(r)), 6) << x << "," << y;
    }
}

TEST(JpegWriter, EmptyPictureAndBadPathAreErrors) {
    EXPECT_THROW(encodeJpeg(Bitmap()), JpegError);
    EXPECT_THROW(writeJpegFile(Bitmap(2, 2), "/nonexistent-dir/x.jpg"), IoError);
}

}  // namespace
}  // namespace velund
