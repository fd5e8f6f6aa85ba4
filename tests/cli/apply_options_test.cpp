#include "cli/apply_options.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/pixels/bmp.h"
#include "platform/system/temp_folder.h"

namespace velund::cli {
namespace {

Options parse(std::vector<std::string> args) {
    args.insert(args.begin(), {"-o", "out.png"});
    return parseOptions(args);
}

TEST(ApplyOptions, ShapesSetTheOutline) {
    TSealDesign d = startupDesign();
    TSealTexts texts = startupTexts();
    applyOptions(parse({"--shape", "ellipse:20,12", "--area", "50"}), d, texts);
    EXPECT_EQ(d.outlineKind, TOutlineKind::Ellipse);
    EXPECT_EQ(d.radiusXMm, 20);
    EXPECT_EQ(d.radiusYMm, 12);
    EXPECT_EQ(d.sizeMm, 50);

    applyOptions(parse({"--shape", "polygon:6,18"}), d, texts);
    EXPECT_EQ(d.outlineKind, TOutlineKind::Polygon);
    EXPECT_EQ(d.segmentCount, 6);
    // The ring starts at the bottom corner, as a polygon placed with the mouse.
    EXPECT_NEAR(d.segments[1].x1, 0, 1e-9);
    EXPECT_NEAR(d.segments[1].y1, 18, 1e-9);

    applyOptions(parse({"--shape", "rect:10,5"}), d, texts);
    EXPECT_EQ(d.outlineKind, TOutlineKind::Rectangle);
    EXPECT_EQ(d.segmentCount, 4);
    EXPECT_EQ(d.segments[1].x1, -10);
    EXPECT_EQ(d.segments[1].y1, -5);
}

TEST(ApplyOptions, PolylineIsClosedOnce) {
    TSealDesign d = startupDesign();
    TSealTexts texts = startupTexts();
    applyOptions(parse({"--shape", "polyline:-10,-5;10,-5;0,8"}), d, texts);
    EXPECT_EQ(d.outlineKind, TOutlineKind::Polyline);
    ASSERT_EQ(d.segmentCount, 3);
    EXPECT_EQ(d.segments[3].x2, -10);
    EXPECT_EQ(d.segments[3].y2, -5);
    applyOptions(parse({"--shape", "polyline:-10,-5;10,-5;0,8;-10,-5"}), d, texts);
    EXPECT_EQ(d.segmentCount, 3);  // already closed: no extra segment
}

TEST(ApplyOptions, FrameAndColour) {
    TSealDesign d = startupDesign();
    TSealTexts texts = startupTexts();
    applyOptions(parse({"--frame", "0.5,0.3,0.1", "--ink", "FF8000", "--per-side"}), d, texts);
    EXPECT_FALSE(d.frameOfPictures);
    EXPECT_EQ(d.frameLine1Mm, 0.5);
    EXPECT_EQ(d.frameGapMm, 0.3);
    EXPECT_EQ(d.frameLine2Mm, 0.1);
    EXPECT_EQ(d.inkColor, 0x0080FFu);
    EXPECT_TRUE(d.pictureFrame.perSide);
    applyOptions(parse({"--frame-pictures", "12,2", "--no-uniform"}), d, texts);
    EXPECT_TRUE(d.frameOfPictures);
    EXPECT_EQ(d.pictureFrame.count, 12);
    EXPECT_EQ(d.pictureFrame.thicknessMm, 2);
    EXPECT_FALSE(d.pictureFrame.uniform);
    EXPECT_EQ(d.framePicture.width(), 50);  // the built-in triangle stays
}

TEST(ApplyOptions, FramePictureFromAFileBecomesAnInkMask) {
    const TempFolder folder;
    const auto path = folder.file("frame.bmp");
    Bitmap picture(3, 1, PixelFormat::Rgb32);
    picture.setPixel(0, 0, rgb(200, 128, 200));  // one channel at 128: ink
    picture.setPixel(1, 0, rgb(129, 129, 129));  // all above 128: paper
    picture.setPixel(2, 0, rgb(10, 250, 250));
    writeBmpFile(path, picture, BmpDepth::Bits24);
    TSealDesign d = startupDesign();
    TSealTexts texts = startupTexts();
    applyOptions(parse({"--frame-pictures", "40,1.5," + path.string()}), d, texts);
    ASSERT_EQ(d.framePicture.width(), 3);
    EXPECT_TRUE(d.framePicture.isMono());
    EXPECT_EQ(d.framePicture.pixel(0, 0), kBlack);
    EXPECT_EQ(d.framePicture.pixel(1, 0), kWhite);
    EXPECT_EQ(d.framePicture.pixel(2, 0), kBlack);
}

TEST(ApplyOptions, UnreadablePictureLeavesTheDesignAlone) {
    TSealDesign d = startupDesign();
    TSealTexts texts = startupTexts();
    const TSealDesign before = d;
    EXPECT_THROW(applyOptions(parse({"--shape", "circle:10", "--frame-pictures",
                                     "40,1.5,/nonexistent/frame.bmp"}),
                              d, texts),
                 UsageError);
    EXPECT_EQ(d, before);
    EXPECT_THROW(
        applyOptions(parse({"--upper", "A", "--rtf-lower", "/nonexistent/rows.rtf"}), d, texts),
        UsageError);
    EXPECT_EQ(texts, startupTexts());
}

TEST(ApplyOptions, TextsBecomeDocumentLines) {
    TSealDesign d = startupDesign();
    TSealTexts texts = startupTexts();
    applyOptions(parse({"--upper",
                        "ОБЩЕСТВО",
                        "--upper",
                        "Row 2 ★",
                        "--lower",
                        "* МОСКВА *",
                        "--font",
                        "Times New Roman",
                        "--font-size",
                        "12",
                        "--bold",
                        "--center",
                        "ИНН 7701",
                        "--center-size",
                        "9",
                        "--mm-per-pt",
                        "0.25",
                        "--split-sides",
                        "--no-auto-distribution",
                        "--no-picture"}),
                 d, texts);
    ASSERT_EQ(texts.upperRows.lineCount(), 2);
    EXPECT_EQ(texts.upperRows.plainTextUtf8(), "ОБЩЕСТВО\nRow 2 ★");
    EXPECT_EQ(texts.lowerRows.plainTextUtf8(), "* МОСКВА *");
    const CharFormat f = texts.upperRows.formatAt(0);
    EXPECT_EQ(f.fontName, "Times New Roman");
    EXPECT_EQ(f.sizePt, 12);
    EXPECT_TRUE(f.bold);
    EXPECT_FALSE(f.italic);
    EXPECT_EQ(f.color, 0u);
    EXPECT_EQ(texts.centerLines.plainTextUtf8(), "ИНН 7701");
    EXPECT_EQ(texts.centerLines.formatAt(0).fontName, "Arial");
    EXPECT_EQ(texts.centerLines.formatAt(0).sizePt, 9);
    EXPECT_EQ(d.edgeMmPerPt, 0.25);
    EXPECT_TRUE(d.splitBySides);
    EXPECT_FALSE(d.autoDistribution);
    for (int i = 1; i <= kCenterPictureCount; ++i)
        EXPECT_FALSE(d.pictures[i].inCenter);
}

TEST(ApplyOptions, RtfRowsKeepTheirFormatting) {
    const TempFolder folder;
    const auto path = folder.file("rows.rtf");
    {
        std::ofstream out(path, std::ios::binary);
        out << "{\\rtf1\\ansi\\ansicpg1251{\\fonttbl{\\f0\\fnil\\fcharset204 Arial;}}"
               "\\f0\\fs30 \\'c0\\b \\'c1\\par}";
    }
    TSealDesign d = startupDesign();
    TSealTexts texts = startupTexts();
    applyOptions(parse({"--rtf-upper", path.string()}), d, texts);
    EXPECT_EQ(texts.upperRows.plainTextUtf8(), "АБ");
    EXPECT_FALSE(texts.upperRows.formatAt(0).bold);
    EXPECT_TRUE(texts.upperRows.formatAt(1).bold);
    EXPECT_EQ(texts.upperRows.formatAt(1).charset, 204);
}

}  // namespace
}  // namespace velund::cli

namespace velund::cli {
namespace {

TEST(ApplyOptions, PicturesReplaceTheEmblemInOrder) {
    const TempFolder folder;
    const auto path = folder.file("picture.bmp");
    Bitmap picture(4, 2, PixelFormat::Rgb32);
    picture.setPixel(1, 1, rgb(20, 20, 20));
    writeBmpFile(path, picture, BmpDepth::Bits24);
    TSealDesign d = startupDesign();
    TSealTexts texts = startupTexts();
    applyOptions(parse({"--picture", path.string() + ",80,40,1.5,-2", "--picture", path.string()}),
                 d, texts);
    const TCenterPicture& first = d.pictures[1];
    ASSERT_EQ(first.bitmap.width(), 4);
    EXPECT_EQ(first.bitmap.pixel(1, 1), kBlack);
    EXPECT_EQ(first.bitmap.pixel(0, 0), kWhite);
    EXPECT_EQ(first.widthPct, 80);
    EXPECT_EQ(first.heightPct, 40);
    EXPECT_EQ(first.offsetXMm, 1.5);
    EXPECT_EQ(first.offsetYMm, -2);
    EXPECT_TRUE(d.pictures[2].inCenter);
    EXPECT_EQ(d.pictures[2].widthPct, 90);
    EXPECT_FALSE(d.pictures[3].inCenter);
    EXPECT_EQ(d.pictures[3].bitmap.width(), 125);  // still the emblem

    applyOptions(parse({"--picture-size", "30,35,0,-3"}), d, texts);
    EXPECT_EQ(d.pictures[1].widthPct, 30);
    EXPECT_EQ(d.pictures[1].heightPct, 35);
    EXPECT_EQ(d.pictures[1].offsetYMm, -3);
    EXPECT_EQ(d.pictures[1].bitmap.width(), 4);  // the picture itself stays

    const TSealDesign before = d;
    EXPECT_THROW(applyOptions(parse({"--picture", "/nonexistent/logo.bmp"}), d, texts), UsageError);
    EXPECT_EQ(d, before);
}

}  // namespace
}  // namespace velund::cli
