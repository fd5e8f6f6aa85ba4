// Rows laid by sides on segment outlines, in the render pipeline at 1000 px
// (25 px per mm; the frame reaches 1 mm deep, rows of 3 mm characters stand
// 4.2 mm deep).
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "edge_fixture.h"
#include "edgetext/split_sides.h"
#include "layout_fixture.h"

namespace velund {
namespace {

struct SplitLayout : test_support::EdgeFixture {
    SplitLayout() {
        design.splitBySides = true;
        useRectangle(19, 13);
    }
    // Side of the 19 x 13 rectangle a glyph's point lies on: 1 top, 2 right,
    // 3 bottom, 4 left (the row's inset is 4.2 mm).
    static int sideOf(const PlacedGlyph& g) {
        if (std::abs(g.point.y + 8.8) < 1e-6) return 1;
        if (std::abs(g.point.x - 14.8) < 1e-6) return 2;
        if (std::abs(g.point.y - 8.8) < 1e-6) return 3;
        if (std::abs(g.point.x + 14.8) < 1e-6) return 4;
        return 0;
    }
    // The text each side carries, in the order laid.
    std::map<int, std::u32string> textBySide(bool reversed) const {
        std::map<int, std::u32string> out;
        for (const PlacedGlyph& g : placedOf(reversed))
            out[sideOf(g)] += g.glyph.ch;
        return out;
    }
    using Sides = std::map<int, std::u32string>;
};

TEST_F(SplitLayout, WholeWordsGoSideBySide) {
    setText("АААА ББББ ВВВВ", "ГГ");
    render();
    // The upper line's densest even share is three sides; the lower word
    // alone takes the left side, read counter-clockwise (upward travel
    // reversed: downward along the side's points).
    EXPECT_EQ(textBySide(false), (Sides{{1, U"АААА"}, {2, U"ББББ"}, {3, U"ВВВВ"}}));
    EXPECT_EQ(textBySide(true), (Sides{{4, U"ГГ"}}));
    const std::vector<PlacedGlyph> lower = placedOf(true);
    EXPECT_LT(lower[0].point.y, lower[1].point.y);
    // Each group spreads over its whole side: the first and last characters of
    // the top side's word sit a quarter of a character's share from its ends.
    const std::vector<PlacedGlyph> upper = placedOf(false);
    EXPECT_NEAR(upper[0].point.x, -14.8 + 29.6 / 8, 0.02);
    EXPECT_NEAR(upper[3].point.x, 14.8 - 29.6 / 8, 0.02);
}

TEST_F(SplitLayout, SpacesStayWithTheirWordsAndEmptyWordsTakeASide) {
    setText("АБ   ВГ", "");  // one space each side, the middle one dropped
    render();
    EXPECT_EQ(textBySide(false), (Sides{{1, U"АБ "}, {2, U" ВГ"}}));
    setText(" АБ ВГ", "");  // an empty first word takes side 1
    render();
    EXPECT_EQ(textBySide(false), (Sides{{2, U"АБ"}, {3, U"ВГ"}}));
}

TEST_F(SplitLayout, ALineAloneUsesEverySide) {
    setText("", "АА ББ ВВ ГГ");  // the lower line from side 4 backwards
    render();
    EXPECT_EQ(textBySide(true), (Sides{{4, U"АА"}, {3, U"ББ"}, {2, U"ВВ"}, {1, U"ГГ"}}));
    setText("АА ББ ВВ ГГ", "");
    render();
    EXPECT_EQ(textBySide(false), (Sides{{1, U"АА"}, {2, U"ББ"}, {3, U"ВВ"}, {4, U"ГГ"}}));
}

TEST_F(SplitLayout, AnOutlineOfOneSideSharesItAsTheSegmentLayoutDoes) {
    design.outlineKind = TOutlineKind::Polyline;
    design.segments[1] = {-15, 5, 15, 5};
    design.segmentCount = 1;
    setText("АБ", "ВГ");
    render();
    EXPECT_EQ(placedOf(false).size(), 2u);
    EXPECT_EQ(placedOf(true).size(), 2u);
}

struct SplitSides : test_support::LayoutFixture {};

TEST_F(SplitSides, SidesOfNoLengthCarryNoText) {
    design.outlineKind = TOutlineKind::Polyline;
    design.segmentCount = 3;
    SegmentList inset{};
    inset[1] = {-10, -10, 10, -10};
    inset[2] = {10, -10, 10, -10};  // a corner
    inset[3] = {10, -10, 10, 10};
    layout.upperGlyphs = line(U"АА ББ");
    putsides(layout, inset, 1, 3, RowArgs{});
    ASSERT_EQ(placed.size(), 4u);
    for (const PlacedGlyph& g : placed) {
        EXPECT_TRUE(std::isfinite(g.point.x) && std::isfinite(g.point.y));
        EXPECT_TRUE(g.point.y == -10 || g.point.x == 10);
    }
    EXPECT_EQ(placed[0].point.y, -10);
    EXPECT_EQ(placed[3].point.x, 10);
    // Sides beyond the outline's count wrap round it: side 4 is side 1, which
    // takes both words and the space between them. No sides, no text.
    placed.clear();
    putsides(layout, inset, 4, 4, RowArgs{});
    EXPECT_EQ(placed.size(), 5u);
    EXPECT_EQ(placed[4].point.y, -10);
    placed.clear();
    putsides(layout, inset, 2, 1, RowArgs{});
    EXPECT_TRUE(placed.empty());
}

}  // namespace
}  // namespace velund
