/*
 * Drives Renderer::preview with recording layers in place of the outline, edge-text and centre
 * layers. The tests check the order of layer calls, each band's arguments, the depth bookkeeping,
 * progress texts and the target's pixels. PipelineFixture owns the design, render state, progress
 * and renderer. RecordingLayers keeps a reference to the fixture and appends to its log and bands.
 * The hooks drawFrame, drawText and edgeText let each test choose what the layers draw and how far
 * the edge text moves the depth.
 */
#include "model/render_pipeline.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace velund {
namespace {

// One call of the band hook, as the pipeline made it.
struct BandCall {
    // Compared by address with the design's own picture, to show the band refers to it rather than
    // to a copy.
    const Bitmap* picture;
    int count;
    double line1, line2, depth, gap;
    Color color;
    bool usePictures, keepDepth;
    // Taken during the call, so a test can tell the count the layers saw from the count the design
    // holds afterwards.
    int segmentCount;  // the design's count during the call
    std::string prefix;
};

// The pipeline with layers that record what they are asked to do. The fake
// band advances the depth as a band does and fixes the limit at depth 0.
struct PipelineFixture;

// Layers that record what they are asked to do. The fake band advances the
// depth as a band does and fixes the limit at depth 0; the edge text is
// `edgeText`, by default a step of the depth.
struct RecordingLayers final : OutlineLayer, EdgeTextLayer, CenterLayer {
    explicit RecordingLayers(PipelineFixture& f) : fixture(f) {}
    void getradius(TSealDesign& d) override;
    void lineit(RenderContext& ctx, const BandSpec& band, DrawingSurface&) override;
    void putalllines(RenderContext& ctx, DrawingSurface&) override;
    void putpicture(RenderContext&, DrawingSurface&) override;
    void putcenlines(RenderContext&, DrawingSurface&) override;
    // Stored as a reference; the fixture owns this object through `layers`, so the fixture
    // outlives it.
    PipelineFixture& fixture;
};

// The pipeline with recording layers.
struct PipelineFixture : ::testing::Test {
    PipelineFixture() {
        // Every text the progress reporter sends, including the final empty one, is kept in order.
        reporter.setSink([this](const std::string& t) { status.push_back(t); });
        renderer.setPreviewWindowVisible(true);
        RenderLayers& l = renderer.layers();
        // One recording object fills all three layer roles, so a single log shows the order across
        // them.
        l.outline = layers;
        l.edgeText = layers;
        l.center = layers;
        // By default the edge text advances the depth by edgeTextDepth. Tests replace this hook to
        // report progress or to throw.
        edgeText = [this](RenderContext& ctx) { ctx.render.depthMm += edgeTextDepth; };
    }

    std::shared_ptr<RecordingLayers> layers = std::make_shared<RecordingLayers>(*this);
    std::function<void(RenderContext&)> edgeText;
    // What the frame and the edge text draw, when set.
    std::function<void(DrawingSurface&)> drawFrame, drawText;
    TSealDesign design = startupDesign();
    TRenderState render;
    ProgressReporter reporter;
    RenderProgress progress{render, reporter};
    Renderer renderer{design, render, progress};
    std::vector<std::string> log;
    std::vector<BandCall> bands;
    std::vector<std::string> status;
    // The first test's expected depth 1.30001 is the frame's 1.0 plus this step.
    double edgeTextDepth = 0.30001;
};

void RecordingLayers::getradius(TSealDesign& d) {
    fixture.log.push_back("getradius");
    // Only the design is changed; the depth limit is set in lineit.
    d.innerRadiusMm = 19;
}

void RecordingLayers::lineit(RenderContext& ctx, const BandSpec& band, DrawingSurface& target) {
    fixture.log.push_back("lineit");
    // A band at depth 0 is the frame band, the first one drawn, so the frame hook paints only
    // there.
    if (band.depthMm == 0 && fixture.drawFrame) fixture.drawFrame(target);
    const bool usePictures = band.fill == BandFill::Pictures;
    fixture.bands.push_back({band.picture, band.count, band.line1Mm, band.line2Mm, band.depthMm,
                             band.gapMm, band.color, usePictures, band.depth == BandDepth::Keep,
                             ctx.design.segmentCount, ctx.render.progressPrefix});
    // The limit becomes 19 mm on the frame band, matching the inner radius set in getradius.
    if (band.depthMm == 0) ctx.render.depthLimitMm = 19;
    // A picture band advances by line1 alone; a line band by line1 + line2 + gap. For example, the
    // default frame advances 0.4 + 0.2 + 0.4 = 1.0 mm.
    ctx.render.depthMm += usePictures ? band.line1Mm : band.line1Mm + band.line2Mm + band.gapMm;
}

void RecordingLayers::putalllines(RenderContext& ctx, DrawingSurface& target) {
    fixture.log.push_back("putalllines");
    if (fixture.drawText) fixture.drawText(target);
    fixture.edgeText(ctx);
}

void RecordingLayers::putpicture(RenderContext&, DrawingSurface&) {
    fixture.log.push_back("putpicture");
}

void RecordingLayers::putcenlines(RenderContext&, DrawingSurface&) {
    fixture.log.push_back("putcenlines");
}

TEST_F(PipelineFixture, RunsTheLayersInOrderWithTheFrameAndOutlineArguments) {
    design.pictures[1].color = rgb(1, 2, 3);
    design.frameColor = rgb(4, 5, 6);
    Bitmap target(140, 140, PixelFormat::Rgb16);
    renderer.preview(target, false);

    // Two bands, frame then outline, with the edge text between them and the centre layers last.
    EXPECT_EQ(log, (std::vector<std::string>{"getradius", "lineit", "putalllines", "lineit",
                                             "putpicture", "putcenlines"}));
    ASSERT_EQ(bands.size(), 2u);
    const BandCall& frame = bands[0];
    EXPECT_EQ(frame.picture, &design.framePicture);
    EXPECT_EQ(frame.count, 40);
    EXPECT_EQ(frame.line1, 0.4);
    EXPECT_EQ(frame.line2, 0.2);
    EXPECT_EQ(frame.depth, 0.0);
    EXPECT_EQ(frame.gap, 0.4);
    EXPECT_EQ(frame.color, rgb(4, 5, 6));
    EXPECT_FALSE(frame.usePictures);
    EXPECT_FALSE(frame.keepDepth);
    EXPECT_EQ(frame.prefix, "Наложение рамки: ");

    const BandCall& outline = bands[1];
    EXPECT_EQ(outline.line1, 0.3);
    EXPECT_EQ(outline.line2, 0.0);
    EXPECT_EQ(outline.gap, 0.0);
    // The outline band starts at 1.0 mm (the frame) plus 0.30001 mm (the edge text).
    EXPECT_DOUBLE_EQ(outline.depth, 1.0 + 0.30001);
    EXPECT_EQ(outline.color, rgb(1, 2, 3));
    EXPECT_FALSE(outline.usePictures);
    EXPECT_EQ(outline.prefix, "Наложение линии обвода: ");

    // The centre layers start from the depth before the outline line.
    EXPECT_DOUBLE_EQ(render.depthMm, 1.30001);
    // The limit is the one fixed by the frame band.
    EXPECT_EQ(render.depthLimitMm, 19);
    EXPECT_EQ(render.progressPrefix, "Наложение центральных рисунков: ");
    // The measured font name is reset to "noname" by every preview, even one that draws nothing
    // (see the hidden-window test).
    EXPECT_EQ(render.measuredFontName, "noname");
    EXPECT_EQ(target.pixel(0, 0), kBackgroundColor);
    // No percentages below full resolution; the status bar is still cleared.
    EXPECT_EQ(status, std::vector<std::string>{""});
    // A preview below full resolution does not mark the raster as rendered.
    EXPECT_FALSE(render.rasterRendered);
}

// The paper a render begins with ends as if written first, whatever the
// bitmap held: under a frame of rings (written with them in one pass), under
// a frame of another shape, before the pixels are looked at, and when
// nothing is drawn.
TEST_F(PipelineFixture, PaperEndsUnderEveryShapeAsIfWrittenFirst) {
    const Color ink = rgb(200, 0, 0);
    // An ink ellipse with a white one inside, written in one pass.
    const std::vector<Canvas::EllipseBox> rings{{10, 10, 90, 90, ink}, {20, 20, 80, 80, kWhite}};
    const std::vector<Point> triangle{{5, 5}, {95, 50}, {5, 95}};
    struct Case {
        const char* name;
        std::function<void(DrawingSurface&)> frame;
        std::function<void(Canvas&)> expected;
    };
    // Each case pairs what the frame hook draws with the same shapes drawn on a canvas over
    // background paper. Null means nothing is drawn.
    const std::vector<Case> cases{
        {"rings", [&](DrawingSurface& s) { s.ellipses(rings); },
         [&](Canvas& c) { c.ellipses(rings); }},
        {"ring after a polygon",
         [&](DrawingSurface& s) {
             s.polygon(triangle, ink);
             s.ellipses(rings);
         },
         [&](Canvas& c) {
             c.setPenColor(ink);
             c.setBrushColor(ink);
             c.polygon(triangle);
             c.ellipses(rings);
         }},
        {"one ellipse", [&](DrawingSurface& s) { s.ellipse(30, 30, 70, 60, ink); },
         [&](Canvas& c) {
             c.setPenColor(ink);
             c.setBrushColor(ink);
             c.ellipse(30, 30, 70, 60);
         }},
        {"nothing", nullptr, [](Canvas&) {}},
    };
    for (const Case& c : cases) {
        drawFrame = c.frame;
        // kInvalidColor makes the check fail if drawText never runs.
        Color seenInTheCorner = kInvalidColor;
        // The text hook runs after the frame, so it sees the corner after the frame pass. It must
        // find paper there, not the old 9,9,9.
        drawText = [&](DrawingSurface& s) { seenInTheCorner = s.pixels()->pixel(0, 0); };
        // The target is pre-filled with another colour, to show that the paper replaces whatever
        // the bitmap held.
        Bitmap target(100, 100, PixelFormat::Rgb32, rgb(9, 9, 9));
        renderer.preview(target, true);

        // The expectation is built the plain way: paper first, then the shapes.
        Bitmap expected(100, 100, PixelFormat::Rgb32, kBackgroundColor);
        Canvas canvas(expected);
        c.expected(canvas);
        EXPECT_EQ(target, expected) << c.name;
        EXPECT_EQ(seenInTheCorner, kBackgroundColor) << c.name;
    }
}

TEST_F(PipelineFixture, PictureFrameTakesThePictureThickness) {
    design.frameOfPictures = true;
    Bitmap target(100, 100);
    renderer.preview(target, true);
    ASSERT_FALSE(bands.empty());
    // A frame of pictures takes 1.5 mm as its band width and fills with pictures. A
    // full-resolution preview sets both raster flags.
    EXPECT_EQ(bands[0].line1, 1.5);
    EXPECT_TRUE(bands[0].usePictures);
    EXPECT_TRUE(render.fullResolution);
    EXPECT_TRUE(render.rasterRendered);
}

TEST_F(PipelineFixture, LayersInsideNeedDepthShortOfTheLimit) {
    // Binary-exact sizes: the frame ends at 1 mm, the limit is 19 mm.
    design.frameLine1Mm = 0.5;
    // The frame adds 0.5 + 0.25 + 0.25 = 1 mm, so every sum below is exact in binary.
    design.frameLine2Mm = 0.25;
    design.frameGapMm = 0.25;
    design.outlineLineMm = 0.25;
    Bitmap target(100, 100);

    // The edge text ends exactly at the limit: no outline line (the comparison
    // is strict), but the depth still steps back, so the centre layers run.
    edgeTextDepth = 18;
    // 1 + 18 = 19 equals the limit, so the outline band is skipped. The depth still steps back by
    // the 0.25 outline width to 18.75, which is short of 19, so the centre layers run.
    renderer.preview(target, false);
    EXPECT_EQ(log, (std::vector<std::string>{"getradius", "lineit", "putalllines", "putpicture",
                                             "putcenlines"}));
    EXPECT_EQ(render.depthMm, 18.75);

    // Stepping back lands exactly on the limit: the centre layers are skipped.
    log.clear();
    // 1 + 18.25 = 19.25, and stepping back 0.25 gives exactly 19. That is not short of the limit,
    // so the centre layers are skipped.
    edgeTextDepth = 18.25;
    renderer.preview(target, false);
    EXPECT_EQ(log, (std::vector<std::string>{"getradius", "lineit", "putalllines"}));
    EXPECT_EQ(render.depthMm, 19);
}

TEST_F(PipelineFixture, FullResolutionClearsItsProgressText) {
    // Two steps of two report 50% and then 100%. The full-resolution preview then clears the
    // status with "".
    edgeText = [](RenderContext& ctx) {
        ctx.progress.setPrefix("Строки: ");
        ctx.progress.start(2);
        ctx.progress.step();
        ctx.progress.step();
    };
    Bitmap target(100, 100);
    renderer.preview(target, true);
    EXPECT_EQ(status, (std::vector<std::string>{"Строки: 50%", "Строки: 100%", ""}));
}

TEST_F(PipelineFixture, TargetDimensionsGiveCentreAndSide) {
    // The centre is each side halved with integer division (301 / 2 = 150), and the side is the
    // shorter dimension, 200.
    Bitmap target(301, 200);
    renderer.preview(target, false);
    EXPECT_EQ(render.centerXPx, 150);
    EXPECT_EQ(render.centerYPx, 100);
    EXPECT_EQ(render.sidePx, 200);
}

TEST_F(PipelineFixture, HiddenPreviewWindowIsLeftAloneUnlessFullResolution) {
    renderer.setPreviewWindowVisible(false);
    render.measuredFontName = "Arial";
    Bitmap target(50, 50, PixelFormat::Rgb32, rgb(9, 9, 9));
    // With the window hidden and no full resolution, no layer runs and the target keeps its
    // pixels, yet the font name is still reset.
    renderer.preview(target, false);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(target.pixel(10, 10), rgb(9, 9, 9));
    EXPECT_EQ(render.measuredFontName, "noname");
    renderer.preview(target, true);
    EXPECT_FALSE(log.empty());
}

TEST_F(PipelineFixture, SegmentOutlineWithoutSegmentsStaysBlank) {
    // A rectangle outline with no segments runs no layer. The full-resolution preview still lays
    // the paper.
    design.outlineKind = TOutlineKind::Rectangle;
    design.segmentCount = 0;
    Bitmap target(50, 50, PixelFormat::Rgb32, rgb(9, 9, 9));
    renderer.preview(target, true);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(target.pixel(25, 25), kBackgroundColor);
}

TEST_F(PipelineFixture, PolylineWithOnlyItsFirstPointIsNotDrawn) {
    // A polyline being drawn with only its first point is not ready, and this preview leaves the
    // target untouched.
    design.outlineKind = TOutlineKind::Polyline;
    design.outlineSet = false;
    design.polylineDrawing = true;
    design.polylineOpenSegment = true;
    design.segmentCount = 1;
    EXPECT_FALSE(outlineReady(design));
    Bitmap target(50, 50, PixelFormat::Rgb32, rgb(9, 9, 9));
    renderer.preview(target, false);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(target.pixel(25, 25), rgb(9, 9, 9));
}

// While a polyline is drawn with an open segment, the last segment (the rubber band) is hidden
// from the layers: they see 2 of 3. The count is restored afterwards.
TEST_F(PipelineFixture, RubberBandIsLeftOutAndTheCountRestored) {
    design.outlineKind = TOutlineKind::Polyline;
    design.outlineSet = false;
    design.polylineDrawing = true;
    design.polylineOpenSegment = true;
    design.segmentCount = 3;
    Bitmap target(50, 50);
    renderer.preview(target, false);
    ASSERT_EQ(bands.size(), 2u);
    EXPECT_EQ(bands[0].segmentCount, 2);
    EXPECT_EQ(design.segmentCount, 3);

    // Also when a layer fails.
    edgeText = [](RenderContext&) { throw std::runtime_error("layer"); };
    // The count is restored even when a layer's exception leaves preview.
    EXPECT_THROW(renderer.preview(target, false), std::runtime_error);
    EXPECT_EQ(design.segmentCount, 3);
}

TEST_F(PipelineFixture, MissingLayersAreSkipped) {
    // A renderer without layers still lays the paper. Its depth ends at -0.3, which is zero less
    // the 0.3 mm outline width seen in the first test's outline band.
    Renderer bare(design, render, progress);
    bare.setPreviewWindowVisible(true);
    Bitmap target(20, 20);
    bare.preview(target, true);
    EXPECT_EQ(target.pixel(10, 10), kBackgroundColor);
    EXPECT_EQ(render.depthMm, -0.3);
}

TEST(OutlineReady, DependsOnKindPlacementAndPolylineEntry) {
    struct Case {
        TOutlineKind kind;
        bool set, drawing;
        int segments;
        bool ready;
    };
    // Circle, Ellipse, Polygon and Rectangle are ready only once set. An unset Polyline needs one
    // segment when not being drawn and two while being drawn. None is always ready.
    const Case cases[] = {
        {TOutlineKind::Circle, true, false, 0, true},
        {TOutlineKind::Circle, false, false, 0, false},
        {TOutlineKind::Ellipse, false, false, 0, false},
        {TOutlineKind::Polygon, false, false, 3, false},
        {TOutlineKind::Rectangle, false, false, 4, false},
        {TOutlineKind::Rectangle, true, false, 4, true},
        {TOutlineKind::Polyline, false, false, 0, false},
        {TOutlineKind::Polyline, false, true, 1, false},
        {TOutlineKind::Polyline, false, false, 1, true},
        {TOutlineKind::Polyline, false, true, 2, true},
        {TOutlineKind::None, false, false, 0, true},
    };
    for (const Case& c : cases) {
        TSealDesign d;
        d.outlineKind = c.kind;
        d.outlineSet = c.set;
        d.polylineDrawing = c.drawing;
        d.segmentCount = c.segments;
        EXPECT_EQ(outlineReady(d), c.ready)
            << static_cast<int>(c.kind) << " set " << c.set << " drawing " << c.drawing
            << " segments " << c.segments;
    }
}

}  // namespace
}  // namespace velund
