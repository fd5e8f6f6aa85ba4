/*
 * Exercises picture bands drawn through lineit: the triangle pattern on a circle, how a picture
 * count is split over a rectangle's sides, the colour fallback, very thin or zero thickness,
 * outlines of no length, progress reporting, and a comparison of the fast path with reference
 * mode. It also checks three helpers on their own: LineStepper, pictureColumn and QuadPainter.
 * Each of these is checked against a plain formula or Canvas::polygon over many seeded random
 * inputs. Most tests use the PictureBands fixture and reset render to a fresh TRenderState between
 * draws, so depth and progress counters start from zero each time.
 */
#include <gtest/gtest.h>

#include <random>

#include "outline/band.h"
#include "outline/lineit.h"
#include "outline/quad.h"
#include "platform/text/numbers.h"
#include "seal_fixture.h"

namespace velund {
namespace {

using test_support::inkRunsOnColumn;
using test_support::inkRunsOnRow;
using test_support::scanCircle;
using test_support::SealFixture;

// Sets frameOfPictures in the constructor, before any test body runs, so every drawFrame call in
// these tests uses the frame-of-pictures design.
struct PictureBands : SealFixture {
    PictureBands() { design.frameOfPictures = true; }
};

// The default design maps 40 mm onto 1000 px, so 25 px per mm. The 19 mm circle therefore lies at
// 475 px and the 1.5 mm band ends 37.5 px further in.
TEST_F(PictureBands, FortyTrianglesOnACirclePointOutward) {
    Bitmap target(1000, 1000, PixelFormat::Rgb16, kBackgroundColor);
    drawFrame(target);
    // The band runs from 475 px (19 mm) in to 437.5 px (17.5 mm).
    EXPECT_EQ(scanCircle(target, 456, kBlack).runs, 40);
    EXPECT_EQ(scanCircle(target, 446, kBlack).runs, 40);
    const double nearTips = scanCircle(target, 472, kBlack).inkShare;
    const double middle = scanCircle(target, 456, kBlack).inkShare;
    const double nearBases = scanCircle(target, 440, kBlack).inkShare;
    // Outward-pointing triangles are thin near the outer edge and widen toward the inner edge, so
    // the ink share must grow from tips to bases.
    EXPECT_LT(nearTips, 0.2);
    EXPECT_GT(middle, nearTips);
    EXPECT_GT(nearBases, 0.9);  // the bases line the inner edge
    // 478 px is 3 px beyond the outer edge and 434 px is 3.5 px inside the inner edge, so nothing
    // may spill past the band.
    EXPECT_EQ(scanCircle(target, 478, kBlack).inkShare, 0);
    EXPECT_EQ(scanCircle(target, 434, kBlack).inkShare, 0);
    // The band advances the depth by its own thickness, and the limit becomes the circle's radius.
    EXPECT_DOUBLE_EQ(render.depthMm, 1.5);
    EXPECT_EQ(render.depthLimitMm, 19);
}

// Half-sizes of 19 by 5 mm give sides of 38 and 10 mm at 25 px per mm. Row 394 is 19 px below the
// top edge at 375, the middle of the 38 px band; columns 44 and 955 sit mid-band on the left and
// right. The scan ranges stop short of the corners.
TEST_F(PictureBands, PicturesPerSideOrSharedOutByLength) {
    useRectangle(19, 5);
    design.pictureFrame.count = 3;
    for (bool perSide : {true, false}) {
        design.pictureFrame.perSide = perSide;
        // Each pass starts from a fresh render state, so the second draw does not begin at the
        // depth the first one left.
        render = TRenderState{};
        Bitmap target(1000, 1000, PixelFormat::Rgb32, kBackgroundColor);
        drawFrame(target);
        // Mid-band lines: the band is 1.5 mm (38 px) wide inside the outline
        // (x 25..975, y 375..625 px).
        const int top = inkRunsOnRow(target, 394, 70, 930, kBlack);
        const int bottom = inkRunsOnRow(target, 605, 70, 930, kBlack);
        const int left = inkRunsOnColumn(target, 44, 420, 580, kBlack);
        const int right = inkRunsOnColumn(target, 955, 420, 580, kBlack);
        // Per side, every side gets the full count of 3, whatever its length.
        if (perSide) {
            EXPECT_EQ(top, 3);
            EXPECT_EQ(bottom, 3);
            EXPECT_EQ(left, 3);
            EXPECT_EQ(right, 3);
        } else {
            // 38 mm sides get round(38 / 96 × 3) = 1, 10 mm sides none.
            EXPECT_EQ(top, 1);
            EXPECT_EQ(bottom, 1);
            EXPECT_EQ(left, 0);
            EXPECT_EQ(right, 0);
        }
    }
}

// With frameColor left at its default, the band takes the ink colour. At 300 px for 40 mm (7.5 px
// per mm), radius 136 lies inside the band, which runs from 142.5 px in to 131.25 px.
TEST_F(PictureBands, ColourZeroDrawsInTheInkColour) {
    design.inkColor = rgb(10, 120, 200);
    Bitmap target(300, 300, PixelFormat::Rgb32, kBackgroundColor);
    drawFrame(target);
    EXPECT_GT(scanCircle(target, 136, rgb(10, 120, 200)).inkShare, 0.3);
    EXPECT_EQ(scanCircle(target, 136, kBlack).inkShare, 0);
    // Redrawing onto the same target with an own frame colour must cover the band in green.
    design.frameColor = rgb(0, 255, 0);
    drawFrame(target);
    EXPECT_GT(scanCircle(target, 136, rgb(0, 255, 0)).inkShare, 0.3);
}

// At 100 px for 40 mm (2.5 px per mm), 0.01 mm is a fortieth of a pixel. No pixel may change, yet
// the depth and the limit are still set.
TEST_F(PictureBands, ThinnerThanHalfAPixelDrawsNothingButAdvances) {
    Bitmap target(100, 100, PixelFormat::Rgb32, kBackgroundColor);
    const Bitmap before = target;
    design.pictureFrame.thicknessMm = 0.01;  // 0.025 px
    drawFrame(target);
    EXPECT_EQ(target, before);
    EXPECT_DOUBLE_EQ(render.depthMm, 0.01);
    EXPECT_EQ(render.depthLimitMm, 19);

    // Thickness 0: nothing at all, not even the limit.
    render = TRenderState{};
    design.pictureFrame.thicknessMm = 0;
    drawFrame(target);
    EXPECT_EQ(render.depthMm, 0);
    EXPECT_EQ(render.depthLimitMm, kNoDepthLimit);
}

// Three segments that all start and end at (2, 3) give an outline of zero length. No cells are
// counted, but the depth still advances. The limit becomes the distance from the centre to that
// point, hypot(2, 3), about 3.61 mm.
TEST_F(PictureBands, OutlineWithoutLengthGetsNoPictures) {
    design.outlineKind = TOutlineKind::Polyline;
    design.segmentCount = 3;
    for (int k = 1; k <= 3; ++k)
        design.segments[k] = {2, 3, 2, 3};
    Bitmap target(200, 200, PixelFormat::Rgb32, kBackgroundColor);
    const Bitmap before = target;
    drawFrame(target);
    EXPECT_EQ(target, before);
    EXPECT_EQ(render.progressTotal, 0);
    EXPECT_DOUBLE_EQ(render.depthMm, 1.5);
    EXPECT_DOUBLE_EQ(render.depthLimitMm, std::hypot(2, 3));
}

// Expects 101 percentage messages from 0 to 100 in order, then one empty string to clear the
// status: 102 in all.
TEST_F(PictureBands, FullResolutionReportsEveryPercentOnce) {
    Bitmap target(600, 600, PixelFormat::Rgb16);
    renderer.preview(target, true);
    ASSERT_EQ(status.size(), 102u);
    for (int p = 0; p <= 100; ++p) {
        EXPECT_EQ(status[p], "Наложение рамки: " + std::to_string(p) + "%");
    }
    EXPECT_EQ(status.back(), "");
    EXPECT_EQ(render.progressDone, render.progressTotal);
    EXPECT_TRUE(render.rasterRendered);
}

TEST_F(PictureBands, SegmentBandCountsOneStepPerCell) {
    useRectangle(15, 10);
    render.fullResolution = false;
    Bitmap target(400, 400);
    drawFrame(target);
    // 1.5 steps per pixel of the outer edge's length, one row per pixel of
    // thickness; the per-side rounding may differ from the total's.
    const int rows = mmtop(design, 400, 1.5);
    EXPECT_EQ(render.progressTotal, mmtop(design, 400, 1.5 * 100) * rows);
    EXPECT_NEAR(render.progressDone, render.progressTotal, 4 * rows);
}

// Every picture band, drawn with all its shortcuts and in reference mode
// (every cell visited, every quad through Canvas::polygon), must give the same
// pixels and the same progress count, also where the band leaves the target.
TEST_F(PictureBands, ShortcutsDrawWhatTheReferenceDraws) {
    // A fixed seed makes the 13×7 one-bit picture reproducible, with about two pixels in three
    // black.
    std::mt19937 rng(5);
    Bitmap noise(13, 7, PixelFormat::Mono1);
    for (int y = 0; y < 7; ++y) {
        for (int x = 0; x < 13; ++x)
            noise.setPixel(x, y, rng() % 3 ? kBlack : kWhite);
    }
    struct Case {
        TOutlineKind kind;
        double rx, ry;
        int sizeMm;
        double thickness, depth;
        int count;
        bool uniform, perSide, noisy;
        int w, h;
    };
    // The cases mix odd and non-square targets, bands thicker than the outline's smaller radius,
    // depth offsets, per-side and shared counts, and a negative count.
    const Case cases[] = {
        {TOutlineKind::Circle, 19, 19, 40, 1.5, 0, 40, true, false, false, 300, 300},
        {TOutlineKind::Circle, 25, 25, 40, 3, 0, 17, true, false, true, 300, 200},
        {TOutlineKind::Ellipse, 30, 9, 40, 2, 1, 7, true, false, true, 257, 257},
        {TOutlineKind::Ellipse, 19, 12, 20, 30, 0, 40, true, false, false, 180, 180},
        {TOutlineKind::Rectangle, 25, 8, 40, 2, 0, 5, true, false, true, 300, 300},
        {TOutlineKind::Rectangle, 19, 12, 40, 1.5, 0.5, 3, false, true, false, 301, 240},
        {TOutlineKind::Polygon, 24, 24, 40, 4, 0, 11, false, false, true, 250, 250},
        {TOutlineKind::Polygon, 19, 19, 30, 12, 0, -3, true, true, true, 200, 300},
    };
    int n = 0;
    for (const Case& c : cases) {
        design.outlineKind = c.kind;
        design.radiusMm = design.radiusXMm = c.rx;
        design.radiusYMm = c.ry;
        design.sizeMm = c.sizeMm;
        if (c.kind == TOutlineKind::Rectangle) buildRectangle(design, c.rx, c.ry);
        // The side count cycles with the case index: cases 6 and 7 get 5 and 6 sides.
        if (c.kind == TOutlineKind::Polygon) buildRegularPolygon(design, 5 + n % 3, c.rx, 0);
        const TFrameParams params{c.thickness, c.count, c.uniform, c.perSide};
        const Bitmap& picture = c.noisy ? noise : design.framePicture;
        Bitmap fast(c.w, c.h, PixelFormat::Rgb32, kBackgroundColor);
        // The reference target is copied before drawing, so both draws start from identical
        // pixels.
        Bitmap reference = fast;
        render = TRenderState{};
        const BandSpec band{.fill = BandFill::Pictures,
                            .line1Mm = c.thickness,
                            .depthMm = c.depth,
                            .picture = &picture,
                            .count = c.count,
                            .params = &params};
        lineit(ctx, band, fast);
        const int fastDone = render.progressDone;
        // Reference mode is a global switch. It is turned off again right after, so later draws
        // and cases use the shortcuts.
        band::setReferenceMode(true);
        render = TRenderState{};
        lineit(ctx, band, reference);
        band::setReferenceMode(false);
        EXPECT_EQ(fast, reference) << "case " << n;
        EXPECT_EQ(fastDone, render.progressDone) << "case " << n;
        ++n;
    }
}

// Coordinates within ±3000 and n up to 300 keep j × delta below 1.8 million, so the expected value
// cannot overflow. The start index is random in 0..n.
TEST(LineStepper, StepsLikeTruncatingDivision) {
    std::mt19937 rng(21);
    std::uniform_int_distribution<int> coord(-3000, 3000);
    std::uniform_int_distribution<int> count(1, 300);
    for (int trial = 0; trial < 2000; ++trial) {
        const Point from{coord(rng), coord(rng)}, to{coord(rng), coord(rng)};
        const long long n = count(rng);
        const long long first = rng() % (n + 1);
        band::LineStepper s(from, to, n, first);
        // The loop includes j = n, where divTrunc(n × d, n) = d, so the stepper must land exactly
        // on `to`.
        for (long long j = first; j <= n; ++j) {
            const Point expected{static_cast<int>(from.x + divTrunc(j * (to.x - from.x), n)),
                                 static_cast<int>(from.y + divTrunc(j * (to.y - from.y), n))};
            ASSERT_EQ(s.value(), expected) << trial << " j " << j;
            s.next();
        }
    }
}

// The reference uses a 128-bit product, so a × u cannot overflow, and it shifts negative
// remainders into 0..width-1. Trials alternate small and near-2e9 widths and step counts, and
// every fourth trial negates a.
TEST(PictureColumn, IsTheTruncatedQuotientModuloTheWidth) {
    __extension__ typedef __int128 Wide;
    std::mt19937_64 rng(4);
    for (int trial = 0; trial < 20000; ++trial) {
        // At most 2e9, still within int.
        const int width = 1 + static_cast<int>(rng() % (trial % 2 ? 60 : 2000000000));
        const long long steps =
            1 + static_cast<long long>(rng() % (trial % 3 ? 20000 : 2000000000));
        const long long u = static_cast<long long>(rng() % steps);
        // A random right shift spreads a over magnitudes from single digits up to the full 64-bit
        // range.
        long long a = static_cast<long long>(rng() >> (rng() % 64));
        if (trial % 4 == 0) a = -a;
        Wide c = (static_cast<Wide>(a) * u / steps) % width;  // truncating, like the formula
        if (c < 0) c += width;
        ASSERT_EQ(band::pictureColumn(a, u, steps, width), static_cast<int>(c))
            << a << " " << u << " " << steps << " " << width;
    }
    // Here -1 × 5 / 9 = -0.56 truncates toward zero to 0, not to -1, so the column is 0 rather
    // than 49. Likewise 1999 × 2983 / 2984 ≈ 1998.33 truncates to 1998.
    EXPECT_EQ(band::pictureColumn(-1, 5, 9, 50), 0);           // count 0: column 0
    EXPECT_EQ(band::pictureColumn(1999, 2983, 2984, 50), 48);  // 1998 mod 50
}

// Quad positions from -6 to 45 on a 40×30 bitmap push corners past every edge, so clipping is
// compared too. Every tenth quad collapses into a triangle.
TEST(QuadPainter, SmallQuadsMatchTheCanvasPolygon) {
    std::mt19937 rng(9);
    std::uniform_int_distribution<int> pos(-6, 45);
    for (int trial = 0; trial < 30000; ++trial) {
        // Mostly the cells of picture bands (a pixel or two), some larger.
        const int spread = trial % 3 == 0 ? 12 : trial % 3 == 1 ? 3 : 1;
        std::uniform_int_distribution<int> jitter(-spread, spread);
        Bitmap a(40, 30, PixelFormat::Rgb32, kWhite);
        Bitmap b = a;
        const Point base{pos(rng), pos(rng)};
        Quad q;
        for (Point& p : q)
            p = {base.x + jitter(rng), base.y + jitter(rng)};
        if (trial % 10 == 0) q[2] = q[1];  // degenerate
        QuadPainter painter(a, rgb(1, 2, 3));
        painter.fill(q);
        Canvas canvas(b);
        canvas.setPenColor(rgb(1, 2, 3));
        canvas.setBrushColor(rgb(1, 2, 3));
        canvas.polygon(q);
        ASSERT_EQ(a, b) << "trial " << trial << ": " << q[0].x << "," << q[0].y << " " << q[1].x
                        << "," << q[1].y << " " << q[2].x << "," << q[2].y << " " << q[3].x << ","
                        << q[3].y;
    }
}

// Absurd sizes finish, and what they leave on the target is either nothing
// (no band can be placed) or the band's own ink on the paper, never stray
// colours from overflowed arithmetic.
TEST_F(PictureBands, AbsurdSizesFinishWithoutDrawingGarbage) {
    enum class Expect { Nothing, InkOnPaperOnly };
    const Bitmap empty;
    // Each call resets render and draws on a fresh 200×200 target using the design's own
    // picture-frame parameters. Any pixel that is neither colour value 0 nor the background counts
    // as stray.
    auto band = [&](const char* what, const Bitmap& picture, int count, double thickness,
                    Expect expect) {
        SCOPED_TRACE(what);
        render = TRenderState{};
        Bitmap target(200, 200, PixelFormat::Rgb32, kBackgroundColor);
        lineit(ctx,
               {.fill = BandFill::Pictures,
                .line1Mm = thickness,
                .picture = &picture,
                .count = count,
                .params = &design.pictureFrame},
               target);
        int ink = 0, stray = 0;
        for (int y = 0; y < target.height(); ++y)
            for (int x = 0; x < target.width(); ++x) {
                const Color c = target.pixel(x, y);
                if (c == 0)
                    ++ink;
                else if (c != kBackgroundColor)
                    ++stray;
            }
        EXPECT_EQ(stray, 0);
        if (expect == Expect::Nothing)
            EXPECT_EQ(ink, 0);
        else
            EXPECT_GT(ink, 0);
    };
    band("no picture", empty, 40, 1.5, Expect::Nothing);
    band("a negative count", design.framePicture, -7, 1.5, Expect::InkOnPaperOnly);
    band("far deeper than the seal", design.framePicture, 40, 1e9, Expect::InkOnPaperOnly);
    band("no thickness", design.framePicture, 40, NAN, Expect::Nothing);
    // A 1e9 mm circle passes far around the 200 px target.
    design.radiusXMm = design.radiusYMm = 1e9;
    band("a circle far around the target", design.framePicture, 40, 1.5, Expect::Nothing);
    design.radiusXMm = design.radiusYMm = 0;
    band("no perimeter", design.framePicture, 40, 1.5, Expect::Nothing);
    // Only radiusXMm is restored; radiusYMm stays 0 for the following cases.
    design.radiusXMm = 19;
    design.sizeMm = 0;
    band("no drawing area", design.framePicture, 40, 1.5, Expect::Nothing);
    // A size of 1 mm on 200 px puts the 19 mm circle 3800 px from the centre.
    design.sizeMm = 1;
    band("200 px per mm: the circle lies far outside", design.framePicture, 40, 1.5,
         Expect::Nothing);

    // Restores the 40 mm size, so the huge triangle's band still crosses the target and must leave
    // ink.
    design.sizeMm = 40;
    design.outlineKind = TOutlineKind::Polyline;
    design.segmentCount = 3;
    design.segments[1] = {-1e12, 0, 1e12, 1};
    design.segments[2] = {1e12, 1, 0, 1e12};
    design.segments[3] = {0, 1e12, -1e12, 0};
    band("a triangle of 1e12 mm", design.framePicture, 40, 1.5, Expect::InkOnPaperOnly);
    band("a band of 1e6 mm", design.framePicture, 40, 1e6, Expect::InkOnPaperOnly);
    // All three segments collapse to the origin.
    design.segments[1] = design.segments[2] = design.segments[3] = {};
    band("segments of no length", design.framePicture, 40, 1.5, Expect::Nothing);
    // A segment count far above what the outline holds must draw nothing rather than read past its
    // segments.
    design.segmentCount = 100000;
    band("more segments than the outline holds", design.framePicture, 40, 1.5, Expect::Nothing);
}

}  // namespace
}  // namespace velund
