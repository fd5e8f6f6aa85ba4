#include "cli/apply_options.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/bmp.h"

namespace velund::cli {
namespace {

Options parse(std::vector<std::string> args) {
    args.insert(args.begin(), {"-o", "out.png"});
    return parseOptions(args);
}

TEST(ApplyOptions, ShapesSetTheOutline) {
    TSealDesign d = startupDesign();
    applyOptions(parse({"--shape", "ellipse:20,12", "--area", "50"}), d);
    EXPECT_EQ(d.outlineKind, TOutlineKind::Ellipse);
    EXPECT_EQ(d.radiusXMm, 20);
    EXPECT_EQ(d.radiusYMm, 12);
    EXPECT_EQ(d.sizeMm, 50);

    applyOptions(parse({"--shape", "polygon:6,18"}), d);
    EXPECT_EQ(d.outlineKind, TOutlineKind::Polygon);
    EXPECT_EQ(d.segmentCount, 6);
    EXPECT_NEAR(d.segments[1].x1, 0, 1e-9);  // a corner straight above the centre
    EXPECT_NEAR(d.segments[1].y1, -18, 1e-9);

    applyOptions(parse({"--shape", "rect:10,5"}), d);
    EXPECT_EQ(d.outlineKind, TOutlineKind::Rectangle);
    EXPECT_EQ(d.segmentCount, 4);
    EXPECT_EQ(d.segments[1].x1, -10);
    EXPECT_EQ(d.segments[1].y1, -5);
}

TEST(ApplyOptions, PolylineIsClosedOnce) {
    TSealDesign d = startupDesign();
    applyOptions(parse({"--shape", "polyline:-10,-5;10,-5;0,8"}), d);
    EXPECT_EQ(d.outlineKind, TOutlineKind::Polyline);
    ASSERT_EQ(d.segmentCount, 3);
    EXPECT_EQ(d.segments[3].x2, -10);
    EXPECT_EQ(d.segments[3].y2, -5);
    applyOptions(parse({"--shape", "polyline:-10,-5;10,-5;0,8;-10,-5"}), d);
    EXPECT_EQ(d.segmentCount, 3);  // already closed: no extra segment
}

TEST(ApplyOptions, FrameAndColour) {
    TSealDesign d = startupDesign();
    applyOptions(parse({"--frame", "0.5,0.3,0.1", "--ink", "FF8000", "--per-side"}), d);
    EXPECT_FALSE(d.frameOfPictures);
    EXPECT_EQ(d.frameLine1Mm, 0.5);
    EXPECT_EQ(d.frameGapMm, 0.3);
    EXPECT_EQ(d.frameLine2Mm, 0.1);
    EXPECT_EQ(d.inkColor, 0x0080FFu);
    EXPECT_TRUE(d.pictureFrame.perSide);
    applyOptions(parse({"--frame-pictures", "12,2", "--no-uniform"}), d);
    EXPECT_TRUE(d.frameOfPictures);
    EXPECT_EQ(d.pictureFrame.count, 12);
    EXPECT_EQ(d.pictureFrame.thicknessMm, 2);
    EXPECT_FALSE(d.pictureFrame.uniform);
    EXPECT_EQ(d.framePicture.width(), 50);  // the built-in triangle stays
}

TEST(ApplyOptions, FramePictureFromAFileBecomesAnInkMask) {
    const auto path = std::filesystem::temp_directory_path() / "velund-cli-frame-test.bmp";
    Bitmap picture(3, 1, PixelFormat::Rgb32);
    picture.setPixel(0, 0, rgb(200, 128, 200));  // one channel at 128: ink
    picture.setPixel(1, 0, rgb(129, 129, 129));  // all above 128: paper
    picture.setPixel(2, 0, rgb(10, 250, 250));
    writeBmpFile(path, picture, BmpDepth::Bits24);
    TSealDesign d = startupDesign();
    applyOptions(parse({"--frame-pictures", "40,1.5," + path.string()}), d);
    std::filesystem::remove(path);
    ASSERT_EQ(d.framePicture.width(), 3);
    EXPECT_TRUE(d.framePicture.isMono());
    EXPECT_EQ(d.framePicture.pixel(0, 0), kBlack);
    EXPECT_EQ(d.framePicture.pixel(1, 0), kWhite);
    EXPECT_EQ(d.framePicture.pixel(2, 0), kBlack);
}

TEST(ApplyOptions, UnreadablePictureLeavesTheDesignAlone) {
    TSealDesign d = startupDesign();
    const TSealDesign before = d;
    EXPECT_THROW(applyOptions(parse({"--shape", "circle:10", "--frame-pictures",
                                     "40,1.5,/nonexistent/frame.bmp"}),
                              d),
                 UsageError);
    EXPECT_EQ(d, before);
}

}  // namespace
}  // namespace velund::cli
