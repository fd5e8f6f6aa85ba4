#include "raster/correction.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "test_seal.h"

namespace velund {
namespace {

// text() reads back exact colours only, so any pixel that is none of the four shows as '?'.
constexpr Color kA = 0x112233;
constexpr Color kB = 0x00AA00;

// One-row rasters written as text: '.' white, 'a' and 'b' two inks,
// 'g' the background 0xFDFDFD.
Bitmap row(const std::string& s) {
    // One row as wide as the string; any character other than 'a', 'b' or 'g' becomes white.
    Bitmap b(static_cast<int>(s.size()), 1, PixelFormat::Rgb16);
    for (int x = 0; x < b.width(); ++x) {
        const char ch = s[static_cast<std::size_t>(x)];
        b.setPixel(x, 0,
                   ch == 'a'   ? kA
                   : ch == 'b' ? kB
                   : ch == 'g' ? testing::kBackground
                               : kWhite);
    }
    return b;
}

// The inverse of row(); a colour none of the four shows as '?' so stray colours appear in the
// failure.
std::string text(const Bitmap& b) {
    std::string s;
    for (int x = 0; x < b.width(); ++x) {
        const Color c = b.pixel(x, 0);
        s += c == kA                     ? 'a'
             : c == kB                   ? 'b'
             : c == testing::kBackground ? 'g'
             : c == kWhite               ? '.'
                                         : '?';
    }
    return s;
}

TEST(Lineit2, SmearDragsTheLastInkOverTheToleranceIntoWhitePaper) {
    struct Case {
        const char* before;
        int tolerance;
        const char* after;
        // Ink is an in-out argument; the 0x123456 it starts with stays when nothing is dragged.
        Color ink;  // the ink colour afterwards, from 0x123456
    };
    // In the first case the stroke ends at pixel 5, so pixels 6, 7 and 8 take its colour and the
    // rest stay white.
    const Case cases[] = {
        // A 2-pixel stroke with tolerance 3: the 3 white pixels after it.
        {"....aa......", 3, "....aaaaa...", kA},
        {"aa....", 1, "aaa...", kA},
        // The dragged colour covers whatever it meets; leaving b into white
        // starts a new drag in b's colour as read.
        {"aa.b........", 3, "aaaabbb.....", kB},
        // Only exact white is paper: the background drags like ink.
        {"gg....aa..", 3, "ggggg.aaaa", kA},
        // White paper only: nothing changes, the ink colour stays.
        {"..........", 5, "..........", 0x123456},
        // Ink up to the far end: nothing to drag.
        {"..aaaa", 3, "..aaaa", 0x123456},
    };
    for (const Case& c : cases) {
        // Each row is also walked from its last pixel to pixel 0 and must come out the same, so
        // the smear's result does not depend on which end is passed first.
        for (bool reversed : {false, true}) {
            Bitmap b = row(c.before);
            Color ink = 0x123456;
            const int last = b.width() - 1;
            if (reversed) {
                Lineit2(b, last, 0, 0, 0, c.tolerance, ink);
            } else {
                Lineit2(b, 0, 0, last, 0, c.tolerance, ink);
            }
            EXPECT_EQ(text(b), c.after) << c.before << (reversed ? " right to left" : "");
            EXPECT_EQ(ink, c.ink) << c.before;
        }
    }
}

TEST(Lineit2, EndsOutsideTheRasterAreClamped) {
    Bitmap b = row("..aa....");
    Color ink = 0;
    // Both ends lie outside the 8x1 raster; the result shows the whole row is still walked, with
    // the two pixels after the stroke smeared.
    Lineit2(b, -50, -3, 1000, 7, 2, ink);
    EXPECT_EQ(text(b), "..aaaa..");
    // A default Bitmap has no pixels.
    Bitmap empty;
    Lineit2(empty, 0, 0, 5, 5, 3, ink);  // no pixel, no crash
    EXPECT_TRUE(empty.empty());
}

TEST(Lineit2, BresenhamWalkIncludesBothEndsAndIgnoresTheOrderOfTheEnds) {
    struct Case {
        Point a, b;
        // E.g. (0,0)-(2,5) is y-major: six pixels, one per row, x stepping at rows 2 and 4.
        std::vector<Point> walk;  // from the end with the smaller major coordinate
    };
    const Case cases[] = {
        {{0, 0}, {2, 5}, {{0, 0}, {0, 1}, {1, 2}, {1, 3}, {2, 4}, {2, 5}}},
        {{0, 0}, {1, 2}, {{0, 0}, {1, 1}, {1, 2}}},
        {{2, 0}, {0, 5}, {{2, 0}, {2, 1}, {1, 2}, {1, 3}, {0, 4}, {0, 5}}},
        {{0, 0}, {5, 2}, {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 2}, {5, 2}}},
        {{0, 3}, {4, 0}, {{0, 3}, {1, 2}, {2, 1}, {3, 1}, {4, 0}}},
        {{0, 0}, {3, 3}, {{0, 0}, {1, 1}, {2, 2}, {3, 3}}},
        {{4, 4}, {4, 4}, {{4, 4}}},
    };
    for (const Case& c : cases) {
        // Ink on the first pixel of the walk and a long tolerance: the smear
        // paints exactly the rest of the walk.
        Bitmap expected(8, 8, PixelFormat::Rgb16, kWhite);
        for (const Point& p : c.walk)
            expected.setPixel(p.x, p.y, kA);
        for (bool swap : {false, true}) {
            Bitmap b(8, 8, PixelFormat::Rgb16, kWhite);
            // Only the walk's first pixel is inked and the tolerance of 50 outlasts every walk, so
            // the smear must paint exactly the rest of the walk; any extra or missing pixel fails
            // the compare.
            b.setPixel(c.walk.front().x, c.walk.front().y, kA);
            Color ink = 0;
            // Passing the ends in both orders checks that the walk is the same either way.
            const Point from = swap ? c.b : c.a, to = swap ? c.a : c.b;
            Lineit2(b, from.x, from.y, to.x, to.y, 50, ink);
            EXPECT_EQ(b, expected) << c.a.x << "," << c.a.y << " - " << c.b.x << "," << c.b.y;
        }
    }
}

TEST(Lineit2, RightToLeftEqualsLeftToRightOnASeal) {
    Bitmap seal(300, 300, PixelFormat::Rgb16);
    testing::drawSeal(seal);
    RandomGenerator random(99);
    for (int i = 0; i < 300; ++i) {
        // Ends range over -50 to 349, beyond the 300-pixel raster on every side, so clamping is
        // exercised too.
        const int x1 = random.Random(400) - 50, y1 = random.Random(400) - 50;
        const int x2 = random.Random(400) - 50, y2 = random.Random(400) - 50;
        const int tolerance = 1 + random.Random(20);
        Bitmap forward = seal, backward = seal;
        Color inkForward = 0x010203, inkBackward = 0x010203;
        Lineit2(forward, x1, y1, x2, y2, tolerance, inkForward);
        Lineit2(backward, x2, y2, x1, y1, tolerance, inkBackward);
        // ASSERT stops at the first differing line and reports its index.
        ASSERT_EQ(forward, backward) << i;
        ASSERT_EQ(inkForward, inkBackward) << i;
    }
}

// With no ink anywhere there is nothing to drag, so 200 random smears must leave every pixel and
// the ink colour unchanged.
TEST(Lineit2, SmearsInWhitePaperChangeNothing) {
    const Bitmap white(200, 150, PixelFormat::Rgb16, kWhite);
    Bitmap b = white;
    RandomGenerator random(5);
    Color ink = 0x0000FF;
    for (int i = 0; i < 200; ++i) {
        Lineit2(b, random.Random(200), random.Random(150), random.Random(200), random.Random(150),
                20, ink);
    }
    EXPECT_EQ(b, white);
    EXPECT_EQ(ink, 0x0000FFu);
}

TEST(LineEnds, ComeOnlyFromAllowedBordersAndLieTowardTheTarget) {
    const int w = 301, h = 211;
    struct Case {
        Point target;
        std::set<int> borders;  // 0 top, 1 bottom, 2 left, 3 right
    };
    // A target on a border rules that border out, a corner rules out two; x = w is past the right
    // column x = w - 1, so all four borders stay allowed.
    const Case cases[] = {
        {{0, 0}, {1, 3}},          // top-left corner: the two opposite borders
        {{w - 1, h - 1}, {0, 2}},  // bottom-right corner
        {{w / 2, 0}, {1, 2, 3}},   // a side: the three others
        {{0, h / 2}, {0, 1, 3}},    {{w / 2, h / 2}, {0, 1, 2, 3}},  // the centre: all four
        {{w, h / 2}, {0, 1, 2, 3}},                                  // beyond the right column
    };
    RandomGenerator random(7);
    for (const Case& c : cases) {
        std::set<int> seen;
        int nearer = 0;
        const int draws = 4000;
        for (int i = 0; i < draws; ++i) {
            const LineEnd e = chooseLineEnd(c.target.x, c.target.y, w, h, random);
            seen.insert(e.border);
            const Point p = e.onBorder;
            switch (e.border) {
                case 0:
                    ASSERT_EQ(p.y, 0);
                    break;
                case 1:
                    ASSERT_EQ(p.y, h - 1);
                    break;
                case 2:
                    ASSERT_EQ(p.x, 0);
                    break;
                default:
                    ASSERT_EQ(p.x, w - 1);
                    break;
            }
            ASSERT_TRUE(p.x >= 0 && p.x < w && p.y >= 0 && p.y < h);
            // The end must lie in the box spanned by the border point and the target.
            ASSERT_GE(e.end.x, std::min(p.x, c.target.x));
            ASSERT_LE(e.end.x, std::max(p.x, c.target.x));
            ASSERT_GE(e.end.y, std::min(p.y, c.target.y));
            ASSERT_LE(e.end.y, std::max(p.y, c.target.y));
            // Across the border's axis the end covers sqrt(u)/100 of the way,
            // beyond half of it three times in four.
            const bool rows = e.border < 2;
            const int from = rows ? p.y : p.x, to = rows ? c.target.y : c.target.x;
            const int end = rows ? e.end.y : e.end.x;
            // Counts ends beyond half the way across; sqrt(u) / 100 exceeds one half when u >
            // 2500, which is three draws in four for u in [0, 10000), hence the 70% to 80% bounds.
            nearer += 2 * std::abs(end - from) > std::abs(to - from);
        }
        EXPECT_EQ(seen, c.borders) << c.target.x << "," << c.target.y;
        EXPECT_GT(nearer, draws * 70 / 100);
        EXPECT_LT(nearer, draws * 80 / 100);
    }
}

TEST(LineEnds, DrawOrderIsBorderPointThenXPullThenYPull) {
    // The order of the draws is what makes a seeded run repeatable; replay it
    // from a twin generator: border (again while refused), point, t, u.
    const int w = 400, h = 300, x0 = 0, y0 = 150;  // the left column is refused
    RandomGenerator random(31), twin(31);
    for (int i = 0; i < 500; ++i) {
        const LineEnd e = chooseLineEnd(x0, y0, w, h, random);
        // Random(40) / 10 picks borders 0 to 3 evenly; the left border (2) holds the target at x =
        // 0, so it is drawn again until another comes up.
        int border = twin.Random(40) / 10;
        while (border == 2)
            border = twin.Random(40) / 10;
        ASSERT_EQ(e.border, border);
        // The point runs along the border: over the width for top and bottom, over the height for
        // the right.
        const int along = twin.Random(border < 2 ? w : h);
        const Point p = border == 0   ? Point{along, 0}
                        : border == 1 ? Point{along, h - 1}
                                      : Point{w - 1, along};
        ASSERT_EQ(e.onBorder, p);
        const double t = std::sqrt(twin.Random(10000)), u = std::sqrt(twin.Random(10000));
        // E.g. p = (399, 20), t = 50: x = 399 + nearbyint(50 * -399 / 100) = 399 - 200 = 199,
        // since -199.5 rounds to even under the default rounding mode.
        ASSERT_EQ(e.end.x, p.x + std::nearbyint(t * (x0 - p.x) / 100));
        ASSERT_EQ(e.end.y, p.y + std::nearbyint(u * (y0 - p.y) / 100));
    }
}

TEST(LineEnds, ImpossibleTargetsAreErrors) {
    RandomGenerator random(1);
    // By the border rule above, the target in a 1x1 raster lies on all four borders and a zero
    // width has no pixels; in 1x2 the bottom row y = 1 is still free.
    EXPECT_THROW(chooseLineEnd(0, 0, 1, 1, random), std::invalid_argument);
    EXPECT_THROW(chooseLineEnd(0, 0, 0, 10, random), std::invalid_argument);
    EXPECT_NO_THROW(chooseLineEnd(0, 0, 1, 2, random));
}

TEST(CorrectionLine, DrawsTheFirstEndThenTheSecondThenTheSmear) {
    Bitmap seal(250, 250, PixelFormat::Rgb16);
    testing::drawSeal(seal);
    for (std::uint64_t seed = 1; seed <= 50; ++seed) {
        RandomGenerator random(seed), replay(seed);
        Bitmap drawn = seal, expected = seal;
        Color ink = 0, expectedInk = 0;
        // The settings carry the ink by reference, so its final value can be compared with
        // Lineit2's.
        drawCorrectionLine(drawn, {125, 0}, {CorrectionKind::Blur, 4, ink}, random);
        // The replay draws the first end, then the second, then smears between them with the same
        // tolerance.
        const Point a = chooseLineEnd(125, 0, 250, 250, replay).end;
        const Point b = chooseLineEnd(125, 0, 250, 250, replay).end;
        Lineit2(expected, a.x, a.y, b.x, b.y, 4, expectedInk);
        ASSERT_EQ(drawn, expected) << seed;
        ASSERT_EQ(ink, expectedInk);
        // Equal next draws show drawCorrectionLine used exactly the draws of two chooseLineEnd
        // calls.
        ASSERT_EQ(random.next(), replay.next());  // no other draws
    }
}

TEST(CorrectionLine, InaccuracyCutsWhiteLinesOnly) {
    // An all-ink raster: every pixel that is not kA afterwards must be white cut by the inaccuracy
    // lines.
    Bitmap ink(250, 250, PixelFormat::Rgb16, kA);
    RandomGenerator random(3);
    Color inkColor = 0;
    correctionRun(ink, {0, 0}, 200, {CorrectionKind::Inaccuracy, 3, inkColor}, random, nullptr);
    int white = 0;
    for (Color c : ink.pixels()) {
        ASSERT_TRUE(c == kA || c == kWhite);
        white += c == kWhite;
    }
    EXPECT_GT(white, 1000);
    EXPECT_EQ(inkColor, 0u);  // only the smear writes the ink colour
}

TEST(Directions, NineTargets) {
    // In a 1001x1001 raster the centre is 500 and the far edge 1000, the last column and row.
    const std::map<Direction, Point> expected{
        {Direction::TopLeft, {0, 0}},           {Direction::Top, {500, 0}},
        {Direction::TopRight, {1000, 0}},       {Direction::Left, {0, 500}},
        {Direction::Centre, {500, 500}},        {Direction::Right, {1000, 500}},
        {Direction::BottomLeft, {0, 1000}},     {Direction::Bottom, {500, 1000}},
        {Direction::BottomRight, {1000, 1000}},
    };
    for (const auto& [direction, point] : expected)
        EXPECT_EQ(directionTarget(direction, 1001, 1001), point) << static_cast<int>(direction);
}

TEST(AutoCorrection, EightCellsEvenlyAndTheInaccuracyOpposite) {
    RandomGenerator random(11);
    std::map<std::pair<int, int>, int> cells;
    const int draws = 16000;
    for (int i = 0; i < draws; ++i) {
        const AutoCorrectionTargets t = chooseAutoCorrectionTargets(1001, 1001, random);
        ++cells[{t.blur.x, t.blur.y}];
        // Cells 0, 1, 2 lie at 0, 500 and 1001 (one beyond the last column).
        auto opposite = [](int v) { return v == 0 ? 1001 : v == 1001 ? 0 : 500; };
        ASSERT_EQ(t.inaccuracy.x, opposite(t.blur.x));
        ASSERT_EQ(t.inaccuracy.y, opposite(t.blur.y));
    }
    EXPECT_EQ(cells.size(), 8u);
    EXPECT_EQ(cells.count({500, 500}), 0u);
    for (const auto& [cell, n] : cells) {
        // 16000 draws over eight cells give about 2000 each; 250 either way is the allowed spread.
        EXPECT_GT(n, draws / 8 - 250);
        EXPECT_LT(n, draws / 8 + 250);
    }
}

TEST(AutoCorrection, TargetsBeyondTheRasterAreSafe) {
    Bitmap seal(250, 250, PixelFormat::Rgb16);
    testing::drawSeal(seal);
    const Bitmap original = seal;
    RandomGenerator random(4);
    Color ink = 0;
    // (250, 250) and (250, 0) lie past the last column, and the first also past the last row, of
    // the 250x250 seal; both runs must still change it and leave its size alone.
    correctionRun(seal, {250, 250}, 500, {CorrectionKind::Blur, 3, ink}, random, nullptr);
    correctionRun(seal, {250, 0}, 500, {CorrectionKind::Inaccuracy, 3, ink}, random, nullptr);
    EXPECT_EQ(seal.width(), 250);
    EXPECT_NE(seal, original);
}

}  // namespace
}  // namespace velund
