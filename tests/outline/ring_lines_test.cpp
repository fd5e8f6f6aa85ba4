#include <gtest/gtest.h>

#include <memory>

#include "outline/lineit.h"
#include "seal_fixture.h"

namespace velund {
namespace {

using test_support::Axis;
using test_support::axisProfile;
using test_support::ColorRun;
using test_support::runsOf;
using test_support::SealFixture;

using RingLines = SealFixture;

constexpr Color kBg = kBackgroundColor;

TEST_F(RingLines, DefaultFrameOnTheDefaultCircleAt1000Pixels) {
    Bitmap target(1000, 1000, PixelFormat::Rgb16, kBg);
    drawFrame(target);
    // Ink from 19 to 18.6 mm and from 18.2 to 18.0 mm, white between and inside.
    const std::vector<ColorRun> expected{{1, 450, kWhite},
                                         {451, 455, kBlack},
                                         {456, 465, kWhite},
                                         {466, 475, kBlack},
                                         {476, 500, kBg}};
    for (Axis a : {Axis::Left, Axis::Right, Axis::Up, Axis::Down}) {
        EXPECT_EQ(runsOf(axisProfile(target, a)), expected) << static_cast<int>(a);
    }
    // The same rings off the axes, up to a pixel of rasterisation.
    for (double t = 0.1; t < 6.28; t += 0.7) {
        auto at = [&](double rho) {
            return target.pixel(static_cast<int>(std::floor(500 + rho * std::cos(t))),
                                static_cast<int>(std::floor(500 + rho * std::sin(t))));
        };
        EXPECT_EQ(at(470), kBlack) << t;
        EXPECT_EQ(at(460), kWhite) << t;
        EXPECT_EQ(at(452.5), kBlack) << t;
        EXPECT_EQ(at(440), kWhite) << t;
        EXPECT_EQ(at(480), kBg) << t;
    }
    EXPECT_DOUBLE_EQ(render.depthMm, 1.0);
    EXPECT_EQ(render.depthLimitMm, 19);
}

TEST_F(RingLines, StartupSealAddsTheOutlineLineInsideTheFrame) {
    Bitmap target(1000, 1000, PixelFormat::Rgb16, kWhite);
    renderer.preview(target, false);
    // Without edge-text rows the outline line (0.3 mm) follows line 2 directly:
    // ink from 18.2 to 17.7 mm (pixel 442.5, which rounds to 442).
    const std::vector<ColorRun> expected{{1, 442, kWhite},
                                         {443, 455, kBlack},
                                         {456, 465, kWhite},
                                         {466, 475, kBlack},
                                         {476, 500, kBg}};
    for (Axis a : {Axis::Left, Axis::Right, Axis::Up, Axis::Down}) {
        EXPECT_EQ(runsOf(axisProfile(target, a)), expected) << static_cast<int>(a);
    }
    EXPECT_EQ(target.pixel(0, 0), kBg);
    EXPECT_EQ(target.pixel(999, 999), kBg);
    // The outline line advanced the depth and the pipeline stepped it back.
    EXPECT_DOUBLE_EQ(render.depthMm, 1.0);
    EXPECT_EQ(render.depthLimitMm, 19);
    EXPECT_EQ(design.innerRadiusMm, 19);
}

TEST_F(RingLines, ColourZeroIsTheInkColourOtherwiseTheOwnColour) {
    design.inkColor = rgb(200, 30, 30);
    design.pictures[1].color = rgb(0, 0, 255);
    Bitmap target(400, 400, PixelFormat::Rgb16, kWhite);
    renderer.preview(target, false);
    const std::vector<ColorRun> runs = runsOf(axisProfile(target, Axis::Left));
    ASSERT_EQ(runs.size(), 6u);
    EXPECT_EQ(runs[1].color, rgb(0, 0, 255));    // the outline line: picture 1's colour
    EXPECT_EQ(runs[2].color, rgb(200, 30, 30));  // line 2
    EXPECT_EQ(runs[4].color, rgb(200, 30, 30));  // line 1
}

TEST_F(RingLines, EllipseRingsFollowBothRadii) {
    design.outlineKind = TOutlineKind::Ellipse;
    design.radiusXMm = 19;
    design.radiusYMm = 10;
    Bitmap target(1000, 1000, PixelFormat::Rgb32, kBg);
    drawFrame(target);
    EXPECT_EQ(runsOf(axisProfile(target, Axis::Right)), (std::vector<ColorRun>{{1, 450, kWhite},
                                                                               {451, 455, kBlack},
                                                                               {456, 465, kWhite},
                                                                               {466, 475, kBlack},
                                                                               {476, 500, kBg}}));
    EXPECT_EQ(runsOf(axisProfile(target, Axis::Up)), (std::vector<ColorRun>{{1, 225, kWhite},
                                                                            {226, 230, kBlack},
                                                                            {231, 240, kWhite},
                                                                            {241, 250, kBlack},
                                                                            {251, 500, kBg}}));
    EXPECT_EQ(render.depthLimitMm, 10);
}

TEST_F(RingLines, AllZeroFrameDrawsNothingAndKeepsTheLimitOpen) {
    design.frameLine1Mm = design.frameLine2Mm = design.frameGapMm = 0;
    Bitmap target(300, 300, PixelFormat::Rgb32, kBg);
    drawFrame(target);
    EXPECT_EQ(render.depthLimitMm, kNoDepthLimit);
    EXPECT_EQ(render.depthMm, 0);
    EXPECT_EQ(runsOf(axisProfile(target, Axis::Left)), (std::vector<ColorRun>{{1, 150, kBg}}));

    // In the whole seal the edge text (an empty row, 0.30001 mm) comes first,
    // so the limit stays open and the later layers are drawn.
    struct EmptyRowAndCentre final : EdgeTextLayer, CenterLayer {
        void putalllines(RenderContext& c, DrawingSurface&) override {
            c.render.depthMm += 0.30001;
        }
        void putpicture(RenderContext&, DrawingSurface&) override { centre = true; }
        void putcenlines(RenderContext&, DrawingSurface&) override {}
        bool centre = false;
    };
    const auto layers = std::make_shared<EmptyRowAndCentre>();
    renderer.layers().edgeText = layers;
    renderer.layers().center = layers;
    const bool& centre = layers->centre;
    renderer.preview(target, false);
    EXPECT_EQ(render.depthLimitMm, kNoDepthLimit);
    EXPECT_TRUE(centre);
    // The outline line from 18.69999 to 18.39999 mm: pixels 140.2 to 138.0.
    EXPECT_EQ(runsOf(axisProfile(target, Axis::Left)),
              (std::vector<ColorRun>{{1, 138, kWhite}, {139, 140, kBlack}, {141, 150, kBg}}));
}

TEST_F(RingLines, BandPastTheLimitIsSkippedWithoutMovingTheDepth) {
    Bitmap target(400, 400, PixelFormat::Rgb32, kBg);
    drawFrame(target);
    const Bitmap before = target;
    lineit(ctx, {.line1Mm = 0.6, .depthMm = 18.5, .params = &design.pictureFrame}, target);
    EXPECT_EQ(target, before);
    EXPECT_DOUBLE_EQ(render.depthMm, 1.0);
    // Ending exactly at the limit is allowed.
    lineit(
        ctx,
        {.line1Mm = 0.5, .depthMm = 18.5, .params = &design.pictureFrame, .depth = BandDepth::Keep},
        target);
    EXPECT_NE(target, before);
    EXPECT_DOUBLE_EQ(render.depthMm, 1.0);  // keepDepth
}

TEST_F(RingLines, RectangleFrameWithAndWithoutMitredCorners) {
    useRectangle(19, 12);
    for (bool uniform : {true, false}) {
        design.pictureFrame.uniform = uniform;
        render = TRenderState{};
        Bitmap target(1000, 1000, PixelFormat::Rgb32, kBg);
        drawFrame(target);
        // Across the top side: line 1 rows 200..210 (the pen border adds the
        // inner edge's row), gap, line 2 rows 220..225; nothing is erased.
        std::vector<Color> column;
        for (int y = 0; y < 500; ++y)
            column.push_back(target.pixel(500, y));
        EXPECT_EQ(runsOf(column), (std::vector<ColorRun>{{1, 200, kBg},
                                                         {201, 211, kBlack},
                                                         {212, 220, kBg},
                                                         {221, 226, kBlack},
                                                         {227, 500, kBg}}))
            << uniform;
        // In the right side's gap, level with the top side's line 2: clean with
        // mitres; without them line 2 of the top runs on into it.
        EXPECT_EQ(target.pixel(960, 222), uniform ? kBg : kBlack);
        // The outline's corner itself is ink either way.
        EXPECT_EQ(target.pixel(972, 202), kBlack);
        EXPECT_EQ(render.depthLimitMm, 12);
    }
}

TEST_F(RingLines, PolylineLimitComesFromItsNearestPoint) {
    design.outlineKind = TOutlineKind::Polyline;
    design.radiusXMm = design.radiusYMm = 19;  // not used by a polyline
    design.segmentCount = 4;
    design.segments[1] = {-8, -8, 8, -8};
    design.segments[2] = {8, -8, 8, 8};
    design.segments[3] = {8, 8, -8, 8};
    design.segments[4] = {-8, 8, -8, -8};
    Bitmap target(200, 200);
    drawFrame(target);
    EXPECT_DOUBLE_EQ(render.depthLimitMm, 8);

    // Segments shorter than half a millimetre are sampled at their two ends.
    design.segmentCount = 3;
    design.segments[1] = {5, 5, 5.3, 5};
    design.segments[2] = {5.3, 5, 5, 5.3};
    design.segments[3] = {5, 5.3, 5, 5};
    render = TRenderState{};
    drawFrame(target);
    EXPECT_NEAR(render.depthLimitMm, std::hypot(5, 5), 1e-12);
}

TEST_F(RingLines, RubberBandSegmentIsNotDrawn) {
    design.outlineKind = TOutlineKind::Polyline;
    design.outlineSet = false;
    design.polylineDrawing = true;
    design.polylineOpenSegment = true;
    design.segmentCount = 4;
    design.segments[1] = {0, -15, 13, 7.5};
    design.segments[2] = {13, 7.5, -13, 7.5};
    design.segments[3] = {-13, 7.5, 0, -15};
    design.segments[4] = {0, -15, -18, -18};  // follows the mouse
    Bitmap target(1000, 1000, PixelFormat::Rgb16);
    renderer.preview(target, false);
    EXPECT_EQ(design.segmentCount, 4);
    // Ink along the triangle, none along the rubber band.
    EXPECT_EQ(target.pixel(500 + 162, 500 - 94), kBlack);  // middle of side 1 ((6.5, -3.75) mm)
    for (double t = 0.2; t < 0.9; t += 0.1) {
        const int x = 500 + static_cast<int>(std::lround(-18 * t * 25));
        const int y = 500 + static_cast<int>(std::lround((-15 - 3 * t) * 25));
        EXPECT_EQ(target.pixel(x, y), kBackgroundColor) << t;
    }
}

}  // namespace
}  // namespace velund
