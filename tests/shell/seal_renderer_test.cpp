#include "shell/seal_renderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "center/startup_picture.h"

namespace velund {
namespace {

constexpr Color kBackground = 0xFDFDFD;

// Colour along the ray from the centre to the right, pixel by pixel.
std::vector<Color> rayRight(const Bitmap& b) {
    std::vector<Color> ray;
    for (int x = b.width() / 2; x < b.width(); ++x)
        ray.push_back(b.pixel(x, b.height() / 2));
    return ray;
}

TEST(SealRenderer, StartUpSealHasItsFrameAndTheEmblemInside) {
    TSealDesign design = startupDesign();
    const TSealTexts texts = startupTexts();
    std::vector<std::string> status;
    SealRenderer seal(design, texts, [&](const std::string& s) { status.push_back(s); });
    Bitmap raster(1000, 1000, PixelFormat::Rgb16);
    seal.render(raster, true);

    // Frame: ink from 19 to 18.6 mm and from 18.2 to 18.0 mm, 25 px per mm.
    const std::vector<Color> ray = rayRight(raster);
    for (int r = 466; r < 475; ++r)
        EXPECT_EQ(ray[r], kBlack) << r;
    for (int r = 456; r < 465; ++r)
        EXPECT_EQ(ray[r], kWhite) << r;
    for (int r = 451; r < 455; ++r)
        EXPECT_EQ(ray[r], kBlack) << r;
    for (int r = 476; r < 500; ++r)
        EXPECT_EQ(ray[r], kBackground) << r;
    EXPECT_DOUBLE_EQ(seal.state().depthLimitMm, 19);

    // Every ink pixel lies inside the frame; the emblem puts ink at the centre.
    int centreInk = 0;
    for (int y = 0; y < 1000; ++y) {
        for (int x = 0; x < 1000; ++x) {
            const Color c = raster.pixel(x, y);
            const double r = std::hypot(x + 0.5 - 500, y + 0.5 - 500);
            if (r > 476) {
                ASSERT_EQ(c, kBackground) << x << "," << y;
            }
            if (c == kBlack && r < 300) ++centreInk;
        }
    }
    EXPECT_GT(centreInk, 5000);
    // Progress texts of every layer, and a cleared status bar at the end.
    // Progress of the layers that count it, and a cleared status bar at the end.
    auto shown = [&](const std::string& text) {
        return std::find(status.begin(), status.end(), text) != status.end();
    };
    EXPECT_TRUE(shown("Наложение строки 1: 100%"));
    EXPECT_TRUE(shown("Наложение центральных рисунков: 100%"));
    EXPECT_EQ(status.back(), "");
}

TEST(SealRenderer, FullSealKeepsTextInsideTheFrame) {
    TSealDesign design = startupDesign();
    TSealTexts texts = startupTexts();
    CharFormat arial;
    arial.fontName = "Arial";
    arial.sizePt = 15;
    texts.upperRows = RichTextDocument::fromPlainText(
        std::string_view("ОБЩЕСТВО С ОГРАНИЧЕННОЙ ОТВЕТСТВЕННОСТЬЮ"), arial);
    texts.lowerRows = RichTextDocument::fromPlainText(std::string_view("* МОСКВА *"), arial);
    arial.sizePt = 6;
    texts.centerLines = RichTextDocument::fromPlainText(
        std::string_view("ОГРН 1234567890123\nИНН 7701234567"), arial);
    SealRenderer seal(design, texts);
    Bitmap raster(1000, 1000, PixelFormat::Rgb16);
    seal.render(raster, true);

    int textInk = 0;
    for (int y = 0; y < 1000; ++y) {
        for (int x = 0; x < 1000; ++x) {
            const double r = std::hypot(x + 0.5 - 500, y + 0.5 - 500);
            const Color c = raster.pixel(x, y);
            ASSERT_TRUE(c == kBlack || c == kWhite || c == kBackground) << std::hex << c;
            if (r > 476) {
                ASSERT_EQ(c, kBackground);
            }
            // The rows lie between the frame (inner edge 18.0 mm) and the centre.
            if (c == kBlack && r > 300 && r < 449) ++textInk;
        }
    }
    EXPECT_GT(textInk, 3000);
    EXPECT_GT(seal.state().depthMm, 1.0 + 3.0);  // frame plus a row of 3 mm characters
}

}  // namespace
}  // namespace velund
