#include "platform/draw/recording_surface.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/draw/ink_region.h"
#include "platform/draw/pdf_writer.h"
#include "platform/draw/raster_surface.h"
#include "platform/draw/smooth_raster.h"
#include "platform/draw/svg_writer.h"
#include "platform/draw/trace.h"
#include "platform/pixels/path_scan.h"

namespace velund {
namespace {

// Pixels whose centres the recorded shapes cover, painted in order.
Bitmap replay(const RecordingSurface& r) {
    Bitmap b(r.width(), r.height(), PixelFormat::Rgb32, r.paper());
    PathScanner scanner;
    for (const RecordedShape& s : r.shapes()) {
        scanner.scan(s.path, s.rule, Affine{}, {0, 0, b.width(), b.height()},
                     [&](int y, int x0, int x1) {
                         for (int x = x0; x < x1; ++x)
                             b.setPixel(x, y, s.color);
                     });
    }
    return b;
}

TEST(RecordingSurface, KeepsConvexPiecesOfOneColourAsOneShape) {
    RecordingSurface r(100, 100);
    r.fill(0xFDFDFD);
    const Point clockwise[4] = {{10, 10}, {30, 10}, {30, 20}, {10, 20}};
    const Point anticlockwise[4] = {{20, 15}, {20, 40}, {40, 40}, {40, 15}};
    r.polygon(clockwise, kBlack);
    r.polygon(anticlockwise, kBlack);  // overlaps the first: their union
    r.ellipse(50, 50, 90, 70, kBlack);
    r.ellipse(60, 55, 80, 65, kWhite);  // another colour: a new shape
    // A bow tie with a point in the middle of one side (a quadrilateral that
    // is not convex becomes triangles, below).
    const Point bowtie[5] = {{0, 80}, {20, 100}, {20, 90}, {20, 80}, {0, 100}};
    r.polygon(bowtie, kWhite);  // not convex: a shape of its own
    ASSERT_EQ(r.shapes().size(), 3u);
    EXPECT_EQ(r.paper(), 0xFDFDFDu);
    EXPECT_TRUE(r.shapes()[0].separateContours);
    EXPECT_EQ(r.shapes()[0].rule, FillRule::NonZero);
    EXPECT_EQ(r.shapes()[2].rule, FillRule::EvenOdd);
    EXPECT_FALSE(r.shapes()[2].separateContours);

    const Bitmap b = replay(r);
    // The union of the two rectangles, overlap included.
    EXPECT_EQ(b.pixel(25, 17), kBlack);
    EXPECT_EQ(b.pixel(35, 35), kBlack);
    EXPECT_EQ(b.pixel(70, 60), kWhite);  // the white ellipse over the black
    EXPECT_EQ(b.pixel(52, 60), kBlack);
    EXPECT_EQ(b.pixel(5, 90), kWhite);      // both triangles of the bow tie
    EXPECT_EQ(b.pixel(10, 82), 0xFDFDFDu);  // between them

    r.fill(kWhite);  // the paper again: everything before is gone
    EXPECT_TRUE(r.shapes().empty());
}

// A quadrilateral that is not convex (a band's cell with its corners rounded
// onto pixels) is kept as the convex triangles that fill what the alternate
// rule fills, joining the convex pieces of its colour: a bow tie as its two
// lobes, a dart split at its reflex corner.
TEST(RecordingSurface, QuadrilateralsThatAreNotConvexBecomeTriangles) {
    RecordingSurface r(100, 100);
    r.fill(kWhite);
    const Point square[4] = {{60, 10}, {90, 10}, {90, 40}, {60, 40}};
    const Point bowtie[4] = {{0, 80}, {20, 100}, {20, 80}, {0, 100}};
    const Point dart[4] = {{40, 50}, {60, 90}, {40, 70}, {20, 90}};
    r.polygon(square, kBlack);
    r.polygon(bowtie, kBlack);
    r.polygon(dart, kBlack);
    ASSERT_EQ(r.shapes().size(), 1u);
    EXPECT_TRUE(r.shapes()[0].separateContours);
    const auto verbs = r.shapes()[0].path.view().verbs;
    EXPECT_EQ(std::count(verbs.begin(), verbs.end(), PathVerb::Move), 5);  // square, 2 + 2
    const Bitmap b = replay(r);
    EXPECT_EQ(b.pixel(4, 90), kBlack);  // both lobes of the bow tie
    EXPECT_EQ(b.pixel(16, 90), kBlack);
    EXPECT_EQ(b.pixel(10, 84), kWhite);  // between them
    EXPECT_EQ(b.pixel(10, 96), kWhite);
    EXPECT_EQ(b.pixel(40, 60), kBlack);  // inside the dart
    EXPECT_EQ(b.pixel(40, 80), kWhite);  // in its notch
    EXPECT_EQ(b.pixel(52, 80), kBlack);  // in its arm
    const InkRegion ink = inkRegionOf(VectorPage(r, 10, 10));
    // 900 (square) + 2 × 100 (lobes) + 400 (dart: 800 - 400 of the notch).
    EXPECT_NEAR(ink.areaPx(), 900 + 200 + 400, 1e-6);
}

// The recorded geometry agrees with the raster's canvas up to the canvas's
// one-pixel border.
TEST(RecordingSurface, PolygonsAndEllipsesCoverWhatTheRasterFills) {
    Bitmap raster(120, 120, PixelFormat::Rgb32, kWhite);
    RasterSurface rs(raster);
    RecordingSurface rec(120, 120);
    for (DrawingSurface* s :
         {static_cast<DrawingSurface*>(&rs), static_cast<DrawingSurface*>(&rec)}) {
        s->fill(kWhite);
        s->ellipse(10, 10, 110, 80, kBlack);
        s->ellipse(20, 20, 100, 70, kWhite);
        const Point quad[4] = {{15, 85}, {100, 90}, {95, 115}, {20, 110}};
        s->polygon(quad, kBlack);
    }
    const Bitmap vec = replay(rec);
    int rasterInk = 0, both = 0;
    for (int y = 0; y < 120; ++y)
        for (int x = 0; x < 120; ++x) {
            const bool a = raster.pixel(x, y) == kBlack, b = vec.pixel(x, y) == kBlack;
            rasterInk += a;
            both += a && b;
            if (b) {
                EXPECT_TRUE(a) << x << "," << y;  // the vector lies within the raster
            }
        }
    EXPECT_GT(both, rasterInk * 9 / 10);
}

TEST(RecordingSurface, PicturesAreTracedOrTakenFromTheirArt) {
    Bitmap mask(20, 10, PixelFormat::Mono1, kWhite);
    for (int y = 2; y < 8; ++y)
        for (int x = 3; x < 15; ++x)
            mask.setPixel(x, y, kBlack);
    RecordingSurface r(200, 100);
    r.picture(mask, nullptr, {0, 0, 200, 100}, 0x0000FF);
    ASSERT_EQ(r.shapes().size(), 1u);
    const Bitmap b = replay(r);
    // The block scaled ten times: [30, 150) × [20, 80), corners rounded.
    EXPECT_EQ(b.pixel(90, 50), 0x0000FFu);
    EXPECT_EQ(b.pixel(35, 50), 0x0000FFu);
    EXPECT_EQ(b.pixel(25, 50), kWhite);
    EXPECT_EQ(b.pixel(90, 85), kWhite);

    VectorArt art;
    art.width = art.height = 10;
    art.path.addEllipse({5, 5}, 5, 5);
    RecordingSurface r2(100, 100);
    r2.picture(mask, &art, {0, 0, 100, 100}, kBlack);
    ASSERT_EQ(r2.shapes().size(), 1u);
    const PathBounds bounds = r2.shapes()[0].path.bounds();
    EXPECT_DOUBLE_EQ(bounds.minX, 0);
    EXPECT_DOUBLE_EQ(bounds.maxX, 100);
}

TEST(Trace, GivesBackThePictureWithinTheCorners) {
    Bitmap pic(30, 30, PixelFormat::Mono1, kWhite);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 30; ++x)
            if (std::hypot(x + 0.5 - 15, y + 0.5 - 15) < 12 &&
                std::hypot(x + 0.5 - 15, y + 0.5 - 15) >= 5)
                pic.setPixel(x, y, kBlack);
    pic.setPixel(0, 0, kBlack);  // a single pixel is kept
    const Path traced = tracePicture(pic);
    Bitmap back(30, 30, PixelFormat::Mono1, kWhite);
    PathScanner().scan(traced, FillRule::EvenOdd, Affine{}, {0, 0, 30, 30},
                       [&](int y, int x0, int x1) {
                           for (int x = x0; x < x1; ++x)
                               back.setPixel(x, y, kBlack);
                       });
    int differ = 0;
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 30; ++x)
            differ += back.pixel(x, y) != pic.pixel(x, y);
    // potrace rounds the staircase of the ring's pixels into curves.
    int inkPixels = 0;
    for (Color c : pic.pixels())
        inkPixels += c == kBlack;
    EXPECT_LT(differ, inkPixels / 10);
    EXPECT_EQ(back.pixel(15, 15), kWhite);  // the hole stays a hole
    EXPECT_TRUE(tracePicture(Bitmap(5, 5, PixelFormat::Mono1, kWhite)).empty());
}

RecordingSurface sampleDrawing() {
    RecordingSurface r(400, 200);
    r.fill(0xFDFDFD);
    r.ellipse(20, 20, 180, 180, 0x1F3A8A);
    r.ellipse(40, 40, 160, 160, kWhite);
    const Point quad[4] = {{220, 20}, {380, 40}, {360, 180}, {240, 160}};
    r.polygon(quad, 0x1F3A8A);
    return r;
}

TEST(VectorFiles, SvgHasThePageSizeTheInkAndNoText) {
    const RecordingSurface r = sampleDrawing();
    VectorPage page(r, 40, 20);
    const std::string svg = encodeSvg(inkRegionOf(page));
    EXPECT_NE(svg.find("width=\"40mm\" height=\"20mm\" viewBox=\"0 0 400 200\""),
              std::string::npos);
    EXPECT_NE(svg.find("fill=\"#8A3A1F\""), std::string::npos);  // 0x00BBGGRR as #RRGGBB
    EXPECT_EQ(svg.find("<text"), std::string::npos);
    EXPECT_EQ(svg.find("<rect"), std::string::npos);  // the paper is not painted
    EXPECT_EQ(svg.find("#FFFFFF"), std::string::npos);
    EXPECT_EQ(svg.find("transform"), std::string::npos);
    // One path for the one ink, its rule stated.
    EXPECT_EQ(svg.find("<path"), svg.rfind("<path"));
    EXPECT_NE(svg.find("fill-rule=\"evenodd\""), std::string::npos);

    page.invert();
    page.mirror(200);
    const std::string negative = encodeSvg(inkRegionOf(page));
    EXPECT_EQ(negative.find("<rect"), std::string::npos);
    EXPECT_NE(negative.find("fill=\"#020202\""), std::string::npos);  // the paper's complement
    EXPECT_NE(negative.find("fill=\"#75C5E0\""), std::string::npos);  // the ink's complement
    EXPECT_EQ(negative.find("#FFFFFF"), std::string::npos);           // the ring's inside
    EXPECT_EQ(negative.find("transform"), std::string::npos);

    InkStyle paper;
    paper.paper = true;
    EXPECT_NE(encodeSvg(inkRegionOf(VectorPage(r, 40, 20)), paper)
                  .find("<rect width=\"400\" height=\"200\" fill=\"#FDFDFD\"/>"),
              std::string::npos);
}

TEST(VectorFiles, PdfHasTheMediaBoxAndNoFont) {
    const RecordingSurface r = sampleDrawing();
    const VectorPage page(r, 40, 20);
    const auto pdf = encodePdf(inkRegionOf(page));
    const std::string text(pdf.begin(), pdf.end());
    EXPECT_EQ(text.rfind("%PDF-1.4", 0), 0u);
    EXPECT_NE(text.find("/MediaBox [0 0 113.3858 56.6929]"), std::string::npos);
    EXPECT_EQ(text.find("/Font"), std::string::npos);
    EXPECT_EQ(text.find("/ExtGState"), std::string::npos);  // opaque ink needs none
    EXPECT_NE(text.find("%%EOF"), std::string::npos);
}

// Cells drawn one after another as a picture band draws them, sharing their
// edges, make exactly their union: its area and its outlines (an outer one
// and a hole for a frame of cells), in runs of any length, where cells are
// drawn twice, where a cell meets two smaller ones along one edge, and on a
// sheared grid with cells turned either way.
TEST(InkRegion, CellsSharingEdgesMakeTheirExactUnion) {
    struct Case {
        const char* name;
        int columns, rows;
        bool (*ink)(int column, int row);
        int times;             // each cell drawn this many times in a row
        bool halves;           // each cell of an odd row split into two halves across
        bool mirrored;         // the grid turned the other way (every cell reversed)
        double cells;          // the union's area in whole cells
        std::size_t contours;  // 0: not counted
    };
    const Case cases[] = {
        {"frame of cells", 40, 30,
         [](int c, int r) { return c < 5 || c >= 35 || r < 5 || r >= 25; }, 1, false, false,
         40 * 30 - 30 * 20, 2},
        {"more cells than one run", 160, 60, [](int c, int r) { return (c / 3 + r / 4) % 3 != 0; },
         1, false, false, 0, 0},
        {"every cell twice", 40, 30,
         [](int c, int r) { return c < 5 || c >= 35 || r < 5 || r >= 25; }, 2, false, false,
         40 * 30 - 30 * 20, 2},
        {"cells against halves", 30, 20, [](int, int) { return true; }, 1, true, false, 600, 1},
        {"mirrored", 40, 30, [](int c, int r) { return c < 5 || c >= 35 || r < 5 || r >= 25; }, 1,
         false, true, 40 * 30 - 30 * 20, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cells 4 px across and down, sheared by one pixel a row.
        const int width = 4 * c.columns + c.rows + 8, height = 4 * c.rows + 8;
        RecordingSurface r(width, height);
        r.fill(kWhite);
        double expected = c.cells;
        if (expected == 0) {
            for (int col = 0; col < c.columns; ++col)
                for (int row = 0; row < c.rows; ++row)
                    expected += c.ink(col, row);
        }
        auto corner = [&](int col, int row) {
            const int x = 4 + 4 * col + row;
            return Point{c.mirrored ? width - x : x, 4 + 4 * row};
        };
        for (int col = 0; col < c.columns; ++col)
            for (int row = 0; row < c.rows; ++row) {
                if (!c.ink(col, row)) continue;
                const Point a = corner(col, row), b = corner(col, row + 1),
                            d = corner(col + 1, row + 1), e = corner(col + 1, row);
                for (int t = 0; t < c.times; ++t) {
                    if (c.halves && row % 2 == 1) {
                        const Point ab{(a.x + e.x) / 2, a.y}, cd{(b.x + d.x) / 2, b.y};
                        const Point left[4] = {a, b, cd, ab}, right[4] = {ab, cd, d, e};
                        r.polygon(left, kBlack);
                        r.polygon(right, kBlack);
                    } else {
                        const Point cell[4] = {a, b, d, e};
                        r.polygon(cell, kBlack);
                    }
                }
            }
        const InkRegion ink = inkRegionOf(VectorPage(r, width / 10.0, height / 10.0));
        EXPECT_NEAR(ink.areaPx(), expected * 16, 1e-6 * expected * 16);
        if (c.contours != 0) {
            ASSERT_EQ(ink.inks.size(), 1u);
            EXPECT_EQ(ink.inks[0].contours.size(), c.contours);
        }
    }
}

// Only the drawing area is the page: ink partly beyond it is cut at its
// edge, ink wholly beyond it is left out (it used to be kept, unseen in a
// file but counted in the ink's area and bounds), whatever kind of shape.
TEST(InkRegion, InkBeyondTheDrawingAreaIsLeftOut) {
    struct Case {
        const char* name;
        void (*draw)(RecordingSurface& r, const std::vector<Point>& square);
    };
    const Case cases[] = {
        {"polygons",
         [](RecordingSurface& r, const std::vector<Point>& q) { r.polygon(q, kBlack); }},
        {"regions",
         [](RecordingSurface& r, const std::vector<Point>& q) {
             Path p;
             p.addPolygon(std::span<const Point>(q));
             r.region(p, kBlack);
         }},
    };
    auto square = [](int x, int y, int side) {
        return std::vector<Point>{{x, y}, {x + side, y}, {x + side, y + side}, {x, y + side}};
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingSurface r(100, 100);
        r.fill(kWhite);
        c.draw(r, square(10, 10, 20));    // on the page: 400
        c.draw(r, square(-10, 50, 20));   // half on it: 200
        c.draw(r, square(150, 20, 20));   // beyond the right edge
        c.draw(r, square(-60, -60, 30));  // beyond the top left corner
        const InkRegion ink = inkRegionOf(VectorPage(r, 10, 10));
        EXPECT_NEAR(ink.areaPx(), 600, 1e-6);
        const PathBounds b = ink.boundsPx();
        EXPECT_NEAR(b.minX, 0, 1e-9);
        EXPECT_NEAR(b.maxX, 30, 1e-9);
        EXPECT_NEAR(b.minY, 10, 1e-9);
        EXPECT_NEAR(b.maxY, 70, 1e-9);
    }
}

// A region on a raster fills the pixels whose centres its outlines cover
// under the nonzero rule: two overlapping squares turned the same way, and a
// hole turned the other way.
TEST(RasterSurface, RegionsFillWhatTheNonzeroRuleCovers) {
    Bitmap b(40, 40, PixelFormat::Rgb32, kWhite);
    RasterSurface surface(b);
    Path p;
    const Vec2 outer[4] = {{2, 2}, {20, 2}, {20, 20}, {2, 20}};
    const Vec2 other[4] = {{10, 10}, {30, 10}, {30, 30}, {10, 30}};
    const Vec2 hole[4] = {{24, 24}, {24, 28}, {28, 28}, {28, 24}};
    p.addPolygon(outer);
    p.addPolygon(other);
    p.addPolygon(hole);
    surface.region(p, rgb(10, 20, 30));
    int inked = 0;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x)
            inked += b.pixel(x, y) == rgb(10, 20, 30);
    EXPECT_EQ(inked, 18 * 18 + 20 * 20 - 10 * 10 - 4 * 4);
    EXPECT_EQ(b.pixel(15, 15), rgb(10, 20, 30));
    EXPECT_EQ(b.pixel(26, 26), kWhite);
    EXPECT_EQ(b.pixel(35, 35), kWhite);
}

TEST(SmoothRaster, GreyLevelsAreTheCoveredShareOfEachPixel) {
    // A square from (10, 10) to (20.5, 20.5): its last row and column are
    // half covered, the corner a quarter.
    RecordingSurface r(30, 30);
    r.fill(kWhite);
    Path square;
    const Vec2 pts[4] = {{10, 10}, {20.5, 10}, {20.5, 20.5}, {10, 20.5}};
    square.addPolygon(std::span<const Vec2>(pts));
    VectorArt art;
    art.width = art.height = 30;
    art.path = square;
    r.picture(Bitmap(30, 30, PixelFormat::Mono1, kWhite), &art, {0, 0, 30, 30}, kBlack);
    const InkRegion ink = inkRegionOf(VectorPage(r, 3, 3));

    const SmoothRaster grey = renderSmooth(ink, {}, false);
    EXPECT_TRUE(grey.alpha.empty());
    EXPECT_EQ(grey.color.pixel(15, 15), kBlack);
    EXPECT_EQ(grey.color.pixel(5, 5), kWhite);
    EXPECT_EQ(grey.color.pixel(20, 15), rgb(128, 128, 128));  // (255 * 8 + 8) / 16
    EXPECT_EQ(grey.color.pixel(20, 20), rgb(191, 191, 191));

    const SmoothRaster clear = renderSmooth(ink, {}, true);
    ASSERT_EQ(clear.alpha.size(), 900u);
    EXPECT_EQ(clear.alpha[15 * 30 + 15], 255);
    EXPECT_EQ(clear.alpha[5 * 30 + 5], 0);
    EXPECT_EQ(clear.alpha[15 * 30 + 20], 128);
    EXPECT_EQ(clear.alpha[20 * 30 + 20], 64);
    EXPECT_EQ(clear.color.pixel(20, 20), kBlack);  // the ink's own colour
}

}  // namespace
}  // namespace velund
