#include "platform/type/font_engine.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdlib>
#include <numbers>

#include "glyph_test_support.h"

namespace velund {
namespace {

using test::engine;
using test::kInk;
using test::kPaper;

LogFont arial(int height) {
    return LogFont{.faceName = "Arial", .height = height};
}

// --- Rotation about the reference point --------------------------------------

// Every ink pixel, taken back into the unturned cell frame (x along the
// baseline, y down from the reference point), must lie inside the cell; the
// ink must also reach the baseline and span most of the text's width.
class Rotation : public ::testing::TestWithParam<int> {};

TEST_P(Rotation, InkLiesInTheTurnedCell) {
    const int escapement = GetParam();
    for (bool bars : {false, true}) {
        LogFont font = arial(60);
        font.escapement = escapement;
        font.underline = font.strikeOut = bars;
        const std::u32string text = U"ЖЖЖ";
        const TextExtent extent = engine().measure(font, text);
        const FontMetrics m = engine().metrics(font);
        ASSERT_EQ(extent.height, 60);

        constexpr int kX = 200, kY = 210;
        Bitmap b(420, 420, PixelFormat::Rgb32, kPaper);
        engine().draw(b, font, kX, kY, text, kInk);

        const double a = escapement * std::numbers::pi / 1800;
        const double ux = std::cos(a), uy = -std::sin(a), vx = std::sin(a), vy = std::cos(a);
        double minAlong = 1e9, maxAlong = -1e9, minAcross = 1e9, maxAcross = -1e9;
        long ink = 0;
        for (int y = 0; y < b.height(); ++y) {
            for (int x = 0; x < b.width(); ++x) {
                if (b.pixel(x, y) == kPaper) continue;
                ++ink;
                const double dx = x + 0.5 - kX, dy = y + 0.5 - kY;
                const double along = dx * ux + dy * uy, across = dx * vx + dy * vy;
                minAlong = std::min(minAlong, along);
                maxAlong = std::max(maxAlong, along);
                minAcross = std::min(minAcross, across);
                maxAcross = std::max(maxAcross, across);
            }
        }
        SCOPED_TRACE(testing::Message() << "escapement " << escapement << " bars " << bars);
        ASSERT_GT(ink, 100);
        constexpr double kSlack = 1.5;  // pixel centres and rounding
        EXPECT_GE(minAlong, -kSlack);
        EXPECT_LE(maxAlong, extent.width + kSlack);
        EXPECT_GE(minAcross, -kSlack);
        EXPECT_LE(maxAcross, extent.height + kSlack);
        EXPECT_GT(maxAlong - minAlong, 0.85 * extent.width);
        if (bars) {
            // The underline hangs below the baseline, within the descent.
            EXPECT_GT(maxAcross, m.ascent + 1);
            EXPECT_LT(minAlong, 1.5);
            EXPECT_GT(maxAlong, extent.width - 1.5);
        } else {
            // "Ж" stands on the baseline.
            EXPECT_NEAR(maxAcross, m.ascent - 0.5, kSlack);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Escapements, Rotation,
                         ::testing::Values(0, 900, 1800, 2700, 450, 1350, 2250, 3150, -1, 899, 1799,
                                           347, -450, 5000));

// Quarter turns put the cell where GDI puts it: upright text right of and
// below (x, y); at 90 degrees it reads upward, right of x and above y; and so
// on. They stay on the pixel grid, so "H", which stands on the baseline,
// ends exactly at the baseline, `ascent` pixels from the reference point.
TEST(FontEngine, QuarterTurnsPlaceTheCellAroundTheReferencePoint) {
    struct Case {
        int escapement;
        // The ink box relative to the reference point in units of the text
        // width W (along the baseline) and the cell height H.
        int left, right, top, bottom;
    };
    const Case cases[] = {
        {0, 0, 1, 0, 1},     // x .. x+W, y .. y+H
        {900, 0, 1, -1, 0},  // x .. x+H, y-W .. y
        {1800, -1, 0, -1, 0},
        {2700, -1, 0, 0, 1},
    };
    constexpr int kX = 150, kY = 140;
    for (const Case& c : cases) {
        LogFont font = arial(48);
        font.escapement = c.escapement;
        const TextExtent e = engine().measure(font, U"HH");
        const int ascent = engine().metrics(font).ascent;
        const bool turned = c.escapement % 1800 != 0;
        const int spanX = turned ? e.height : e.width;
        const int spanY = turned ? e.width : e.height;
        Bitmap b(300, 300, PixelFormat::Rgb32, kPaper);
        engine().draw(b, font, kX, kY, U"HH", kInk);
        const test::InkBox box = test::inkBox(b, kPaper);
        SCOPED_TRACE(c.escapement);
        ASSERT_FALSE(box.empty());
        EXPECT_GE(box.left, kX + c.left * spanX - 1);
        EXPECT_LE(box.right + 1, kX + c.right * spanX + 1);
        EXPECT_GE(box.top, kY + c.top * spanY - 1);
        EXPECT_LE(box.bottom + 1, kY + c.bottom * spanY + 1);
        switch (c.escapement) {
            case 0:
                EXPECT_EQ(box.bottom + 1, kY + ascent);
                break;
            case 900:
                EXPECT_EQ(box.right + 1, kX + ascent);
                break;
            case 1800:
                EXPECT_EQ(box.top, kY - ascent);
                break;
            case 2700:
                EXPECT_EQ(box.left, kX - ascent);
                break;
        }
    }
}

TEST(FontEngine, EscapementIsTakenModuloAFullTurn) {
    auto draw = [](int escapement) {
        LogFont font = arial(40);
        font.escapement = escapement;
        Bitmap b(200, 200, PixelFormat::Rgb32, kPaper);
        engine().draw(b, font, 100, 100, U"Ab", kInk);
        return b;
    };
    const Bitmap reference = draw(450);
    EXPECT_EQ(draw(450 + 3600), reference);
    EXPECT_EQ(draw(450 - 3600 * 3), reference);
    EXPECT_EQ(draw(INT_MIN), draw(INT_MIN % 3600 + 3600));
    EXPECT_EQ(draw(INT_MAX), draw(INT_MAX % 3600));
}

// --- Only ink and untouched background -----------------------------------------

TEST(FontEngine, WritesOnlyTheInkColour) {
    const Color backgrounds[] = {kPaper, 0x3366CC, kWhite};
    for (Color background : backgrounds) {
        for (int escapement : {0, -1, 450, 1799, 2222}) {
            LogFont font{.faceName = "Times New Roman", .height = 37};
            font.escapement = escapement;
            font.bold = font.italic = font.underline = font.strikeOut = escapement % 2 == 0;
            Bitmap b(160, 160, PixelFormat::Rgb32, background);
            engine().draw(b, font, 80, 80, U"Печать ink", kInk);
            long ink = 0;
            for (Color c : b.pixels()) {
                ASSERT_TRUE(c == background || c == kInk)
                    << std::hex << c << " on " << background << " at " << std::dec << escapement;
                ink += c == kInk;
            }
            EXPECT_GT(ink, 50);
        }
    }
}

TEST(FontEngine, DrawsBlackOrWhiteIntoAMask) {
    Bitmap mask(120, 60, PixelFormat::Mono1, kWhite);
    engine().draw(mask, arial(40), 2, 2, U"Ink", 0x202020);
    const test::InkBox dark = test::inkBox(mask, kWhite);
    EXPECT_GT(dark.pixels, 50);
    for (Color c : mask.pixels())
        ASSERT_TRUE(c == kBlack || c == kWhite);

    Bitmap inverse(120, 60, PixelFormat::Mono1, kBlack);
    engine().draw(inverse, arial(40), 2, 2, U"Ink", 0xF0F0F0);
    EXPECT_EQ(test::inkBox(inverse, kBlack).pixels, dark.pixels);
}

// Part of a text outside the bitmap is clipped, and what is inside is what a
// larger bitmap gets at the same place.
TEST(FontEngine, ClipsAtTheBitmapEdges) {
    for (int escapement : {0, 300, 900, 2100}) {
        LogFont font = arial(50);
        font.escapement = escapement;
        font.underline = true;
        Bitmap whole(400, 400, PixelFormat::Rgb32, kPaper);
        engine().draw(whole, font, 200, 200, U"WAVE", kInk);
        const test::InkBox box = test::inkBox(whole, kPaper);
        ASSERT_FALSE(box.empty());
        // A window that cuts the ink on all four sides.
        const int wx = box.left + box.width() / 4, wy = box.top + box.height() / 4;
        const int ww = box.width() / 2, wh = box.height() / 2;
        Bitmap window(ww, wh, PixelFormat::Rgb32, kPaper);
        engine().draw(window, font, 200 - wx, 200 - wy, U"WAVE", kInk);
        for (int y = 0; y < wh; ++y) {
            for (int x = 0; x < ww; ++x) {
                ASSERT_EQ(window.pixel(x, y), whole.pixel(wx + x, wy + y))
                    << "escapement " << escapement << " at " << x << "," << y;
            }
        }
    }
}

// --- Measuring --------------------------------------------------------------------

TEST(FontEngine, MeasuresTheCellAndTheRoundedAdvances) {
    const LogFont font = arial(75);
    const TextExtent one = engine().measure(font, U"Ж");
    EXPECT_EQ(one.height, 75);
    EXPECT_GT(one.width, 30);
    EXPECT_EQ(engine().measure(font, U"ЖЖЖ"), (TextExtent{3 * one.width, 75}));
    const TextExtent mixed = engine().measure(font, U"Жi.");
    EXPECT_EQ(mixed.width,
              one.width + engine().measure(font, U"i").width + engine().measure(font, U".").width);
    EXPECT_EQ(engine().measure(font, U""), (TextExtent{0, 75}));
    // The height of any text is the cell height.
    EXPECT_EQ(engine().measure(font, U"._").height, 75);
}

TEST(FontEngine, NegativeHeightsAreEmHeights) {
    for (int em : {12, 40, 1333}) {
        const LogFont byEm = arial(-em);
        const FontMetrics m = engine().metrics(byEm);
        EXPECT_DOUBLE_EQ(m.emPixels, em);
        const int cell = engine().measure(byEm, U"x").height;
        EXPECT_GT(cell, em);  // the cell adds the face's leading
        EXPECT_EQ(m.cellHeight, cell);
        EXPECT_EQ(m.ascent + m.descent, cell);
        // Asking for that cell height gives back the em, to within rounding.
        EXPECT_NEAR(engine().metrics(arial(cell)).emPixels, em, 1.0) << em;
    }
    EXPECT_DOUBLE_EQ(engine().metrics(arial(0)).emPixels, 16);
}

TEST(FontEngine, PointsToHeight) {
    EXPECT_EQ(pointsToHeight(12), -16);
    EXPECT_EQ(pointsToHeight(1000), -1333);
    EXPECT_EQ(pointsToHeight(30), -40);
    EXPECT_EQ(pointsToHeight(7.5), -10);
    EXPECT_EQ(pointsToHeight(0), 0);
}

// --- The width field ----------------------------------------------------------------

TEST(FontEngine, WidthFieldStretchesAboutTheNaturalAverageWidth) {
    const LogFont natural = arial(80);
    LogFont wide = natural;
    wide.width = 1;
    // The field is in pixels of average character width: the stretch grows
    // in proportion to it, and is 1 at the face's own average width.
    const double perUnit = engine().metrics(wide).widthScale;
    const double average = 1 / perUnit;
    EXPECT_GT(average, 0.3 * 80);
    EXPECT_LT(average, 0.7 * 80);
    wide.width = static_cast<int>(std::lround(2 * average));
    const double scale = engine().metrics(wide).widthScale;
    EXPECT_NEAR(scale, wide.width * perUnit, 1e-9);
    EXPECT_NEAR(scale, 2.0, 0.05);

    // Each advance is stretched, then rounded.
    const int w1 = engine().measure(natural, U"ЖШ").width;
    const int w2 = engine().measure(wide, U"ЖШ").width;
    EXPECT_NEAR(w2, w1 * scale, 2);

    // The glyphs are drawn stretched, their height unchanged.
    Bitmap b1(400, 120, PixelFormat::Rgb32, kPaper), b2(400, 120, PixelFormat::Rgb32, kPaper);
    engine().draw(b1, natural, 10, 10, U"ЖШ", kInk);
    engine().draw(b2, wide, 10, 10, U"ЖШ", kInk);
    const test::InkBox i1 = test::inkBox(b1, kPaper), i2 = test::inkBox(b2, kPaper);
    EXPECT_NEAR(i2.width(), i1.width() * scale, 3);
    EXPECT_NEAR(i2.height(), i1.height(), 1);
    EXPECT_NEAR(i2.pixels, i1.pixels * scale, i1.pixels * 0.1);

    // GDI takes the field's magnitude.
    LogFont negative = wide;
    negative.width = -wide.width;
    EXPECT_EQ(engine().measure(negative, U"ЖШ"), engine().measure(wide, U"ЖШ"));
}

// The two-step correction callers use: measure w0 with a natural font, w1
// with the width field set to w0, then a field of W * w0 div w1 gives a
// character of about W pixels. The engine's part is that advances grow in
// proportion to the field; what is left is the integer arithmetic of the
// steps: the field's truncation (one field unit is w1 / w0 pixels of this
// character), the rounding of w1 (scaled by W / w1) and of the result. For
// characters of about the average width that is within a pixel or two.
TEST(FontEngine, WidthFieldCorrectionReachesTheRequestedWidth) {
    for (const char* face : {"Arial", "Times New Roman", "Courier New", "Wingdings"}) {
        for (char32_t ch : {U'Ж', U'i', U'W', U'0', U'«'}) {
            for (int height : {24, 75, 300, 1333}) {
                LogFont font{.faceName = face, .height = height};
                const std::u32string text(1, ch);
                const int w0 = engine().measure(font, text).width;
                font.width = w0;
                const int w1 = std::max(1, engine().measure(font, text).width);
                for (int percent : {40, 50, 75, 100, 125, 150}) {
                    const int wanted = w0 * percent / 100;
                    font.width = wanted * w0 / w1;
                    const double slack = double(w1) / w0 + 0.5 + 0.5 * wanted / w1;
                    EXPECT_NEAR(engine().measure(font, text).width, wanted, slack)
                        << face << " U+" << std::hex << int(ch) << std::dec << " height " << height
                        << " wanted " << wanted;
                }
            }
        }
    }
}

// --- Characters and charsets ----------------------------------------------------------

TEST(FontEngine, CharactersAreReadThroughTheCharsetCodePage) {
    struct Case {
        const char* face;
        char32_t typed;
        int charset;
        char32_t drawn;
    };
    const Case cases[] = {
        {"Arial", U'Б', 204, U'Б'},
        {"Arial", U'Б', 1, U'Б'},
        {"Arial", U'Б', 161, U'Α'},
        {"Arial", U'Б', 0, U'Á'},
        {"Arial", U'я', 238, U'˙'},
        {"Arial", U'A', 161, U'A'},
        {"Arial", U'•', 1, U'•'},
        {"Arial", 0x95, 1, U'•'},
        {"Arial", U'Ω', 204, U'Ω'},
        {"Arial", U'€', 162, U'ˆ'},
        {"Arial", U'★', 1, U'★'},
        {"Times New Roman", U'Б', 161, U'Α'},
        // Charset 2 makes any font a symbol font; its bytes follow "Symbol".
        {"Arial", U'a', 2, U'α'},
        {"Symbol", U'a', 204, U'α'},
        {"Wingdings", U'«', 0, U'★'},
    };
    for (const Case& c : cases) {
        LogFont font = arial(30);
        font.faceName = c.face;
        font.charset = c.charset;
        EXPECT_EQ(engine().drawnCodePoint(font, c.typed), c.drawn)
            << c.face << " U+" << std::hex << int(c.typed) << " charset " << std::dec << c.charset;
    }
}

TEST(FontEngine, CharsetChangesTheDrawnGlyph) {
    auto draw = [](char32_t ch, int charset) {
        LogFont font = arial(50);
        font.charset = charset;
        Bitmap b(80, 80, PixelFormat::Rgb32, kPaper);
        engine().draw(b, font, 5, 5, std::u32string(1, ch), kInk);
        return b;
    };
    const Bitmap greek = draw(U'Б', 161);
    EXPECT_EQ(greek, draw(U'Α', 1));
    EXPECT_NE(greek, draw(U'Б', 204));
    EXPECT_EQ(draw(U'Б', 204), draw(U'Б', 1));
}

TEST(FontEngine, MissingNamesAndCharactersStillDraw) {
    struct Case {
        const char* face;
        std::u32string text;
    };
    const Case cases[] = {
        {"NoSuchFontXYZ", U"Печать"},
        {"", U"Seal"},
        {"Arial", U"\u4E2D\u0950"},  // faces other than Liberation Sans have these
        {"Arial", U"\U0010FFFD"},    // nobody has it: the missing-glyph box
    };
    for (const Case& c : cases) {
        LogFont font = arial(40);
        font.faceName = c.face;
        EXPECT_FALSE(engine().metrics(font).family.empty()) << c.face;
        const TextExtent e = engine().measure(font, c.text);
        EXPECT_GT(e.width, 5) << c.face;
        Bitmap b(300, 80, PixelFormat::Rgb32, kPaper);
        engine().draw(b, font, 4, 4, c.text, kInk);
        EXPECT_GT(test::inkBox(b, kPaper).pixels, 20) << c.face;
    }
    EXPECT_EQ(engine().metrics(arial(40)).family, "Liberation Sans");
    EXPECT_NE(engine().glyphSource(arial(40), U'中').family, "Liberation Sans");
    EXPECT_NE(engine().glyphSource(arial(40), U'中').glyphIndex, 0u);
}

// --- Styles ---------------------------------------------------------------------------

struct StyledInk {
    test::InkBox box;
    double slant;  // mean x of the top ink row minus that of the bottom row
};

StyledInk drawStyled(const LogFont& font, std::u32string_view text) {
    Bitmap b(400, 140, PixelFormat::Rgb32, kPaper);
    engine().draw(b, font, 20, 10, text, kInk);
    StyledInk out{test::inkBox(b, kPaper), 0};
    auto meanX = [&](int y) {
        double sum = 0;
        int n = 0;
        for (int x = 0; x < b.width(); ++x) {
            if (b.pixel(x, y) != kPaper) sum += x, ++n;
        }
        return n ? sum / n : 0.0;
    };
    if (!out.box.empty()) out.slant = meanX(out.box.top) - meanX(out.box.bottom);
    return out;
}

// Liberation has styled faces; Symbola has none, so its styles are made up.
TEST(FontEngine, BoldAndItalicChangeTheInk) {
    for (const char* face : {"Arial", "Symbola"}) {
        LogFont regular{.faceName = face, .height = 100};
        LogFont bold = regular, italic = regular;
        bold.bold = true;
        italic.italic = true;
        const StyledInk r = drawStyled(regular, U"I");
        const StyledInk b = drawStyled(bold, U"I");
        const StyledInk i = drawStyled(italic, U"I");
        SCOPED_TRACE(face);
        EXPECT_GT(b.box.pixels, r.box.pixels * 5 / 4);
        EXPECT_GT(b.box.width(), r.box.width());
        EXPECT_GE(engine().measure(bold, U"II").width, engine().measure(regular, U"II").width);
        // The top of the letter leans right by about a fifth of its height.
        EXPECT_NEAR(r.slant, 0, 1.5);
        EXPECT_GT(i.slant - r.slant, 0.1 * r.box.height());
        EXPECT_LT(i.slant - r.slant, 0.3 * r.box.height());
        EXPECT_NEAR(i.box.height(), r.box.height(), 2);
    }
}

TEST(FontEngine, UnderlineAndStrikeOutAddFullRows) {
    const LogFont plain = arial(80);
    LogFont under = plain, struck = plain;
    under.underline = true;
    struck.strikeOut = true;
    const int width = engine().measure(plain, U"Ab c").width;
    const int baseline = 10 + engine().metrics(plain).ascent;
    auto fullRows = [&](const LogFont& font, int fromY, int toY) {
        Bitmap b(400, 120, PixelFormat::Rgb32, kPaper);
        engine().draw(b, font, 20, 10, U"Ab c", kInk);
        int rows = 0;
        for (int y = fromY; y < toY; ++y) {
            bool full = true;
            for (int x = 20; x < 20 + width && full; ++x)
                full = b.pixel(x, y) == kInk;
            rows += full;
        }
        return rows;
    };
    EXPECT_EQ(fullRows(plain, 0, 120), 0);
    EXPECT_GE(fullRows(under, baseline, 120), 1);  // below the baseline
    EXPECT_EQ(fullRows(under, 0, baseline), 0);
    EXPECT_GE(fullRows(struck, 10, baseline), 1);  // above it
    EXPECT_EQ(fullRows(struck, baseline, 120), 0);
}

// --- Bad input --------------------------------------------------------------------------

TEST(FontEngine, AbsurdInputGivesSaneResults) {
    const int heights[] = {0, 1, -1, 100000, -100000, INT_MAX, INT_MIN};
    const int widths[] = {0, 1, -7, INT_MAX, INT_MIN};
    for (int height : heights) {
        for (int width : widths) {
            LogFont font = arial(height);
            font.width = width;
            font.escapement = 1234;
            font.underline = font.strikeOut = true;
            const TextExtent e = engine().measure(font, U"Ж\u0000\U0010FFFF\xD800");
            EXPECT_GE(e.width, 0) << height << " " << width;
            EXPECT_GE(e.height, 0) << height << " " << width;
            Bitmap b(50, 50, PixelFormat::Rgb32, kPaper);
            engine().draw(b, font, 25, 25, U"Ж\u0000", kInk);
            engine().draw(b, font, INT_MIN, INT_MAX, U"Ж", kInk);
            Bitmap none;
            engine().draw(none, font, 0, 0, U"Ж", kInk);
        }
    }
    // Above the limit nothing is drawn, yet the text is measured.
    const LogFont huge = arial(100000);
    EXPECT_EQ(engine().measure(huge, U"Ж").height, 100000);
    EXPECT_GT(engine().measure(huge, U"Ж").width, 50000);
    Bitmap b(50, 50, PixelFormat::Rgb32, kPaper);
    engine().draw(b, huge, -100, -100, U"Ж", kInk);
    EXPECT_TRUE(test::inkBox(b, kPaper).empty());
}

}  // namespace
}  // namespace velund
