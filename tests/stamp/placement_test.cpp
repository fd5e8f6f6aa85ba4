// Page choices, the page as a viewer shows it, and seals off the page.
#include "stamp/placement.h"

#include <gtest/gtest.h>

#include "stamp/stamp_error.h"

namespace velund {
namespace {

// For "all", only the flag is checked; first and last are not compared.
TEST(PageSpanText, ReadsPagesRangesAndAll) {
    struct Case {
        const char* text;
        int first, last;
        bool all;
    };
    for (const Case& c : {Case{"1", 1, 1, false}, Case{"7", 7, 7, false}, Case{"2-5", 2, 5, false},
                          Case{"3-3", 3, 3, false}, Case{"all", 1, 1, true}}) {
        const PageSpan s = parsePageSpan(c.text);
        EXPECT_EQ(s.all, c.all) << c.text;
        if (!c.all) {
            EXPECT_EQ(s.first, c.first) << c.text;
            EXPECT_EQ(s.last, c.last) << c.text;
        }
    }
}

// Besides malformed text, this refuses zero, reversed ranges, an uppercase "ALL", a leading space,
// and 9999999999, which is larger than a 32-bit int can hold.
TEST(PageSpanText, RefusesAnythingElse) {
    for (const char* bad : {"", "0", "-1", "5-2", "1-", "-", "a", "1,2", "1.5", "all-2", "ALL",
                            " 1", "1-2-3", "9999999999"})
        EXPECT_THROW(parsePageSpan(bad), StampError) << '"' << bad << '"';
}

// The 1-based span becomes 0-based indexes, and any page past the count throws rather than being
// clipped. Because of that, "all" on a document with no pages throws too.
TEST(PageSpanIndexes, WithinTheDocumentOnly) {
    EXPECT_EQ(pageIndexes(parsePageSpan("all"), 3), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(pageIndexes(parsePageSpan("2-3"), 3), (std::vector<int>{1, 2}));
    EXPECT_EQ(pageIndexes(parsePageSpan("3"), 3), (std::vector<int>{2}));
    EXPECT_THROW(pageIndexes(parsePageSpan("4"), 3), StampError);
    EXPECT_THROW(pageIndexes(parsePageSpan("2-4"), 3), StampError);
    EXPECT_THROW(pageIndexes(parsePageSpan("all"), 0), StampError);
}

// The shown page's corners land on the visible box's corners a viewer puts
// there: for /Rotate 90 the shown top-left is the box's bottom-left.
TEST(PageFrameMap, CornersForEachRotation) {
    // Points per millimetre, about 2.835.
    const double k = 72 / 25.4;
    struct Case {
        int rotate;
        Vec2 topLeft, topRight;  // in page coordinates
    };
    // The visible box runs from (10, 20) to (110, 220), so it is 100 units wide and 200 high. The
    // cases follow the shown top edge as the rotation turns that box.
    const PageFrame base{10, 20, 110, 220, 0, 1};
    for (const Case& c : {Case{0, {10, 220}, {110, 220}}, Case{90, {10, 20}, {10, 220}},
                          Case{180, {110, 20}, {10, 20}}, Case{270, {110, 220}, {110, 20}}}) {
        PageFrame f = base;
        f.rotate = c.rotate;
        const Affine m = f.shownToPage();
        const Vec2 tl = m.apply({0, 0});
        const Vec2 tr = m.apply({f.shownWidthMm(), 0});
        EXPECT_NEAR(tl.x, c.topLeft.x, 1e-9) << c.rotate;
        EXPECT_NEAR(tl.y, c.topLeft.y, 1e-9) << c.rotate;
        EXPECT_NEAR(tr.x, c.topRight.x, 1e-9) << c.rotate;
        EXPECT_NEAR(tr.y, c.topRight.y, 1e-9) << c.rotate;
        // At 90 and 270 degrees the shown width is the box's height, 200 points instead of 100.
        EXPECT_NEAR(f.shownWidthMm() * k, c.rotate % 180 ? 200 : 100, 1e-9);
    }
    PageFrame big = base;
    // With a unit of 2, 25.4 mm is 72 points, which is 36 units. The shown top-left corner, at x =
    // 10, therefore moves to 46.
    big.unit = 2;  // a user unit of two points: half as many units per mm
    EXPECT_NEAR(big.shownWidthMm() * k, 200, 1e-9);
    EXPECT_NEAR(big.shownToPage().apply({25.4, 0}).x, 10 + 36, 1e-9);
}

// Each boundary case sits one millimetre either side of touching. At x = -19 the seal's right edge
// is at 1, so it is on the page; at x = -20 it is at 0, and merely touching counts as off. Turned
// 90 degrees, the seal is 20 × 40, so y = -19 leaves its bottom edge at 1, and x = -11 puts its
// right edge at -1.
TEST(SealOffThePage, OnlyWhenNoPartReachesThePage) {
    struct Case {
        double x, y, turn;
        bool off;
    };
    // A 40 × 20 seal on a 100 × 100 page.
    for (const Case& c :
         {Case{50, 50, 0, false}, Case{-19, 50, 0, false}, Case{-20, 50, 0, true},
          Case{119, 50, 0, false}, Case{120, 50, 0, true}, Case{50, -9, 0, false},
          Case{50, -10, 0, true}, Case{50, -19, 90, false}, Case{50, 110.5, 90, false},
          Case{-11, 50, 90, true}, Case{50, 500, 45, true}})
        EXPECT_EQ(whollyOffPage(100, 100, 40, 20, Placement{c.x, c.y, c.turn, 1}), c.off)
            << c.x << "," << c.y << " turned " << c.turn;
}

}  // namespace
}  // namespace velund
