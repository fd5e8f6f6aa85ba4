#include "edgetext/putline.h"

#include <gtest/gtest.h>

#include <cmath>

#include "layout_fixture.h"
#include "platform/text/numbers.h"

namespace velund {
namespace {

struct Putline : test_support::LayoutFixture {
    void lay(std::u32string_view text, long long start, long long end, bool fillFromStart = true) {
        layout.lineGlyphs = line(text);
        putline(layout, 1000, fillFromStart, RowArgs{}, start, end);
    }
};

TEST_F(Putline, SharesTheStretchInProportionToTheAdvances) {
    straightPath(1000);
    lay(U"ШiШ", 0, 1000);
    const double a = advance(glyph(U'Ш')), b = advance(glyph(U'i'));
    ASSERT_LT(b, a / 2);
    const double total = 2 * a + b;
    const std::vector<long long> expected{roundHalfEven(a / 2 / total * 1000),
                                          roundHalfEven((a + b / 2) / total * 1000),
                                          roundHalfEven((a + b + a / 2) / total * 1000)};
    EXPECT_EQ(indexes(), expected);
    // Each glyph is drawn at its point, in pixels from the centre.
    for (const PlacedGlyph& g : placed) {
        EXPECT_EQ(g.x, 500 + roundHalfEven(g.point.x * 25));
        EXPECT_EQ(g.y, 250);
        EXPECT_EQ(g.pathLast, 1000);
        EXPECT_EQ(g.row, 1);
    }

    // Backwards over the same stretch: mirrored.
    placed.clear();
    lay(U"ШiШ", 1000, 0);
    EXPECT_EQ(indexes(),
              (std::vector<long long>{1000 - expected[0], 1000 - expected[1], 1000 - expected[2]}));
}

TEST_F(Putline, WithoutFillFromStartTheFirstCharacterIsCentredOnTheStart) {
    straightPath(900);
    lay(U"ННН", 0, 900, false);
    // Equal advances: at 0, 1/3 and 2/3 of the stretch, the same gap after the last.
    EXPECT_EQ(indexes(), (std::vector<long long>{0, 300, 600}));
}

TEST_F(Putline, IndexesWrapAroundThePathExceptTheLastPoint) {
    straightPath(1000);
    lay(U"Н", 0, 2000);     // centred on index 1000 = N: kept
    lay(U"Н", 1000, 3000);  // 2000 wraps to 0
    lay(U"НН", -500, 500);  // -250 wraps to 750
    EXPECT_EQ(indexes(), (std::vector<long long>{1000, 0, 750, 250}));
}

TEST_F(Putline, WithoutAutomaticDistributionTheLineTakesItsNaturalLength) {
    design.autoDistribution = false;
    design.charIntervalMm = 0.2;
    straightPath(2000);  // 20 mm, 100 points per millimetre
    const double a = advance(glyph(U'Н'));
    lay(U"ННН", 0, 2000);
    const double natural = 3 * a + 0.4;
    ASSERT_EQ(placed.size(), 3u);
    // Centred on the middle, the interval shared out with the advances:
    // centres natural / 3 apart.
    EXPECT_NEAR(static_cast<double>(placed[1].pathIndex), 1000, 1);
    EXPECT_NEAR(static_cast<double>(placed[2].pathIndex - placed[0].pathIndex),
                2 * natural / 3 * 100, 1.5);
    EXPECT_NEAR(static_cast<double>(placed[0].pathIndex), 1000 - natural / 3 * 100, 1.5);
    // A stretch that is too short grows to the natural length too.
    placed.clear();
    lay(U"ННН", 990, 1010);
    EXPECT_NEAR(static_cast<double>(placed[2].pathIndex - placed[0].pathIndex),
                2 * natural / 3 * 100, 1.5);
}

TEST_F(Putline, TheRowShiftMovesEveryCharacterForward) {
    straightPath(1000);
    design.rows[1].shiftPct = 25;
    lay(U"НН", 0, 1000);
    EXPECT_EQ(indexes(), (std::vector<long long>{500, 1000}));  // 1000 = N stays
    placed.clear();
    design.rows[1].shiftPct = -30;  // -300: 250 - 300 wraps to 950
    lay(U"НН", 0, 1000);
    EXPECT_EQ(indexes(), (std::vector<long long>{950, 450}));
}

TEST_F(Putline, DegeneratePathsAndLines) {
    // No path: nothing laid.
    layout.path.clear();
    lay(U"НН", 0, 10);
    EXPECT_TRUE(placed.empty());
    // One point (N = 0): every character on it.
    straightPath(0);
    lay(U"НН", 0, 0);
    lay(U"НН", 5, -7);
    EXPECT_EQ(indexes(), (std::vector<long long>(4, 0)));
    // Advances that add up to nothing: equal shares.
    placed.clear();
    straightPath(600);
    layout.lineGlyphs = line(U"ННН", 0);
    putline(layout, 1000, true, RowArgs{}, 0, 600);
    EXPECT_EQ(indexes(), (std::vector<long long>{100, 300, 500}));
    // A path of no length without automatic distribution is not stretched.
    placed.clear();
    design.autoDistribution = false;
    straightPath(600);
    layout.path.lengthMm = 0;
    lay(U"ННН", 0, 600);
    EXPECT_EQ(indexes(), (std::vector<long long>(3, 300)));
    // Absurd sizes stay on the path.
    placed.clear();
    layout.path.lengthMm = 1e-300;
    layout.lineGlyphs = line(U"ННН", 1e300);
    putline(layout, 1000, false, RowArgs{}, 0, 600);
    ASSERT_EQ(placed.size(), 3u);
    for (const PlacedGlyph& g : placed)
        EXPECT_TRUE(g.pathIndex >= 0 && g.pathIndex <= 600) << g.pathIndex;
}

// Joined glyphs (cursive letters, headline syllables): a word with joins in
// it is set tight, joined neighbours a pixel closer than their advances; the
// spacing goes to the gaps around the spaces.
struct JoinedCase {
    const char* name;
    std::u32string text;
    std::vector<bool> joined;  // joinedToPrevious of each glyph
    bool autoDistribution;
};

void PrintTo(const JoinedCase& c, std::ostream* os) {
    *os << c.name;
}

struct JoinedLine : Putline, ::testing::WithParamInterface<JoinedCase> {};

TEST_P(JoinedLine, JoinedGlyphsTouchAndTheRestShareTheStretch) {
    const JoinedCase& c = GetParam();
    design.autoDistribution = c.autoDistribution;
    design.charIntervalMm = 0.3;
    straightPath(2000);  // 20 mm, from x = -5 to 15
    layout.lineGlyphs = line(c.text);
    for (std::size_t k = 0; k < c.joined.size(); ++k)
        layout.lineGlyphs[k].joinedToPrevious = c.joined[k];
    putline(layout, 1000, true, RowArgs{}, 0, 2000);
    ASSERT_EQ(placed.size(), c.text.size());

    const double overlap = design.sizeMm / 1000.0;  // a pixel
    double spacing = -1;  // what every gap beside a space adds to the advances
    for (std::size_t k = 1; k < placed.size(); ++k) {
        SCOPED_TRACE(k);
        const double halves = (advance(glyph(c.text[k - 1])) + advance(glyph(c.text[k]))) / 2;
        const double gap = placed[k].point.x - placed[k - 1].point.x;  // centre to centre, mm
        if (c.joined[k]) {
            EXPECT_NEAR(gap, halves - overlap, 1e-9);
        } else {
            if (spacing < 0) spacing = gap - halves;
            EXPECT_GT(gap - halves, 0.1);
            EXPECT_NEAR(gap - halves, spacing, 1e-9);
        }
        // Joined glyphs sit between the path's points.
        EXPECT_EQ(placed[k].pathIndex, roundHalfEven((placed[k].point.x + 5) * 100));
    }
    // The line stays centred in its stretch.
    EXPECT_NEAR(placed.front().point.x + placed.back().point.x, 10, 0.02);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, JoinedLine,
    ::testing::Values(
        JoinedCase{"two_words", U"ННН ННН", {false, true, true, false, false, true, true}, true},
        JoinedCase{"pairs", U"НН НН", {false, true, false, false, true}, true},
        JoinedCase{"natural_length", U"НН ННН", {false, true, false, false, true, true}, false}),
    [](const ::testing::TestParamInfo<JoinedCase>& info) { return info.param.name; });

TEST_F(Putline, AJoinedLineLongerThanItsStretchOverlapsByAPixel) {
    // The plain shares, joined neighbours pulled together by the overlap.
    straightPath(100);  // 1 mm: far shorter than the line
    layout.lineGlyphs = line(U"НННН");
    for (TGlyphRecord& g : layout.lineGlyphs)
        g.joinedToPrevious = true;
    putline(layout, 1000, true, RowArgs{}, 0, 100);
    ASSERT_EQ(placed.size(), 4u);
    const double overlap = design.sizeMm / 1000.0;
    for (std::size_t k = 1; k < 4; ++k)
        EXPECT_NEAR(placed[k].point.x - placed[k - 1].point.x, 0.25 - overlap, 1e-9);
    EXPECT_NEAR(placed.front().point.x + placed.back().point.x, -10 + 1, 1e-9);
}

TEST_F(Putline, CountsProgressPerCharacter) {
    straightPath(1000);
    render.fullResolution = true;
    progress.setPrefix("Наложение строки 1: ");
    progress.start(4);
    lay(U"НННН", 0, 1000);
    EXPECT_EQ(status,
              (std::vector<std::string>{"Наложение строки 1: 25%", "Наложение строки 1: 50%",
                                        "Наложение строки 1: 75%", "Наложение строки 1: 100%"}));
}

TEST(PathIndex, RoundsAndReduces) {
    EXPECT_EQ(pathIndexOf(2.5, 10), 2);
    EXPECT_EQ(pathIndexOf(-2.5, 10), -2);
    EXPECT_EQ(pathIndexOf(NAN, 10), 0);
    EXPECT_EQ(pathIndexOf(INFINITY, 10), 0);
    EXPECT_EQ(pathIndexOf(1e300, 1000) % 1000, pathIndexOf(1e300, 1000));
    EXPECT_EQ(wrapPathIndex(10, 10), 10);
    EXPECT_EQ(wrapPathIndex(20, 10), 0);
    EXPECT_EQ(wrapPathIndex(-1, 10), 9);
    EXPECT_EQ(wrapPathIndex(-10, 10), 0);
    EXPECT_EQ(wrapPathIndex(7, 0), 0);
}

}  // namespace
}  // namespace velund
