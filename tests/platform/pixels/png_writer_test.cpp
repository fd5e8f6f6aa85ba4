#include "platform/pixels/png_writer.h"

#include <gtest/gtest.h>
#include <png.h>

namespace velund {
namespace {

// Decodes with libpng's simplified API into RGB bytes.
std::vector<std::uint8_t> decodeRgb(const std::vector<std::uint8_t>& data, int& w, int& h) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    EXPECT_TRUE(png_image_begin_read_from_memory(&image, data.data(), data.size()));
    image.format = PNG_FORMAT_RGB;
    std::vector<std::uint8_t> pixels(PNG_IMAGE_SIZE(image));
    EXPECT_TRUE(png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr));
    w = static_cast<int>(image.width);
    h = static_cast<int>(image.height);
    return pixels;
}

TEST(PngWriter, ColourAndMonoPicturesDecodeToTheSamePixels) {
    for (PixelFormat f : {PixelFormat::Rgb32, PixelFormat::Rgb16, PixelFormat::Mono1}) {
        Bitmap b(11, 3, f, 0xFDFDFD);
        b.setPixel(0, 0, 0x0000FF);
        b.setPixel(10, 2, 0x123456);
        b.setPixel(9, 1, kBlack);
        int w = 0, h = 0;
        const auto bytes = decodeRgb(encodePng(b), w, h);
        ASSERT_EQ(w, 11);
        ASSERT_EQ(h, 3);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const Color c = b.pixel(x, y);
                const std::uint8_t* p = &bytes[(static_cast<std::size_t>(y) * w + x) * 3];
                EXPECT_EQ(rgb(p[0], p[1], p[2]), c) << x << "," << y;
            }
    }
}

TEST(PngWriter, EmptyPictureAndBadPathAreErrors) {
    EXPECT_THROW(encodePng(Bitmap()), PngError);
    EXPECT_THROW(writePngFile(Bitmap(2, 2), "/nonexistent-dir/x.png"), IoError);
}

}  // namespace
}  // namespace velund
