// The row loop and one row's layout, called directly on a circle of 19 mm
// (no frame: the rows start at depth 0 and nothing limits them).
#include <gtest/gtest.h>

#include <cmath>

#include "edgetext/circleit.h"
#include "edgetext/putalllines.h"
#include "layout_fixture.h"

namespace velund {
namespace {

CharFormat font(const std::string& name, int sizePt, Color color = 0) {
    CharFormat f;
    f.fontName = name;
    f.sizePt = sizePt;
    f.color = color;
    return f;
}

struct Rows : test_support::LayoutFixture {
    // Characters with their own formats, one document line.
    static RichTextDocument doc(std::initializer_list<std::pair<char32_t, CharFormat>> chars) {
        RichTextDocument d;
        for (const auto& [c, f] : chars)
            d.append(std::u32string(1, c), f);
        return d;
    }
    void lay() { putalllines(layout, texts); }
    std::vector<int> rowsLaid() const {
        std::vector<int> rows;
        for (const PlacedGlyph& g : placed)
            if (rows.empty() || rows.back() != g.row) rows.push_back(g.row);
        return rows;
    }
    static double radius(const PlacedGlyph& g) { return std::hypot(g.point.x, g.point.y); }

    TSealTexts texts = startupTexts();
};

TEST_F(Rows, EmptyEditorsLayOneInvisibleRow) {
    lay();
    EXPECT_DOUBLE_EQ(render.depthMm, 0.2 + 0.00001 + 0.1);
    ASSERT_EQ(placed.size(), 1u);
    EXPECT_EQ(placed[0].glyph, placeholderGlyph());
    EXPECT_EQ(placed[0].row, 1);
}

TEST_F(Rows, RowRTakesLineRWithTheSettingsOfRowR) {
    texts.upperRows = RichTextDocument::fromPlainText("АБ\nВГ\nДЕ", font("Arial", 10));
    texts.lowerRows = RichTextDocument::fromPlainText("ЖЗ", font("Arial", 10));
    design.rows[2].position = 1;
    design.rows[3].charWidthPct = 50;
    lay();
    EXPECT_EQ(rowsLaid(), (std::vector<int>{1, 2, 3}));
    // Every row inside the one before; row 1's lower line is laid first.
    double lastRadius = 100;
    for (int r = 1; r <= 3; ++r) {
        std::vector<PlacedGlyph> row;
        for (const PlacedGlyph& g : placed)
            if (g.row == r) row.push_back(g);
        ASSERT_EQ(row.size(), r == 1 ? 4u : 2u);
        EXPECT_LT(radius(row.back()), lastRadius);
        lastRadius = radius(row.back());
        EXPECT_EQ(row.back().anchor, design.rows[r].position);
    }
    EXPECT_EQ(placed[0].glyph.ch, U'Ж');
    EXPECT_TRUE(placed[0].reversed);
    // 2 mm glyphs: each row is its margins plus 2 mm deep.
    EXPECT_NEAR(render.depthMm, 0.2 + 3 * (2 + 0.1), 1e-12);
}

TEST_F(Rows, TheRowBandIsTheLargestGlyphOrWithMinimalMarginTheSmallest) {
    struct Case {
        std::vector<double> upper, lower;
        bool minimal;
        double row, band;
    };
    for (const Case& k : {
             Case{{3, 5}, {}, false, 5, 5},
             Case{{3, 5}, {}, true, 3, 3},
             Case{{5, 3}, {}, true, 3, 5},  // the band follows the first glyph
             Case{{4}, {2, 6}, false, 6, 6},
             Case{{4}, {2, 6}, true, 2, 4},
             Case{{}, {2, 6}, true, 2, 2},
         }) {
        layout.upperGlyphs.clear();
        layout.lowerGlyphs.clear();
        for (double s : k.upper)
            layout.upperGlyphs.push_back(glyph(U'Н', s));
        for (double s : k.lower)
            layout.lowerGlyphs.push_back(glyph(U'Н', s));
        EXPECT_EQ(rowGlyphSize(layout, k.minimal), k.row);
        EXPECT_EQ(bandGlyphSize(layout, k.minimal), k.band);
    }

    // The depth a row takes: its margins and the row band times the height percentage.
    for (bool minimal : {false, true}) {
        design.minimalMargin = minimal;
        design.rows[1].charHeightPct = 50;
        texts.upperRows = doc({{U'Н', font("Arial", 15)}, {U'Н', font("Arial", 25)}});
        render.depthMm = 0;
        lay();
        EXPECT_DOUBLE_EQ(render.depthMm, 0.2 + (minimal ? 3 : 5) * 0.5 + 0.1) << minimal;
    }
}

TEST_F(Rows, ThePositionChoosesTheAnchorLine) {
    texts.upperRows = doc({{U'Н', font("Arial", 15)}, {U'Н', font("Arial", 25)}});
    struct Case {
        int position;
        double anchorDepth;
    };
    for (const Case& k : {Case{0, 0.2 + 5}, Case{1, 0.2}, Case{2, 0.2 + 2.5}, Case{7, 0.2}}) {
        placed.clear();
        render.depthMm = 0;
        design.rows[1].position = k.position;
        lay();
        ASSERT_EQ(placed.size(), 2u);
        for (const PlacedGlyph& g : placed) {
            EXPECT_NEAR(radius(g), 19 - k.anchorDepth, 0.01) << k.position;
            EXPECT_EQ(g.anchor, k.position);
        }
        // After the row the depth sits at its inner edge, whatever the position
        // (a position without a meaning takes no height).
        EXPECT_DOUBLE_EQ(render.depthMm, 0.2 + (k.position <= 2 ? 5 : 0) + 0.1);
    }
}

TEST_F(Rows, DepthLimitEndsTheEdgeText) {
    texts.upperRows = RichTextDocument::fromPlainText("АБ\nВГ\nДЕ", font("Arial", 10));
    render.depthLimitMm = 10;
    // Row 2's top margin passes the limit: rows 2 and 3 are not laid.
    design.rows[2].topMarginMm = 8;
    lay();
    EXPECT_EQ(rowsLaid(), (std::vector<int>{1}));
    EXPECT_DOUBLE_EQ(render.depthMm, 0.2 + 2 + 0.1 + 8);
    EXPECT_EQ(status, std::vector<std::string>{});  // not a full-resolution render

    // A row whose anchor line lies past the limit lays nothing and gets no
    // advance after it; its bottom margin is added, and that ends the text.
    placed.clear();
    render.depthMm = 0;
    design.rows[2].topMarginMm = 0;
    design.rows[2].bottomMarginMm = 0;
    texts.upperRows = doc({{U'А', font("Arial", 10)},
                           {U'\n', font("Arial", 10)},
                           {U'Б', font("Arial", 60)},
                           {U'\n', font("Arial", 10)},
                           {U'В', font("Arial", 10)}});
    lay();
    EXPECT_EQ(rowsLaid(), (std::vector<int>{1}));
    EXPECT_DOUBLE_EQ(render.depthMm, 0.2 + 2 + 0.1 + 12);

    // The bottom margin passing the limit ends it before the underline.
    placed.clear();
    render.depthMm = 0;
    design.rows[1].bottomMarginMm = 9;
    design.rows[1].underline.thicknessMm = 0.5;
    lay();
    EXPECT_EQ(rowsLaid(), (std::vector<int>{1}));
    EXPECT_DOUBLE_EQ(render.depthMm, 0.2 + 2 + 9);
}

TEST_F(Rows, UnderlineAdvancesTheDepthWhenItFits) {
    texts.upperRows = RichTextDocument::fromPlainText("АБ\nВГ", font("Arial", 10));
    design.rows[1].underline.thicknessMm = 0.5;
    lay();
    EXPECT_DOUBLE_EQ(render.depthMm, 0.2 + 2 + 0.1 + 0.5 + 2 + 0.1);
    // The underline ring lies between row 1 and row 2: on the axis to the
    // right (row 1's two characters sit at the bottom and the top), 25 px
    // per mm, from 19 - 2.3 mm inward.
    const int outer = 500 + static_cast<int>(std::lround((19 - 2.3) * 25));
    EXPECT_EQ(target.pixel(outer - 2, 500), design.inkColor);
    EXPECT_EQ(target.pixel(outer - 10, 500), design.inkColor);
    EXPECT_NE(target.pixel(outer + 3, 500), design.inkColor);
    EXPECT_NE(target.pixel(outer - 16, 500), design.inkColor);
}

TEST_F(Rows, StarsAndFontCalibration) {
    design.rows[1].starKind = 2;
    texts.upperRows = doc({{U'А', font("Arial", 15)},
                           {U'*', font("Times New Roman", 20, 0x0000FF)},
                           {U'Б', font("Arial", 15)}});
    lay();
    ASSERT_EQ(placed.size(), 3u);
    const TGlyphRecord& star = placed[1].glyph;
    EXPECT_EQ(star.fontName, "Wingdings");
    EXPECT_EQ(star.ch, U'«');
    EXPECT_EQ(star.charset, 1);
    EXPECT_DOUBLE_EQ(star.sizeMm, 4);
    EXPECT_EQ(star.color, 0x0000FFu);
    // Arial, Wingdings, Arial: three calibrations in one render.
    EXPECT_EQ(painter.calibrationCount(), 3);
}

TEST_F(Rows, CalibrationRunsOncePerChangeOfFontName) {
    struct Case {
        std::vector<std::string> fonts;
        int calibrations;
    };
    for (const Case& k :
         {Case{{"Arial", "Arial"}, 1}, Case{{"Arial", "Times New Roman", "Arial"}, 3}}) {
        RichTextDocument d;
        for (const std::string& f : k.fonts)
            d.append(U"Н", font(f, 15));
        texts.upperRows = d;
        GlyphPainter fresh(design, render);
        EdgeLayout l(ctx, fresh, target);
        render.measuredFontName = "noname";  // as every render starts
        render.depthMm = 0;
        putalllines(l, texts);
        EXPECT_EQ(fresh.calibrationCount(), k.calibrations);
    }
}

TEST_F(Rows, LinesOfNoLengthAndOutlinesWithoutSegments) {
    // Characters of size 0 have no advance: the lines share the loop by count.
    texts.upperRows = RichTextDocument::fromPlainText("ННН", font("Arial", 0));
    texts.lowerRows = RichTextDocument::fromPlainText("Н", font("Arial", 0));
    lay();
    ASSERT_EQ(placed.size(), 4u);
    for (const PlacedGlyph& g : placed)
        EXPECT_TRUE(g.pathIndex >= 0 && g.pathIndex <= g.pathLast);
    EXPECT_NE(placed[1].pathIndex, placed[2].pathIndex);

    // A segment outline without segments lays nothing; the margins still count.
    placed.clear();
    render.depthMm = 0;
    design.outlineKind = TOutlineKind::Rectangle;
    design.segmentCount = 0;
    lay();
    EXPECT_TRUE(placed.empty());
    EXPECT_DOUBLE_EQ(render.depthMm, 0.3);
}

}  // namespace
}  // namespace velund
