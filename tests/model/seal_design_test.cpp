#include "model/seal_design.h"

#include <gtest/gtest.h>

#include <cmath>

#include "model/builtin_pictures.h"
#include "platform/pixels/path_scan.h"

namespace velund {
namespace {

TEST(StartupDesign, IsTheDefaultCircleWithTwoRingFrame) {
    const TSealDesign d = startupDesign();
    EXPECT_EQ(d.outlineKind, TOutlineKind::Circle);
    EXPECT_TRUE(d.outlineSet);
    EXPECT_EQ(d.sizeMm, 40);
    EXPECT_EQ(d.radiusMm, 19);
    EXPECT_EQ(d.radiusXMm, 19);
    EXPECT_EQ(d.radiusYMm, 19);
    EXPECT_EQ(d.editorRadiusPx, 71);
    EXPECT_EQ(d.segmentCount, 0);
    EXPECT_FALSE(d.frameOfPictures);
    EXPECT_EQ(d.frameLine1Mm, 0.4);
    EXPECT_EQ(d.frameLine2Mm, 0.2);
    EXPECT_EQ(d.frameGapMm, 0.4);
    EXPECT_EQ(d.frameColor, 0u);
    EXPECT_EQ(d.inkColor, 0u);
    EXPECT_EQ(d.pictureFrame, (TFrameParams{1.5, 40, true, false}));
    EXPECT_EQ(d.outlineLineMm, 0.3);
    EXPECT_EQ(d.currentRow, 1);
    EXPECT_EQ(d.currentPicture, 1);
    EXPECT_EQ(d.sheetHeightCm, 29.7);
}

TEST(StartupDesign, RowOneAloneHasATopMargin) {
    const TSealDesign d = startupDesign();
    TLineParams expected;
    expected.topMarginMm = 0.2;
    EXPECT_EQ(d.rows[1], expected);
    expected.topMarginMm = 0;
    for (int r = 2; r <= kRowCount; ++r)
        EXPECT_EQ(d.rows[r], expected) << "row " << r;
    EXPECT_EQ(expected.underline, (TFrameParams{0, 40, true, false}));
    EXPECT_EQ(expected.bottomMarginMm, 0.1);
}

TEST(StartupDesign, PicturesAreOneBitCopiesAndOnlyPictureOneIsShown) {
    const TSealDesign d = startupDesign();
    const Bitmap emblem = builtinCenterEmblem();
    for (int i = 1; i <= kCenterPictureCount; ++i) {
        EXPECT_EQ(d.pictures[i].bitmap, emblem) << i;
        EXPECT_EQ(d.pictures[i].inCenter, i == 1) << i;
        EXPECT_EQ(d.pictures[i].widthPct, 90);
        EXPECT_TRUE(d.pictures[i].autoSize);
    }
    for (int r = 1; r <= kRowCount; ++r)
        EXPECT_EQ(d.underlineBitmaps[r], builtinUnderlinePicture());
    EXPECT_EQ(d.framePicture, builtinFramePicture());
}

TEST(StartupDesign, LoadedCentrePictureIsReducedToOneBit) {
    Bitmap loaded(3, 1, PixelFormat::Rgb32);
    loaded.setPixel(0, 0, rgb(20, 20, 20));
    loaded.setPixel(1, 0, rgb(240, 240, 240));
    const TSealDesign d = startupDesign(loaded);
    const Bitmap& b = d.pictures[5].bitmap;
    ASSERT_TRUE(b.isMono());
    EXPECT_EQ(b.pixel(0, 0), kBlack);
    EXPECT_EQ(b.pixel(1, 0), kWhite);
    EXPECT_EQ(b.pixel(2, 0), kWhite);
}

TEST(BuiltinPictures, FrameTriangleHasOneRunPerRowWideningToTheBase) {
    const Bitmap t = builtinFramePicture();
    ASSERT_EQ(t.width(), 50);
    ASSERT_EQ(t.height(), 20);
    ASSERT_TRUE(t.isMono());
    int prevFirst = 50, prevLast = -1;
    for (int y = 0; y < 20; ++y) {
        int first = -1, last = -1, runs = 0;
        for (int x = 0; x < 50; ++x) {
            const bool ink = t.pixel(x, y) == kBlack;
            if (ink && (x == 0 || t.pixel(x - 1, y) != kBlack)) ++runs;
            if (ink && first < 0) first = x;
            if (ink) last = x;
        }
        EXPECT_EQ(runs, 1) << "row " << y;
        EXPECT_LE(first, prevFirst);
        EXPECT_GE(last, prevLast);
        prevFirst = first;
        prevLast = last;
    }
    // Apex, a middle row and the base from the picture's description.
    EXPECT_EQ(t.pixel(25, 0), kBlack);
    EXPECT_EQ(t.pixel(24, 0), kWhite);
    EXPECT_EQ(t.pixel(26, 0), kWhite);
    EXPECT_EQ(t.pixel(13, 9), kBlack);
    EXPECT_EQ(t.pixel(12, 9), kWhite);
    EXPECT_EQ(t.pixel(37, 9), kBlack);
    EXPECT_EQ(t.pixel(38, 9), kWhite);
    EXPECT_EQ(prevFirst, 0);
    EXPECT_EQ(prevLast, 49);
}

TEST(BuiltinPictures, EmblemIsARoundSymmetricMedallion) {
    const Bitmap e = builtinCenterEmblem();
    ASSERT_EQ(e.width(), 125);
    ASSERT_EQ(e.height(), 125);
    ASSERT_TRUE(e.isMono());
    int ink = 0;
    for (int y = 0; y < 125; ++y) {
        for (int x = 0; x < 125; ++x) {
            const bool black = e.pixel(x, y) == kBlack;
            ink += black;
            ASSERT_EQ(e.pixel(x, y), e.pixel(124 - x, y)) << x << "," << y;
            // Round: no ink outside the inscribed circle, so the emblem fits a
            // round frame whatever its size.
            if (black) {
                EXPECT_LE(std::hypot(x + 0.5 - 62.5, y + 0.5 - 62.5), 62.5) << x << "," << y;
            }
        }
    }
    EXPECT_GT(ink, 2000);
    EXPECT_LT(ink, 125 * 125 / 2);
    EXPECT_EQ(e.pixel(62, 60), kBlack);  // the star's centre
    EXPECT_EQ(e.pixel(62, 4), kBlack);   // the outer ring
    EXPECT_EQ(e.pixel(62, 9), kWhite);   // between the rings
}

// The bitmap is its paths' pixels: those whose centres lie inside them.
TEST(BuiltinPictures, EmblemBitmapIsItsPathsScanConverted) {
    const VectorArt& art = builtinCenterEmblemArt();
    Bitmap scanned(125, 125, PixelFormat::Mono1, kWhite);
    PathScanner().scan(art.path, art.rule, Affine{}, {0, 0, 125, 125}, [&](int y, int x0, int x1) {
        for (int x = x0; x < x1; ++x)
            scanned.setPixel(x, y, kBlack);
    });
    EXPECT_EQ(builtinCenterEmblem(), scanned);
    EXPECT_EQ(builtinArtFor(scanned), &art);
}

TEST(OneBasedArray, ChecksIndexesAtTheEnds) {
    OneBasedArray<int, 5> a;
    a[1] = 10;
    a[5] = 50;
    EXPECT_EQ(a.at(1), 10);
    EXPECT_EQ(a.at(5), 50);
    EXPECT_THROW(a.at(0), std::out_of_range);
    EXPECT_THROW(a.at(6), std::out_of_range);
    EXPECT_EQ(*a.begin(), 10);
}

}  // namespace
}  // namespace velund
