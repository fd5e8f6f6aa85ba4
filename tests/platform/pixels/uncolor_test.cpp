/*
 * Checks how uncolor turns a colour picture into ink and white, how inkMask builds the mono ink
 * mask, and how uncolorThreshold maps the brightness slider to a threshold. uncolor writes the
 * given ink colour wherever a source pixel counts as ink and white everywhere else. The target
 * takes the source's size but keeps its own pixel format, and the source and target may be the
 * same bitmap.
 */
#include "platform/pixels/uncolor.h"

#include <gtest/gtest.h>

namespace velund {
namespace {

// A pixel is ink when at least one channel is at or below the threshold. At 128, rgb(255, 255,
// 128) is ink because its blue channel equals 128, while rgb(129, 129, 129) is not. Threshold 255
// makes every pixel ink; threshold 0 makes only pixels with a zero channel ink.
TEST(Uncolor, AnyChannelAtOrBelowTheThresholdIsInk) {
    struct Case {
        int threshold;
        Color pixel;
        bool ink;
    };
    const Case cases[] = {
        {128, rgb(128, 255, 255), true}, {128, rgb(255, 128, 255), true},
        {128, rgb(255, 255, 128), true}, {128, rgb(129, 129, 129), false},
        {128, rgb(0, 0, 0), true},       {128, rgb(255, 255, 255), false},
        {0, rgb(0, 255, 255), true},     {0, rgb(1, 1, 1), false},
        {0, rgb(255, 255, 0), true},     {255, rgb(255, 255, 255), true},
        {255, rgb(254, 255, 255), true}, {254, rgb(255, 255, 255), false},
        {100, rgb(200, 100, 200), true}, {100, rgb(101, 200, 255), false},
    };
    for (const Case& c : cases) {
        Bitmap source(1, 1, PixelFormat::Rgb32, c.pixel);
        Bitmap target(1, 1, PixelFormat::Rgb32);
        // Every case keeps its threshold within 0..255, so the cast never wraps.
        uncolor(source, static_cast<std::uint8_t>(c.threshold), target, rgb(10, 20, 30));
        EXPECT_EQ(target.pixel(0, 0), c.ink ? rgb(10, 20, 30) : kWhite)
            << "threshold " << c.threshold << " pixel " << std::hex << c.pixel;
    }
}

// The "slider at 0" cases use threshold 255, the value uncolorThreshold(0) gives in the last test.
TEST(Uncolor, WhiteSourceGivesAnEmptyMaskAndBlackOrThreshold255ASolidOne) {
    struct Case {
        const char* what;
        Color source;
        int threshold;
        Color expected;
    };
    const Case cases[] = {
        {"white file", kWhite, 128, kWhite},
        {"black file", kBlack, 128, kBlack},
        {"white file, slider at 0", kWhite, 255, kBlack},
        {"grey file, slider at 0", rgb(200, 210, 220), 255, kBlack},
    };
    for (const Case& c : cases) {
        const Bitmap source(7, 5, PixelFormat::Rgb32, c.source);
        // The mask has the source's size and is mono, with black for ink.
        const Bitmap mask = inkMask(source, static_cast<std::uint8_t>(c.threshold));
        EXPECT_TRUE(mask.isMono()) << c.what;
        ASSERT_EQ(mask.width(), 7) << c.what;
        ASSERT_EQ(mask.height(), 5) << c.what;
        for (Color p : mask.pixels())
            ASSERT_EQ(p, c.expected) << c.what;
    }
}

TEST(Uncolor, TargetTakesTheSourceSizeKeepsItsFormatAndLosesItsOldPixels) {
    Bitmap source(3, 2, PixelFormat::Rgb32, kWhite);
    source.setPixel(0, 0, rgb(50, 60, 70));
    // This pixel is ink because its blue channel, 20, is at or below 128.
    source.setPixel(2, 1, rgb(255, 255, 20));
    Bitmap target(10, 10, PixelFormat::Rgb16, rgb(1, 2, 3));  // old content
    uncolor(source, 128, target, rgb(200, 0, 0));
    EXPECT_EQ(target.format(), PixelFormat::Rgb16);
    ASSERT_EQ(target.width(), 3);
    ASSERT_EQ(target.height(), 2);
    const Color expected[2][3] = {{rgb(200, 0, 0), kWhite, kWhite},
                                  {kWhite, kWhite, rgb(200, 0, 0)}};
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            EXPECT_EQ(target.pixel(x, y), expected[y][x]) << x << "," << y;
}

TEST(Uncolor, OneBitTargetHoldsOnlyBlackAndWhite) {
    Bitmap source(2, 1, PixelFormat::Rgb32, kBlack);
    // A dark colour stays ink; a light one becomes white, as a two-colour
    // bitmap stores any colour.
    Bitmap target(0, 0, PixelFormat::Mono1);
    // A mono target holds only black and white, so the dark ink rgb(40, 0, 60) is stored as black.
    // The light ink in the next call is stored as white, even though both source pixels are ink.
    uncolor(source, 128, target, rgb(40, 0, 60));
    EXPECT_TRUE(target.isMono());
    EXPECT_EQ(target.pixel(0, 0), kBlack);
    uncolor(source, 128, target, rgb(240, 230, 250));
    EXPECT_EQ(target.pixel(1, 0), kWhite);
}

TEST(Uncolor, ConvertsInPlace) {
    Bitmap b(2, 2, PixelFormat::Rgb32, kWhite);
    b.setPixel(1, 0, rgb(10, 240, 240));
    // The same bitmap is passed as source and target, so each pixel is read before it is replaced.
    uncolor(b, 128, b, kBlack);
    EXPECT_EQ(b.pixel(0, 0), kWhite);
    EXPECT_EQ(b.pixel(1, 0), kBlack);
    EXPECT_EQ(b.pixel(0, 1), kWhite);
}

TEST(Uncolor, EmptySourceGivesAnEmptyTarget) {
    Bitmap target(4, 4);
    uncolor(Bitmap(), 128, target, kBlack);
    EXPECT_TRUE(target.empty());
}

TEST(Uncolor, ThresholdOfTheBrightnessSlider) {
    // The expected pairs fit 255 minus the brightness, with the brightness clamped to 0..254. For
    // example, 127 gives 128, -5 is clamped to 0 and gives 255, and 300 is clamped to 254 and
    // gives 1.
    const std::pair<int, int> cases[] = {{127, 128}, {0, 255}, {254, 1}, {-5, 255}, {300, 1}};
    for (auto [brightness, threshold] : cases)
        EXPECT_EQ(uncolorThreshold(brightness), threshold) << brightness;
}

}  // namespace
}  // namespace velund
