// Raster creation and the view: the copy logic, and the page's size box,
// "Создать", zoom, centring and scroll bars through their controls.
#include "raster/raster_view.h"

#include <gtest/gtest.h>

#include "page_fixture.h"

namespace velund {
namespace {

using testing::drawSeal;
using testing::PageFixture;

// Every pixel a different colour, so a copy shows where it came from.
Bitmap coordinatePattern(int n) {
    // The value x * 4096 + y gives each coordinate pair its own number; for example, (1, 2) gets
    // 4098.
    Bitmap b(n, n, PixelFormat::Rgb16);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x)
            b.setPixel(x, y, static_cast<Color>(x * 4096 + y));
    return b;
}

TEST(RasterView, ScrollRangesStartPositionsAndCentring) {
    struct Case {
        int n, max, start;
    };
    // The scroll range is 0..n - 200 and the start is half of it, rounded down: 250 gives 50 and
    // 25, 1001 gives 801 and 400, 2800 gives 2600 and 1300.
    for (const Case c : {Case{250, 50, 25}, Case{1001, 801, 400}, Case{2800, 2600, 1300}}) {
        PageFixture f;
        f.create(c.n);
        for (const char* name : {"ScrollBar1", "ScrollBar2"}) {
            const ScrollBar& bar = f.get<ScrollBar>(name);
            EXPECT_EQ(bar.min(), 0);
            EXPECT_EQ(bar.max(), c.max) << c.n;
            EXPECT_EQ(bar.position(), c.start) << c.n;
            EXPECT_EQ(bar.smallStep(), 5);
            EXPECT_EQ(bar.largeStep(), 20);
        }
        // Zoom in, move both bars away from the centre (the second is clamped at its maximum),
        // then "C" puts both back at the start position.
        f.click("SpeedButton17");
        f.scroll("ScrollBar1", 0);
        f.scroll("ScrollBar2", c.max + 500);  // kept within range
        EXPECT_EQ(f.get<ScrollBar>("ScrollBar2").position(), c.max);
        f.click("SpeedButton15");  // "C"
        EXPECT_EQ(f.get<ScrollBar>("ScrollBar1").position(), c.start) << c.n;
        EXPECT_EQ(f.get<ScrollBar>("ScrollBar2").position(), c.start) << c.n;
    }
}

TEST(RasterView, ControlsAppearWithTheFirstRasterAndTheZoomButton) {
    PageFixture f;
    EXPECT_FALSE(f.get<Image>("Image5").visible());
    EXPECT_FALSE(f.get<SpeedButton>("SpeedButton17").visible());
    EXPECT_FALSE(f.h.render.rasterRendered);
    EXPECT_FALSE(f.get<Image>("Image3").visible());
    EXPECT_EQ(f.raster().format(), PixelFormat::Rgb16);
    // Before any creation the raster is a white 1000-square Rgb16 bitmap, matching the size box's
    // start value.
    EXPECT_EQ(f.raster(), Bitmap(1000, 1000, PixelFormat::Rgb16, kWhite));

    f.create(400);
    EXPECT_TRUE(f.get<Image>("Image5").visible());
    EXPECT_TRUE(f.get<SpeedButton>("SpeedButton17").visible());
    EXPECT_TRUE(f.h.render.rasterRendered);
    // The scroll bars and the centring button appear only while the zoom button is down.
    const char* zoomControls[] = {"ScrollBar1", "ScrollBar2", "SpeedButton15"};
    for (const char* name : zoomControls)
        EXPECT_FALSE(f.h.registry.find(name)->visible()) << name;
    f.click("SpeedButton17");
    EXPECT_TRUE(f.get<SpeedButton>("SpeedButton17").down());
    for (const char* name : zoomControls)
        EXPECT_TRUE(f.h.registry.find(name)->visible()) << name;
    f.click("SpeedButton17");
    EXPECT_FALSE(f.get<SpeedButton>("SpeedButton17").down());
    for (const char* name : zoomControls)
        EXPECT_FALSE(f.h.registry.find(name)->visible()) << name;
}

TEST(RasterView, CreationRendersAtFullResolutionIntoTheRaster) {
    PageFixture f;
    std::vector<std::pair<int, bool>> renders;
    f.h.render_ = [&](Bitmap& b, bool full) {
        renders.emplace_back(b.width(), full);
        drawSeal(b);
    };
    f.create(333);
    // Creation calls the render exactly once, at the size typed into the box, with the full flag
    // true.
    EXPECT_EQ(renders, (std::vector<std::pair<int, bool>>{{333, true}}));
    EXPECT_EQ(f.raster().height(), 333);
    EXPECT_EQ(f.raster().format(), PixelFormat::Rgb16);
    EXPECT_TRUE(f.messages().empty());
}

TEST(RasterView, ZoomedWindowIsAnUnscaledCopyAtTheScrollPositions) {
    const Bitmap raster = coordinatePattern(600);
    Bitmap view(kViewSize, kViewSize, PixelFormat::Rgb32, kWhite);
    // A zoomed window with its left at 123 and its top at 398, which is how viewWindow().left
    // reads it in the page test below.
    const ViewWindow window{true, 123, 398};
    drawView(view, raster, window);
    // Every window pixel is a one-to-one copy from the offset position, with no scaling.
    for (int y = 0; y < kViewWindow; ++y)
        for (int x = 0; x < kViewWindow; ++x)
            ASSERT_EQ(view.pixel(x, y), raster.pixel(x + 123, y + 398)) << x << "," << y;
    for (int i = 0; i < kViewSize; ++i) {  // last row and column untouched
        EXPECT_EQ(view.pixel(200, i), kWhite);
        EXPECT_EQ(view.pixel(i, 200), kWhite);
    }
    // Mapping back adds the offsets: (0, 0) goes to (123, 398) and (199, 5) goes to (322, 403).
    EXPECT_EQ(viewToRaster(0, 0, 600, 600, window), (Point{123, 398}));
    EXPECT_EQ(viewToRaster(199, 5, 600, 600, window), (Point{322, 403}));
}

TEST(RasterView, PageViewFollowsTheScrollBars) {
    PageFixture f;
    // The render draws the coordinate pattern, so each view pixel shows which raster pixel it came
    // from.
    f.h.render_ = [](Bitmap& b, bool) { b = coordinatePattern(b.width()); };
    f.create(600);
    f.click("SpeedButton17");
    f.scroll("ScrollBar1", 123);
    f.scroll("ScrollBar2", 398);
    EXPECT_EQ(f.view().pixel(0, 0), f.raster().pixel(123, 398));
    EXPECT_EQ(f.view().pixel(199, 5), f.raster().pixel(322, 403));
    EXPECT_EQ(f.page.viewWindow().left, 123);
}

TEST(RasterView, ZoomedOutViewKeepsASinglePixelOfInk) {
    Bitmap raster(2800, 2800, PixelFormat::Rgb16, testing::kBackground);
    // A single dark pixel at (1399, 2011) falls in view pixel (99, 143), because 14 * 99 = 1386 <=
    // 1399 <= 1399 and 14 * 143 = 2002 <= 2011 <= 2015.
    raster.setPixel(1399, 2011, 0x000000);
    Bitmap view(kViewSize, kViewSize, PixelFormat::Rgb32, kWhite);
    drawView(view, raster, {});
    // View pixel i covers raster pixels 14 i .. 14 i + 13.
    EXPECT_EQ(view.pixel(99, 143), 0x000000u);
    // Exactly one view pixel differs from the background: the reduction keeps the lone dark pixel
    // and marks no other.
    int dark = 0;
    for (int y = 0; y < kViewWindow; ++y)
        for (int x = 0; x < kViewWindow; ++x)
            dark += view.pixel(x, y) != testing::kBackground;
    EXPECT_EQ(dark, 1);
    EXPECT_EQ(view.pixel(200, 200), kWhite);
}

TEST(RasterView, ZoomedOutMouseMapping) {
    struct Case {
        int x, y, w, h;
        Point expected;
    };
    // Unzoomed, a coordinate maps as coordinate * side / 201, truncated toward zero: 100 * 2800 /
    // 201 = 1393.03 gives 1393, 57 * 1001 / 201 = 283.86 gives 283, and -5 * 1000 / 201 = -24.88
    // gives -24.
    for (const Case c : {Case{0, 0, 2800, 2800, {0, 0}}, Case{100, 200, 2800, 2800, {1393, 2786}},
                         Case{200, 200, 250, 250, {248, 248}}, Case{57, 3, 1001, 1001, {283, 14}},
                         Case{-5, 0, 1000, 1000, {-24, 0}}}) {
        EXPECT_EQ(viewToRaster(c.x, c.y, c.w, c.h, {}), c.expected) << c.x << "," << c.y;
    }
}

TEST(RasterView, CreatingAgainKeepsZoomRecentresAndReplacesTheRaster) {
    PageFixture f;
    f.create(1001);
    f.click("SpeedButton17");
    f.scroll("ScrollBar1", 0);
    f.scroll("ScrollBar2", 801);
    f.click("SpeedButton34");  // negative: lost by the next creation
    f.create(300);
    EXPECT_TRUE(f.get<SpeedButton>("SpeedButton17").down());
    // Zoom stays on, but the bars are re-centred for the new size: (300 - 200) / 2 = 50.
    EXPECT_EQ(f.get<ScrollBar>("ScrollBar1").position(), 50);
    EXPECT_EQ(f.get<ScrollBar>("ScrollBar2").position(), 50);
    Bitmap expected(300, 300, PixelFormat::Rgb16);
    drawSeal(expected);
    // The raster is a fresh seal at the new size, so the negative is gone.
    EXPECT_EQ(f.raster(), expected);
    // With both bars at 50, view (10, 20) shows raster (60, 70).
    EXPECT_EQ(f.view().pixel(10, 20), expected.pixel(60, 70));
}

TEST(RasterView, UnusableOutlineStopsAfterDeletingSnapshots) {
    PageFixture f;
    f.create(300);
    f.click("SpeedButton40");
    ASSERT_EQ(f.page.snapshots().count(), 1);
    ASSERT_TRUE(f.get<SpeedButton>("SpeedButton32").visible());
    const Bitmap before = f.raster();
    bool rendered = false;
    f.h.render_ = [&](Bitmap&, bool) { rendered = true; };
    f.h.design.outlineSet = false;  // a circle still being placed
    f.type("Edit13", "500");
    f.click("SpeedButton3");
    // Without a usable outline, creation shows only the shape message and never calls the render,
    // so the raster is unchanged; the snapshots are still deleted, the undo button is hidden, and
    // the size box keeps "500".
    EXPECT_EQ(f.messages(), (std::vector<std::string>{"Установите форму!"}));
    EXPECT_FALSE(rendered);
    EXPECT_EQ(f.raster(), before);
    EXPECT_EQ(f.page.snapshots().count(), 0);
    EXPECT_FALSE(f.get<SpeedButton>("SpeedButton32").visible());
    EXPECT_EQ(f.get<EntryBox>("Edit13").text(), "500");
}

TEST(RasterSizeBox, TypedTextsAndTheUpDown) {
    struct Case {
        const char* text;
        int position;  // after the text, from 1000
        bool error;
    };
    // Numbers are clamped to 250..2800 while the box keeps the typed text, and a leading space
    // still parses. Letters, empty text, a trailing letter, a comma, and a number too large to
    // convert are all rejected with the conversion message.
    for (const Case c :
         {Case{"300", 300, false}, Case{"100", 250, false}, Case{"5000", 2800, false},
          Case{"65636", 2800, false}, Case{"-7", 250, false}, Case{" 400", 400, false},
          Case{"abc", 1000, true}, Case{"", 1000, true}, Case{"12x", 1000, true},
          Case{"1,5", 1000, true}, Case{"99999999999", 1000, true}}) {
        PageFixture f;
        EXPECT_EQ(f.type("Edit13", c.text), !c.error) << c.text;
        EXPECT_EQ(f.get<UpDown>("UpDown22").position(), c.position) << c.text;
        if (c.error) {
            EXPECT_EQ(f.get<EntryBox>("Edit13").text(), "1000");  // the value in use again
            EXPECT_EQ(f.messages(),
                      (std::vector<std::string>{std::string("'").append(c.text).append(
                          "' is not a valid integer value")}));
        } else {
            EXPECT_EQ(f.get<EntryBox>("Edit13").text(), c.text);  // the box keeps what was typed
            EXPECT_TRUE(f.messages().empty());
        }
    }
    // From 2799, two Up arrows stop at the maximum 2800; Down then writes "2799" into the box.
    PageFixture f;
    f.type("Edit13", "2799");
    f.arrow("UpDown22", UpDownButton::Up);
    f.arrow("UpDown22", UpDownButton::Up);
    EXPECT_EQ(f.get<UpDown>("UpDown22").position(), 2800);
    EXPECT_EQ(f.get<EntryBox>("Edit13").text(), "2800");
    f.arrow("UpDown22", UpDownButton::Down);
    EXPECT_EQ(f.get<EntryBox>("Edit13").text(), "2799");
}

TEST(RasterSizeBox, CreationUsesTheBoundAndWritesItBack) {
    PageFixture f;
    // Typing 5000 leaves that text in the box while the up-down already holds 2800; creation uses
    // that bound and writes "2800" back into the box.
    f.type("Edit13", "5000");
    EXPECT_EQ(f.get<EntryBox>("Edit13").text(), "5000");
    f.click("SpeedButton3");
    EXPECT_EQ(f.get<EntryBox>("Edit13").text(), "2800");
    EXPECT_EQ(f.raster().width(), 2800);
    EXPECT_EQ(f.raster().height(), 2800);
    f.type("Edit13", "");  // retyping: the message, the size stays
    EXPECT_EQ(f.messages().back(), "'' is not a valid integer value");
    // The failed text leaves the position at 2800.
    EXPECT_EQ(f.get<UpDown>("UpDown22").position(), 2800);
}

}  // namespace
}  // namespace velund
