#include "edgetext/glyph.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <string>

#include "platform/text/charset.h"
#include "tests/support/ink_box.h"

namespace velund {
namespace {

constexpr Color kBg = 0xFDFDFD;

using test::InkBox;

InkBox inkOf(const Bitmap& b) {
    return test::inkBox(b, kBg);
}

class GlyphTest : public ::testing::Test {
  protected:
    TGlyphRecord glyph(char32_t ch, const std::string& font = "Arial", double sizeMm = 4) {
        TGlyphRecord g;
        g.fontName = font;
        g.ch = ch;
        g.sizeMm = sizeMm;
        return g;
    }
    // 1000 px over the 40 mm area: 25 px per millimetre.
    GlyphPainter::Placement at(int x, int y, int anchor = kAnchorBottomCentre, double angle = 0) {
        GlyphPainter::Placement p;
        p.x = x;
        p.y = y;
        p.anchor = anchor;
        p.angle = angle;
        p.sidePx = 1000;
        return p;
    }

    TSealDesign design;  // 40 mm area, ink colour 0
    TRenderState render;
    GlyphPainter painter{design, render};
};

TEST_F(GlyphTest, AdvanceScalesWithWidthOnly) {
    const double full = painter.getcharl(glyph(U'Ж'), 1000, 100, 100);
    EXPECT_GT(full, 2.0);
    EXPECT_LT(full, 6.0);
    EXPECT_DOUBLE_EQ(painter.getcharl(glyph(U'Ж'), 1000, 50, 100), full / 2);
    EXPECT_DOUBLE_EQ(painter.getcharl(glyph(U'Ж'), 250, 100, 10), full);
    // A narrow letter is shorter than a wide one; twice the size, twice the advance.
    EXPECT_LT(painter.getcharl(glyph(U'i'), 1000, 100, 100), full);
    EXPECT_DOUBLE_EQ(painter.getcharl(glyph(U'Ж', "Arial", 8), 1000, 100, 100), 2 * full);
}

TEST_F(GlyphTest, BottomCentreAnchorPutsTheCellAboveThePoint) {
    Bitmap b(400, 400, PixelFormat::Rgb32, kBg);
    painter.putchar(glyph(U'Н'), at(200, 300), b);  // a 4 mm cell is 100 px high
    const InkBox ink = inkOf(b);
    ASSERT_GT(ink.pixels, 0);
    EXPECT_LE(ink.bottom, 300);
    EXPECT_GE(ink.top, 200 - 2);
    // Centred on x = 200 within a few pixels.
    EXPECT_NEAR((ink.left + ink.right) / 2.0, 200, 4);
}

TEST_F(GlyphTest, OtherAnchorsPlaceTheCell) {
    // Top-left corner at the point.
    Bitmap b(400, 400, PixelFormat::Rgb32, kBg);
    painter.putchar(glyph(U'Н'), at(100, 100, 3), b);
    InkBox ink = inkOf(b);
    EXPECT_GE(ink.left, 100);
    EXPECT_GE(ink.top, 100);
    EXPECT_LE(ink.bottom, 200);
    // Top centre: the cell hangs below the point.
    b.fill(kBg);
    painter.putchar(glyph(U'Н'), at(200, 100, kAnchorTopCentre), b);
    ink = inkOf(b);
    EXPECT_GE(ink.top, 100);
    EXPECT_NEAR((ink.left + ink.right) / 2.0, 200, 4);
    // Centre: the cell straddles the point.
    b.fill(kBg);
    painter.putchar(glyph(U'Н'), at(200, 200, kAnchorCentre), b);
    ink = inkOf(b);
    EXPECT_LT(ink.top, 200);
    EXPECT_GT(ink.bottom, 200);
}

TEST_F(GlyphTest, ReversedCharacterStandsOnItsHeadAtTheAnchor) {
    Bitmap b(400, 400, PixelFormat::Rgb32, kBg);
    auto p = at(200, 150);
    p.reversed = true;  // turned by pi; anchor 0 becomes the top centre
    painter.putchar(glyph(U'Т'), p, b);
    const InkBox ink = inkOf(b);
    ASSERT_GT(ink.pixels, 0);
    // The cell's top edge lies on the anchor and the cell reaches up from it.
    EXPECT_LE(ink.bottom, 150 + 2);
    EXPECT_GE(ink.top, 50 - 2);
    EXPECT_NEAR((ink.left + ink.right) / 2.0, 200, 4);
    // The bar of the upside-down T is at the bottom.
    int bottomRowInk = 0, topRowInk = 0;
    for (int x = ink.left; x <= ink.right; ++x) {
        bottomRowInk += b.pixel(x, ink.bottom - 2) != kBg;
        topRowInk += b.pixel(x, ink.top + 2) != kBg;
    }
    EXPECT_GT(bottomRowInk, topRowInk * 3);
}

TEST_F(GlyphTest, InkColourAliasesAndInverse) {
    design.inkColor = 0x1020E0;
    struct Case {
        Color color;
        bool inverse;
        Color expected;
    };
    for (const Case& k : {Case{0, false, 0x1020E0}, Case{kInkColorAlias, false, 0x1020E0},
                          Case{0x00FF00, false, 0x00FF00}, Case{0x00FF00, true, kWhite}}) {
        Bitmap b(300, 300, PixelFormat::Rgb16, kBg);
        TGlyphRecord g = glyph(U'Ж');
        g.color = k.color;
        auto p = at(150, 200, kAnchorBottomCentre, 0.7);
        p.inverse = k.inverse;
        painter.putchar(g, p, b);
        int ink = 0;
        for (Color c : b.pixels()) {
            ASSERT_TRUE(c == kBg || c == k.expected) << std::hex << c;
            ink += c == k.expected;
        }
        EXPECT_GT(ink, 100);
    }
}

TEST_F(GlyphTest, WidthAndHeightPercentages) {
    Bitmap full(600, 400, PixelFormat::Rgb32, kBg), narrow = full, low = full;
    painter.putchar(glyph(U'Ш'), at(300, 300), full);
    auto p = at(300, 300);
    p.widthPct = 50;
    painter.putchar(glyph(U'Ш'), p, narrow);
    p.widthPct = 100;
    p.heightPct = 50;
    painter.putchar(glyph(U'Ш'), p, low);
    const InkBox f = inkOf(full), n = inkOf(narrow), l = inkOf(low);
    const int fw = f.right - f.left + 1, fh = f.bottom - f.top + 1;
    EXPECT_NEAR(n.right - n.left + 1, fw / 2.0, 3);
    EXPECT_NEAR(n.bottom - n.top + 1, fh, 2);
    EXPECT_NEAR(l.bottom - l.top + 1, fh / 2.0, 3);
    EXPECT_NEAR(l.right - l.left + 1, fw, 3);
    // A zero percentage leaves no ink.
    Bitmap none(600, 400, PixelFormat::Rgb32, kBg);
    p.heightPct = 0;
    painter.putchar(glyph(U'Ш'), p, none);
    EXPECT_EQ(inkOf(none).pixels, 0);
}

TEST_F(GlyphTest, CalibrationRunsOncePerChangeOfFontName) {
    Bitmap b(300, 300, PixelFormat::Rgb32, kBg);
    struct Case {
        std::vector<std::string> fonts;
        int calibrations;
    };
    for (const Case& k :
         {Case{{"Arial", "Arial"}, 1}, Case{{"Arial", "Times New Roman", "Arial"}, 3},
          Case{{"Arial", "Arial", "Times New Roman", "Times New Roman"}, 2}}) {
        GlyphPainter fresh(design, render);
        render.measuredFontName = "noname";  // as every render starts
        for (const std::string& f : k.fonts)
            fresh.putchar(glyph(U'A', f), at(150, 150), b);
        EXPECT_EQ(fresh.calibrationCount(), k.calibrations);
        EXPECT_EQ(render.measuredFontName, k.fonts.back());
        EXPECT_GE(render.baselineShift, 0);
        EXPECT_LT(render.baselineShift, 0.1);
    }
}

// A remembered calibration gives what running it again gives: a painter
// that has met many names (the ones not installed share one face) lifts a
// glyph as a fresh painter does.
TEST_F(GlyphTest, RememberedCalibrationsGiveTheShiftOfAFreshOne) {
    Bitmap b(300, 300, PixelFormat::Rgb32, kBg);
    struct Case {
        std::string font;
        std::uint8_t charset;
    };
    const Case cases[] = {{"Arial", 1},  {"Times New Roman", 204}, {"Missing Font 1", 1},
                          {"Symbol", 2}, {"Missing Font 2", 1},    {"DejaVu Serif", 178},
                          {"Arial", 2},  {"Courier New", 1}};
    GlyphPainter seasoned(design, render);
    render.measuredFontName = "noname";
    for (const Case& k : cases) {
        TGlyphRecord g = glyph(U'A', k.font);
        g.charset = k.charset;
        seasoned.pass(g);
    }
    for (const Case& k : cases) {
        SCOPED_TRACE(k.font);
        TGlyphRecord g = glyph(U'A', k.font);
        g.charset = k.charset;
        TRenderState own;
        own.measuredFontName = "noname";
        GlyphPainter fresh(design, own);
        fresh.pass(g);
        render.measuredFontName = "noname";
        seasoned.pass(g);
        EXPECT_EQ(render.baselineShift, own.baselineShift);
        EXPECT_EQ(render.measuredFontName, k.font);
    }
}

// inkReachPx bounds the ink putchar draws, from the anchor, for any face,
// style, size, angle, anchor and stretch (a layout leaves out what it
// bounds off the target, so a bound too small would lose ink).
TEST_F(GlyphTest, InkLiesWithinTheReachFromTheAnchor) {
    struct Case {
        const char* font;
        char32_t ch;
        double sizeMm;
        int anchor;
        double angle;
        bool reversed;
        int widthPct, heightPct;
        bool bold, italic, underline, strikeOut;
        std::uint8_t charset;
    };
    const Case cases[] = {
        {"Arial", U'W', 6, kAnchorBottomCentre, 0, false, 100, 100, false, false, false, false, 1},
        {"Arial", U'Ж', 6, kAnchorTopCentre, 0.7, true, 300, 60, true, true, true, true, 1},
        {"Times New Roman", U'g', 9, kAnchorCentre, 2.2, false, 40, 250, false, true, false, true,
         204},
        {"Missing Font", U'Q', 5, kAnchorBottomCentre, -1.3, false, 300, 100, true, false, true,
         false, 1},
        {"Symbol", U'a', 7, kAnchorBottomCentre, 3.9, true, 100, 100, false, false, false, false,
         2},
        {"DejaVu Serif", U'ب', 6, kAnchorCentre, 0.2, false, 150, 150, false, false, true, false,
         1},
        {"Arial", U'क', 8, kAnchorTopCentre, 5.0, false, 100, 250, true, true, false, false, 1},
        {"Liberation Mono", U'_', 3, kAnchorBottomCentre, 1.5708, false, 500, 20, false, false,
         true, true, 1},
    };
    constexpr int kSide = 1400, kAt = 700;
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.font) + " " + std::to_string(static_cast<int>(k.ch)));
        TGlyphRecord g = glyph(k.ch, k.font, k.sizeMm);
        g.bold = k.bold;
        g.italic = k.italic;
        g.underline = k.underline;
        g.strikeOut = k.strikeOut;
        g.charset = k.charset;
        GlyphPainter::Placement p = at(kAt, kAt, k.anchor, k.angle);
        p.reversed = k.reversed;
        p.widthPct = k.widthPct;
        p.heightPct = k.heightPct;
        Bitmap b(kSide, kSide, PixelFormat::Rgb32, kBg);
        painter.putchar(g, p, b);
        const double reach = painter.inkReachPx(g, p);
        ASSERT_GT(inkOf(b).pixels, 0);
        double farthest = 0;
        for (int y = 0; y < kSide; ++y)
            for (int x = 0; x < kSide; ++x)
                if (b.pixel(x, y) != kBg)
                    farthest = std::max(farthest, std::hypot(x + 0.5 - kAt, y + 0.5 - kAt));
        EXPECT_LE(farthest, reach);
        // A bound, not a wild guess (the faces' boxes can be wide).
        EXPECT_LT(reach, 40 * std::max(farthest, 20.0));
    }
}

TEST_F(GlyphTest, AbsurdSizesDrawNothingAndStayInRange) {
    Bitmap b(100, 100, PixelFormat::Rgb32, kBg);
    for (double size : {1e300, -1e300, 1e12}) {
        auto p = at(50, 50);
        p.widthPct = 999;
        p.heightPct = 999;
        painter.putchar(glyph(U'Ж', "Arial", size), p, b);
    }
    EXPECT_EQ(inkOf(b).pixels, 0);
}

TEST(GlyphEscapement, OffTheAxesAndTurnedForLowerLines) {
    constexpr double pi = std::numbers::pi;
    struct Case {
        double angle;
        bool reversed;
        int escapement;
    };
    for (const Case& k :
         {Case{0, false, -1}, Case{pi / 2, false, 899}, Case{pi, false, 1799}, Case{0, true, 1799},
          Case{pi / 2, true, 2699}, Case{-2 * pi, false, -3601}, Case{-pi, true, -1},
          Case{0.1, false, 57}, Case{-pi / 2, false, -901}}) {
        EXPECT_EQ(glyphEscapement(k.angle, k.reversed), k.escapement)
            << k.angle << " " << k.reversed;
    }
}

TEST(GlyphFontName, CutToFortyCharacters) {
    EXPECT_EQ(glyphFontName("Arial"), "Arial");
    const std::string longName(50, 'x');
    EXPECT_EQ(glyphFontName(longName), std::string(40, 'x'));
    std::string cyr;
    for (int i = 0; i < 45; ++i)
        cyr += "Ж";
    EXPECT_EQ(utf8ToUtf32(glyphFontName(cyr)).size(), 40u);
}

}  // namespace
}  // namespace velund
