#include "center/putpicture.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "center_test_support.h"

namespace velund {
namespace {

using center_test::countColor;
using center_test::inkBox;
using center_test::solidPicture;

// A 400-pixel target over the 40 mm area (10 px per mm), the centre layers
// starting at depth 1 mm inside an inner radius of 19 mm: the free centre is
// D = mmtop(36) = 360 pixels across. The target is white, as the frame
// leaves the inside of the seal.
struct PutPicture : ::testing::Test {
    PutPicture() {
        reporter.setSink([this](const std::string& t) { status.push_back(t); });
        design.innerRadiusMm = 19;
        render.depthMm = 1;
        render.sidePx = 400;
        render.centerXPx = 200;
        render.centerYPx = 200;
        progress.setPrefix(kCenterPicturesPrefix);
        for (TCenterPicture& p : design.pictures)
            p.inCenter = false;
    }

    TCenterPicture& show(int n, Bitmap bitmap) {
        TCenterPicture& p = design.pictures[n];
        p.inCenter = true;
        p.bitmap = std::move(bitmap);
        return p;
    }

    TSealDesign design = startupDesign();
    TRenderState render;
    ProgressReporter reporter;
    RenderProgress progress{render, reporter};
    RenderContext ctx{design, render, progress};
    Bitmap target{400, 400, PixelFormat::Rgb16, kWhite};
    std::vector<std::string> status;
};

TEST_F(PutPicture, NoPictureShownDrawsNothingAndReportsNothing) {
    render.fullResolution = true;
    putpicture(ctx, target);
    EXPECT_EQ(countColor(target, kWhite), 400L * 400);
    EXPECT_TRUE(status.empty());
    EXPECT_EQ(render.progressTotal, 0);
}

TEST_F(PutPicture, TwoPicturesReportHalfAndAllOnAFullResolutionRender) {
    show(2, solidPicture(5, 5));
    show(4, solidPicture(5, 5));
    render.fullResolution = true;
    putpicture(ctx, target);
    const std::string prefix = kCenterPicturesPrefix;
    EXPECT_EQ(status, (std::vector<std::string>{prefix + "50%", prefix + "100%"}));
    EXPECT_EQ(render.progressDone, 2);
    EXPECT_EQ(render.progressTotal, 2);

    status.clear();
    render.fullResolution = false;
    putpicture(ctx, target);
    EXPECT_TRUE(status.empty());
}

TEST_F(PutPicture, AutoSizeTakesBothSidesFromTheFreeCentre) {
    // A tall picture: its proportions do not matter.
    TCenterPicture& p = show(1, solidPicture(10, 30));
    p.widthPct = 90;
    p.heightPct = 50;
    putpicture(ctx, target);
    const auto box = inkBox(target, kWhite);
    EXPECT_EQ(box.width(), 324);   // 360 × 90 div 100
    EXPECT_EQ(box.height(), 180);  // 360 × 50 div 100
    EXPECT_EQ(box.left, 200 - 162);
    EXPECT_EQ(box.top, 200 - 90);
    EXPECT_EQ(box.pixels, 324L * 180);
    EXPECT_EQ(countColor(target, kBlack), 324L * 180);
}

TEST_F(PutPicture, WithoutAutoSizeTheBitmapIsScaledAndOffset) {
    TCenterPicture& p = show(1, solidPicture(41, 20));
    p.autoSize = false;
    p.widthPct = 150;  // 61 pixels
    p.heightPct = 55;  // 11 pixels
    p.offsetXMm = 2;   // 20 pixels right
    p.offsetYMm = -1;  // 10 pixels up
    putpicture(ctx, target);
    const auto box = inkBox(target, kWhite);
    EXPECT_EQ(box.width(), 61);
    EXPECT_EQ(box.height(), 11);
    EXPECT_EQ(box.left, 20 + 200 - 30);  // w div 2 = 30
    EXPECT_EQ(box.top, -10 + 200 - 5);
    EXPECT_EQ(box.pixels, 61L * 11);
}

TEST_F(PutPicture, ColourZeroFollowsTheInkColour) {
    struct Case {
        Color picture, ink, drawn;
    };
    const Case cases[] = {
        {0, 0, kBlack},
        {0, rgb(200, 0, 30), rgb(200, 0, 30)},
        {rgb(0, 90, 0), rgb(200, 0, 30), rgb(0, 90, 0)},
    };
    for (const Case& c : cases) {
        target.fill(kWhite);
        TCenterPicture& p = show(1, solidPicture(4, 4));
        p.color = c.picture;
        design.inkColor = c.ink;
        putpicture(ctx, target);
        EXPECT_EQ(target.pixel(200, 200), c.drawn) << std::hex << c.picture << " " << c.ink;
        EXPECT_EQ(countColor(target, c.drawn), 324L * 324);
    }
}

TEST_F(PutPicture, PicturesAreAndedOntoTheSealAndOntoEachOther) {
    // Picture 1: a solid red square left of the centre. Picture 2: a green
    // square frame with a white hole, right of it, overlapping it.
    TCenterPicture& red = show(1, solidPicture(10, 10));
    red.autoSize = false;
    red.widthPct = 1000;  // 100 × 100
    red.heightPct = 1000;
    red.offsetXMm = -3;  // x 120..219
    red.color = rgb(255, 0, 0);
    Bitmap frame = solidPicture(10, 10);
    for (int y = 3; y < 7; ++y)
        for (int x = 3; x < 7; ++x)
            frame.setPixel(x, y, kWhite);
    TCenterPicture& green = show(2, frame);
    green.autoSize = false;
    green.widthPct = 1000;
    green.heightPct = 1000;
    green.offsetXMm = 3;  // x 180..279, hole 210..249
    green.color = rgb(0, 255, 0);
    // Something already drawn under them.
    for (int x = 0; x < 400; ++x)
        target.setPixel(x, 200, rgb(0, 0, 255));
    putpicture(ctx, target);

    EXPECT_EQ(target.pixel(150, 170), rgb(255, 0, 0));  // red alone
    EXPECT_EQ(target.pixel(190, 170), kBlack);          // red AND green
    EXPECT_EQ(target.pixel(215, 200), rgb(0, 0, 0));    // red AND the blue line
    EXPECT_EQ(target.pixel(215, 210), rgb(255, 0, 0));  // red seen through the hole
    EXPECT_EQ(target.pixel(230, 210), kWhite);          // the hole leaves the seal as it was
    EXPECT_EQ(target.pixel(230, 200), rgb(0, 0, 255));  // also the line under it
    EXPECT_EQ(target.pixel(260, 170), rgb(0, 255, 0));  // green alone
    EXPECT_EQ(target.pixel(260, 200), rgb(0, 0, 0));    // green AND the blue line
    EXPECT_EQ(target.pixel(300, 200), rgb(0, 0, 255));  // the line outside both
    EXPECT_EQ(target.pixel(100, 100), kWhite);
}

TEST_F(PutPicture, ShrinkingKeepsThinInkLines) {
    Bitmap lines(200, 200, PixelFormat::Mono1, kWhite);
    for (int i = 0; i < 200; ++i) {
        lines.setPixel(101, i, kBlack);  // one column
        lines.setPixel(i, 57, kBlack);   // one row
    }
    TCenterPicture& p = show(1, lines);
    p.autoSize = false;
    p.widthPct = 10;  // 20 × 20
    p.heightPct = 10;
    putpicture(ctx, target);
    const auto box = inkBox(target, kWhite);
    EXPECT_EQ(box.width(), 20);
    EXPECT_EQ(box.height(), 20);
    // A whole column and a whole row of the small picture are ink.
    EXPECT_EQ(box.pixels, 20 + 20 - 1);
    EXPECT_EQ(target.pixel(box.left + 10, box.top), kBlack);
    EXPECT_EQ(target.pixel(box.left, box.top + 5), kBlack);
}

TEST_F(PutPicture, SizesBelowOnePixelDrawNothingButCountTheirStep) {
    struct Case {
        const char* what;
        bool autoSize;
        int widthPct, heightPct;
        Bitmap bitmap;
        double depthMm;
    };
    const Case cases[] = {
        {"width 0 %", true, 0, 90, solidPicture(5, 5), 1},
        {"height -5 %", true, 90, -5, solidPicture(5, 5), 1},
        {"both negative", true, -90, -90, solidPicture(5, 5), 1},
        {"INT_MIN", false, INT_MIN, 100, solidPicture(5, 5), 1},
        {"a picture 4 wide at 20 %", false, 20, 100, solidPicture(4, 4), 1},
        {"empty bitmap, auto size", true, 90, 90, Bitmap(), 1},
        {"empty bitmap", false, 90, 90, Bitmap(), 1},
        {"depth past the inner radius", true, 90, 90, solidPicture(5, 5), 25},
        {"depth past it, negative percentages", true, -90, -90, solidPicture(5, 5), 25},
    };
    render.fullResolution = true;
    for (const Case& c : cases) {
        progress.clear();  // as every render ends
        status.clear();
        render.depthMm = c.depthMm;
        TCenterPicture& p = show(1, c.bitmap);
        p.autoSize = c.autoSize;
        p.widthPct = c.widthPct;
        p.heightPct = c.heightPct;
        putpicture(ctx, target);
        EXPECT_EQ(countColor(target, kWhite), 400L * 400) << c.what;
        EXPECT_EQ(status, std::vector<std::string>{std::string(kCenterPicturesPrefix) + "100%"})
            << c.what;
    }
}

TEST_F(PutPicture, HugePercentagesCoverTheTargetWithoutTrouble) {
    TCenterPicture& p = show(1, solidPicture(3, 3));
    p.widthPct = INT_MAX;
    p.heightPct = 999;
    putpicture(ctx, target);
    EXPECT_EQ(countColor(target, kBlack), 400L * 400);

    target.fill(kWhite);
    p.autoSize = false;
    p.offsetXMm = 1e12;  // far off the target
    putpicture(ctx, target);
    EXPECT_EQ(countColor(target, kWhite), 400L * 400);
}

TEST_F(PutPicture, AOneBitTargetGetsBlackInk) {
    Bitmap mono(400, 400, PixelFormat::Mono1, kWhite);
    TCenterPicture& p = show(1, solidPicture(4, 4));
    p.color = rgb(20, 0, 40);
    putpicture(ctx, mono);
    EXPECT_EQ(countColor(mono, kBlack), 324L * 324);
    EXPECT_EQ(countColor(mono, kWhite), 400L * 400 - 324L * 324);
}

// The sub-picture comes after the five: sized from the free centre by its
// own percentages, moved by its offsets, ANDed over the pictures before it,
// one more progress step; unused or empty it draws nothing.
TEST_F(PutPicture, TheSubPictureIsDrawnLastFromTheFreeCentre) {
    TCenterPicture& p = show(1, solidPicture(4, 4));
    p.widthPct = 10;  // 36 × 36 in the middle
    p.heightPct = 10;
    p.color = rgb(0, 0, 255);
    TCenterPicture& sub = design.subPicture;
    sub.bitmap = solidPicture(7, 3);
    sub.widthPct = 50;  // 180 × 36
    sub.heightPct = 10;
    sub.offsetYMm = 5;  // 50 pixels down

    putpicture(ctx, target);  // not in use yet
    EXPECT_EQ(inkBox(target, kWhite).pixels, 36L * 36);

    target.fill(kWhite);
    sub.inCenter = true;
    render.fullResolution = true;
    putpicture(ctx, target);
    const std::string prefix = kCenterPicturesPrefix;
    EXPECT_EQ(status, (std::vector<std::string>{prefix + "50%", prefix + "100%"}));
    EXPECT_EQ(subPictureRect(ctx), (PictureRect{200 - 90, 250 - 18, 180, 36}));
    EXPECT_EQ(countColor(target, kBlack), 180L * 36);
    EXPECT_EQ(countColor(target, rgb(0, 0, 255)), 36L * 36);

    target.fill(kWhite);
    sub.bitmap = Bitmap();
    putpicture(ctx, target);
    EXPECT_EQ(countColor(target, kBlack), 0);
}

}  // namespace
}  // namespace velund
