#include "raster/raster_view.h"

#include <gtest/gtest.h>

#include "page_fixture.h"
#include "raster/raster_page.h"

namespace velund {
namespace {

using testing::drawSeal;
using testing::PageFixture;

// Every pixel a different colour, so a copy shows where it came from.
Bitmap coordinatePattern(int n) {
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
    for (const Case c : {Case{250, 50, 25}, Case{1001, 801, 400}, Case{2800, 2600, 1300}}) {
        PageFixture f;
        f.create(c.n);
        for (ScrollAxis axis : {ScrollAxis::Horizontal, ScrollAxis::Vertical}) {
            EXPECT_EQ(f.page.view().scrollBar(axis).max, c.max) << c.n;
            EXPECT_EQ(f.page.view().scrollBar(axis).position, c.start) << c.n;
        }
        f.page.SpeedButton17Click(true);
        f.page.ScrollBar1Change(ScrollAxis::Horizontal, 0);
        f.page.ScrollBar1Change(ScrollAxis::Vertical, c.max + 500);  // kept within range
        EXPECT_EQ(f.page.view().scrollBar(ScrollAxis::Vertical).position, c.max);
        f.page.SpeedButton15Click();  // "C"
        EXPECT_EQ(f.page.view().scrollBar(ScrollAxis::Horizontal).position, c.start) << c.n;
        EXPECT_EQ(f.page.view().scrollBar(ScrollAxis::Vertical).position, c.start) << c.n;
    }
}

TEST(RasterView, ControlsAppearWithTheFirstRasterAndTheZoomButton) {
    PageFixture f;
    EXPECT_FALSE(f.page.view().visible());
    EXPECT_FALSE(f.page.rasterRendered());
    EXPECT_EQ(f.page.raster().width(), 1000);
    EXPECT_EQ(f.page.raster().format(), PixelFormat::Rgb16);
    EXPECT_EQ(f.page.raster(), Bitmap(1000, 1000, PixelFormat::Rgb16, kWhite));

    f.create(400);
    EXPECT_TRUE(f.page.view().visible());
    EXPECT_TRUE(f.page.rasterRendered());
    EXPECT_FALSE(f.page.view().zoomControlsVisible());
    f.page.SpeedButton17Click(true);
    EXPECT_TRUE(f.page.view().zoomControlsVisible());
    f.page.SpeedButton17Click(false);
    EXPECT_FALSE(f.page.view().zoomControlsVisible());
}

TEST(RasterView, ZoomedWindowIsAnUnscaledCopyAtTheScrollPositions) {
    const Bitmap raster = coordinatePattern(600);
    RasterView view;
    view.prepareFor(600);
    view.SpeedButton17Click(true, raster);
    view.setScrollPosition(ScrollAxis::Horizontal, 123, raster);
    view.setScrollPosition(ScrollAxis::Vertical, 398, raster);
    for (int y = 0; y < kViewWindow; ++y)
        for (int x = 0; x < kViewWindow; ++x)
            ASSERT_EQ(view.image().pixel(x, y), raster.pixel(x + 123, y + 398)) << x << "," << y;
    for (int i = 0; i < kViewSize; ++i) {  // last row and column untouched
        EXPECT_EQ(view.image().pixel(200, i), kWhite);
        EXPECT_EQ(view.image().pixel(i, 200), kWhite);
    }
    EXPECT_EQ(view.viewToRaster(0, 0, 600, 600), (Point{123, 398}));
    EXPECT_EQ(view.viewToRaster(199, 5, 600, 600), (Point{322, 403}));
}

TEST(RasterView, ZoomedOutViewKeepsASinglePixelOfInk) {
    Bitmap raster(2800, 2800, PixelFormat::Rgb16, testing::kBackground);
    raster.setPixel(1399, 2011, 0x000000);
    RasterView view;
    view.prepareFor(2800);
    view.showim(raster);
    // View pixel i covers raster pixels 14 i .. 14 i + 13.
    EXPECT_EQ(view.image().pixel(99, 143), 0x000000u);
    int dark = 0;
    for (int y = 0; y < kViewWindow; ++y)
        for (int x = 0; x < kViewWindow; ++x)
            dark += view.image().pixel(x, y) != testing::kBackground;
    EXPECT_EQ(dark, 1);
    EXPECT_EQ(view.image().pixel(200, 200), kWhite);
}

TEST(RasterView, ZoomedOutMouseMapping) {
    RasterView view;
    struct Case {
        int x, y, w, h;
        Point expected;
    };
    for (const Case c : {Case{0, 0, 2800, 2800, {0, 0}}, Case{100, 200, 2800, 2800, {1393, 2786}},
                         Case{200, 200, 250, 250, {248, 248}}, Case{57, 3, 1001, 1001, {283, 14}},
                         Case{-5, 0, 1000, 1000, {-24, 0}}}) {
        EXPECT_EQ(view.viewToRaster(c.x, c.y, c.w, c.h), c.expected) << c.x << "," << c.y;
    }
}

TEST(RasterView, CreatingAgainKeepsZoomRecentresAndReplacesTheRaster) {
    PageFixture f;
    f.create(1001);
    f.page.SpeedButton17Click(true);
    f.page.ScrollBar1Change(ScrollAxis::Horizontal, 0);
    f.page.ScrollBar1Change(ScrollAxis::Vertical, 801);
    f.page.SpeedButton34Click();  // negative: lost by the next creation
    f.create(300);
    EXPECT_TRUE(f.page.view().zoomed());
    EXPECT_EQ(f.page.view().scrollBar(ScrollAxis::Horizontal).position, 50);
    EXPECT_EQ(f.page.view().scrollBar(ScrollAxis::Vertical).position, 50);
    Bitmap expected(300, 300, PixelFormat::Rgb16);
    drawSeal(expected);
    EXPECT_EQ(f.page.raster(), expected);
    EXPECT_EQ(f.page.view().image().pixel(10, 20), expected.pixel(60, 70));
}

TEST(RasterView, UnusableOutlineStopsAfterDeletingSnapshots) {
    PageFixture f;
    f.create(300);
    f.page.SpeedButton40Click();
    ASSERT_EQ(f.snapshots.count(), 1);
    const Bitmap before = f.page.raster();
    bool rendered = false;
    f.page.Edit13Change("500");
    EXPECT_EQ(f.page.SpeedButton3Click(false, [&](Bitmap&) { rendered = true; }),
              CreateResult::OutlineNotReady);
    EXPECT_EQ(f.messages.shown, (std::vector<std::string>{"Установите форму!"}));
    EXPECT_FALSE(rendered);
    EXPECT_EQ(f.page.raster(), before);
    EXPECT_EQ(f.snapshots.count(), 0);
    EXPECT_FALSE(f.page.undoVisible());
}

TEST(RasterSizeBox, TypedTextsAndTheUpDown) {
    struct Case {
        const char* text;
        int position;  // after the text, from 1000
        bool error;
    };
    for (const Case c :
         {Case{"300", 300, false}, Case{"100", 250, false}, Case{"5000", 2800, false},
          Case{"65636", 2800, false}, Case{"-7", 250, false}, Case{" 400", 400, false},
          Case{"abc", 1000, true}, Case{"", 1000, true}, Case{"12x", 1000, true},
          Case{"1,5", 1000, true}, Case{"99999999999", 1000, true}}) {
        testing::RecordingSink sink;
        TiedIntBox box(250, 2800, 1000);
        EXPECT_EQ(box.setText(c.text, sink), !c.error) << c.text;
        EXPECT_EQ(box.position(), c.position) << c.text;
        EXPECT_EQ(box.text(), c.text);  // the box keeps what was typed
        if (c.error) {
            ASSERT_EQ(sink.shown.size(), 1u);
            EXPECT_EQ(sink.shown[0],
                      std::string("'").append(c.text).append("' is not a valid integer value"));
        } else {
            EXPECT_TRUE(sink.shown.empty());
        }
    }
    testing::RecordingSink sink;
    TiedIntBox box(250, 2800, 2799);
    box.click(+1, sink);
    box.click(+1, sink);
    EXPECT_EQ(box.position(), 2800);
    EXPECT_EQ(box.text(), "2800");
}

TEST(RasterSizeBox, CreationUsesTheBoundAndWritesItBack) {
    PageFixture f;
    f.page.Edit13Change("5000");
    EXPECT_EQ(f.page.sizeBox().text(), "5000");
    ASSERT_EQ(f.page.SpeedButton3Click(true, drawSeal), CreateResult::Created);
    EXPECT_EQ(f.page.sizeBox().text(), "2800");
    EXPECT_EQ(f.page.raster().width(), 2800);
    EXPECT_EQ(f.page.raster().height(), 2800);
    f.page.Edit13Change("");  // retyping: the message, the size stays
    EXPECT_EQ(f.messages.shown.back(), "'' is not a valid integer value");
    EXPECT_EQ(f.page.sizeBox().position(), 2800);
}

}  // namespace
}  // namespace velund
