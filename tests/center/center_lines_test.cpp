#include "center/center_lines.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "center_test_support.h"

namespace velund {
namespace {

using center_test::inkBox;

// Glyph operations that record what the layout asks for. Every glyph is
// advanceMm long at 100 % width.
struct RecordingGlyphs : CenterGlyphOps {
    struct Measured {
        TGlyphRecord glyph;
        int sidePx, widthPct, heightPct;
    };
    struct Drawn {
        TGlyphRecord glyph;
        GlyphPainter::Placement at;
    };

    double getcharl(const TGlyphRecord& g, int sidePx, int widthPct, int heightPct) override {
        measured.push_back({g, sidePx, widthPct, heightPct});
        return advanceMm * widthPct / 100.0;
    }
    void putchar(const TGlyphRecord& g, const GlyphPainter::Placement& at,
                 DrawingSurface&) override {
        drawn.push_back({g, at});
    }

    double advanceMm = 2;
    std::vector<Measured> measured;
    std::vector<Drawn> drawn;
};

// A 1000-pixel target over the 40 mm area: 25 px per mm, centre (500, 500).
struct CenterLines : ::testing::Test {
    CenterLines() {
        render.sidePx = 1000;
        render.centerXPx = 500;
        render.centerYPx = 500;
    }

    static CharFormat points(int sizePt) {
        CharFormat f;
        f.sizePt = sizePt;
        return f;
    }
    // Lays out `text` with the recording glyphs; returns the drawn glyphs.
    const std::vector<RecordingGlyphs::Drawn>& layout(const RichTextDocument& text) {
        glyphs = RecordingGlyphs{};
        putcenlines(ctx, text, target, glyphs);
        return glyphs.drawn;
    }
    std::vector<int> drawnY() const {
        std::vector<int> ys;
        for (const auto& d : glyphs.drawn)
            ys.push_back(d.at.y);
        return ys;
    }

    TSealDesign design = startupDesign();  // 0.5 mm per point, gaps 0.1 mm
    TRenderState render;
    ProgressReporter reporter;
    RenderProgress progress{render, reporter};
    RenderContext ctx{design, render, progress};
    Bitmap target{1000, 1000, PixelFormat::Rgb16, kWhite};
    RecordingGlyphs glyphs;
};

TEST_F(CenterLines, OneGlyphStandsOnTheCentreColumnWithItsBottomHalfTheBlockBelow) {
    const auto& drawn = layout(RichTextDocument::fromPlainText(U"Н", points(15)));
    ASSERT_EQ(drawn.size(), 1u);
    const GlyphPainter::Placement& at = drawn[0].at;
    // 15 pt × 0.5 = 7.5 mm: the bottom lies 3.75 mm = 93.75 px below the centre.
    EXPECT_EQ(at.x, 500);
    EXPECT_EQ(at.y, 500 + 94);
    EXPECT_EQ(at.anchor, kAnchorBottomCentre);
    EXPECT_EQ(at.angle, 0.0);
    EXPECT_FALSE(at.reversed);
    EXPECT_FALSE(at.inverse);
    EXPECT_EQ(at.sidePx, 1000);
    EXPECT_EQ(at.widthPct, 100);
    EXPECT_EQ(at.heightPct, 100);
    EXPECT_DOUBLE_EQ(drawn[0].glyph.sizeMm, 7.5);
}

TEST_F(CenterLines, GlyphsSpreadOverTheLineWidthWithTheCharacterGap) {
    struct Case {
        int widthPct;
        double gapMm;
        int xA, xB, xC;
    };
    // Advances 2 mm at 100 %. "AB": W = 2 a + gap; "C" alone is centred.
    const Case cases[] = {
        {100, 1, 500 - 38, 500 + 38, 500},    // W 5: ±1.5 mm = ±37.5 px
        {50, 1, 500 - 25, 500 + 25, 500},     // W 3: ±1 mm
        {100, 0.2, 500 - 28, 500 + 28, 500},  // W 4.2: ±1.1 mm = ±27.5 px
    };
    for (const Case& c : cases) {
        design.centerCharWidthPct = c.widthPct;
        design.centerCharGapMm = c.gapMm;
        design.centerCharHeightPct = 70;
        const auto& drawn = layout(RichTextDocument::fromPlainText(U"AB\nC", points(10)));
        ASSERT_EQ(drawn.size(), 3u);
        EXPECT_EQ(drawn[0].at.x, c.xA) << c.widthPct << " " << c.gapMm;
        EXPECT_EQ(drawn[1].at.x, c.xB) << c.widthPct << " " << c.gapMm;
        EXPECT_EQ(drawn[2].at.x, c.xC) << c.widthPct << " " << c.gapMm;
        for (const auto& m : glyphs.measured) {
            EXPECT_EQ(m.widthPct, c.widthPct);
            EXPECT_EQ(m.heightPct, 70);
            EXPECT_EQ(m.sidePx, 1000);
        }
        for (const auto& d : drawn) {
            EXPECT_EQ(d.at.widthPct, c.widthPct);
            EXPECT_EQ(d.at.heightPct, 70);
        }
    }
}

TEST_F(CenterLines, JoinedUnitsTouchWithoutTheCharacterGap) {
    // Advances 2 mm, gap 1 mm. Joined Arabic letters are 2 mm less a pixel
    // (0.04 mm) apart; the space and the letters beside it keep the gap.
    design.centerCharGapMm = 1;
    const auto& drawn = layout(RichTextDocument::fromPlainText(U"بب بب", points(10)));
    ASSERT_EQ(drawn.size(), 5u);
    std::vector<int> steps;
    for (std::size_t k = 1; k < drawn.size(); ++k)
        steps.push_back(drawn[k].at.x - drawn[k - 1].at.x);
    EXPECT_NEAR(steps[0], 49, 1);  // 1.96 mm
    EXPECT_NEAR(steps[1], 75, 1);  // 3 mm
    EXPECT_NEAR(steps[2], 75, 1);
    EXPECT_NEAR(steps[3], 49, 1);
    // The line is still centred.
    EXPECT_NEAR(drawn.front().at.x + drawn.back().at.x, 1000, 1);
}

TEST_F(CenterLines, AnEmptyLineAddsOnlyItsTinyHeightAndTheLineGaps) {
    // Two 5 mm lines: bottoms at 5 and 10.1 mm of a 10.1 mm block.
    layout(RichTextDocument::fromPlainText(U"A\nB", points(10)));
    EXPECT_EQ(drawnY(), (std::vector<int>{500 - 1, 500 + 126}));

    // With an empty line between them the block is 10.20001 mm and the empty
    // line's bottom lies 0.000005 mm below the centre.
    const auto& drawn = layout(RichTextDocument::fromPlainText(U"A\n\nB", points(10)));
    EXPECT_EQ(drawnY(), (std::vector<int>{500 - 3, 500, 500 + 128}));
    ASSERT_EQ(drawn.size(), 3u);
    const TGlyphRecord& placeholder = drawn[1].glyph;
    EXPECT_EQ(placeholder.fontName, "Arial");
    EXPECT_EQ(placeholder.ch, U' ');
    EXPECT_EQ(placeholder.charset, 1);
    EXPECT_EQ(placeholder.sizeMm, 0.00001);
    EXPECT_EQ(placeholder.color, 0u);
    EXPECT_FALSE(placeholder.bold || placeholder.italic || placeholder.underline ||
                 placeholder.strikeOut);
    EXPECT_EQ(drawn[1].at.x, 500);
}

TEST_F(CenterLines, LineGapsAreScaledInTheBlockHeightButNotWhereTheLinesGo) {
    struct Case {
        int heightPct;
        int y1, y2;
    };
    // Two 5 mm lines 2 mm apart. At 50 %: H = 6, bottoms at 2.5 and 7 mm, so
    // the block's middle lies 0.5 mm (12.5 px) below the centre; at 150 %:
    // H = 18, bottoms at 7.5 and 17 mm, the middle 0.5 mm above it.
    const Case cases[] = {
        {100, 500 - 25, 500 + 150},  // H 12: bottoms at 5 and 12 mm
        {50, 500 - 12, 500 + 100},   // -0.5 mm = -12.5 px
        {150, 500 - 38, 500 + 200},  // -1.5 mm = -37.5 px
    };
    design.centerLineGapMm = 2;
    for (const Case& c : cases) {
        design.centerCharHeightPct = c.heightPct;
        layout(RichTextDocument::fromPlainText(U"A\nB", points(10)));
        EXPECT_EQ(drawnY(), (std::vector<int>{c.y1, c.y2})) << c.heightPct;
    }
}

TEST_F(CenterLines, LinesOfDifferentSizesStandOnTheirOwnBottoms) {
    // Line 1 is as high as its largest glyph: 20 pt = 10 mm; line 2 5 mm.
    RichTextDocument text = RichTextDocument::fromPlainText(U"ab\nc", points(10));
    FormatChange larger;
    larger.sizePt = 20;
    text.setFormat(1, 1, larger);
    layout(text);
    // H = 15.1: bottoms at 10 and 15.1 mm, i.e. 2.45 and 7.55 mm below the centre.
    EXPECT_EQ(drawnY(), (std::vector<int>{500 + 61, 500 + 61, 500 + 189}));
}

TEST_F(CenterLines, AStarTakesTheStarKindOfTheEdgeRowOfItsLineNumber) {
    CharFormat f = points(12);
    f.fontName = "Courier New";
    f.charset = 204;
    f.bold = true;
    f.color = rgb(200, 0, 0);
    design.rows[1].starKind = 5;  // "Arial" 0x95
    design.rows[2].starKind = 2;  // "Wingdings" 0xAB
    const auto& drawn = layout(RichTextDocument::fromPlainText(U"a*\n*", f));
    ASSERT_EQ(drawn.size(), 3u);
    ASSERT_EQ(glyphs.measured.size(), 3u);

    EXPECT_EQ(drawn[0].glyph.fontName, "Courier New");
    EXPECT_EQ(drawn[0].glyph.charset, 204);
    struct Expected {
        std::size_t index;
        const char* font;
        char32_t ch;
    };
    for (const Expected& e : {Expected{1, "Arial", U'•'}, Expected{2, "Wingdings", U'«'}}) {
        for (const TGlyphRecord& g : {glyphs.measured[e.index].glyph, drawn[e.index].glyph}) {
            EXPECT_EQ(g.fontName, e.font) << e.index;
            EXPECT_EQ(g.ch, e.ch) << e.index;
            EXPECT_EQ(g.charset, 1) << e.index;
            // The star keeps the size, style and colour of its '*'.
            EXPECT_TRUE(g.bold);
            EXPECT_DOUBLE_EQ(g.sizeMm, 6);
            EXPECT_EQ(g.color, rgb(200, 0, 0));
        }
    }
}

TEST_F(CenterLines, LinesPastTheFiftiethTakeRowFiftysStarAndOddKindsTheFirst) {
    std::u32string text;
    for (int i = 1; i <= 52; ++i)
        text += U"*\n";
    design.rows[49].starKind = 3;   // "Arial" '*'
    design.rows[50].starKind = 17;  // "Webdings" 0x3D
    design.rows[3].starKind = 0;    // not a kind: drawn as kind 1
    design.rows[4].starKind = 18;
    const auto& drawn = layout(RichTextDocument::fromPlainText(text));
    ASSERT_EQ(drawn.size(), 52u);  // the last line break starts no line 53
    const std::pair<std::size_t, const char*> fonts[] = {
        {48, "Arial"}, {49, "Webdings"}, {50, "Webdings"}, {51, "Webdings"},
        {2, "Symbol"}, {3, "Symbol"},    {0, "Symbol"},
    };
    for (auto [index, font] : fonts)
        EXPECT_EQ(drawn[index].glyph.fontName, font) << "line " << index + 1;
    EXPECT_EQ(drawn[51].glyph.ch, U'=');
    EXPECT_EQ(drawn[2].glyph.ch, U'*');
}

TEST_F(CenterLines, GlyphRecordsCarryEachCharactersFormat) {
    CharFormat f = points(20);
    f.fontName = std::string(45, 'F');  // cut to 40
    f.charset = 161;
    f.italic = true;
    f.underline = true;
    f.strikeOut = true;
    f.color = rgb(1, 2, 3);
    design.centerMmPerPt = 0.3;
    const auto lines = centerGlyphLines(RichTextDocument::fromPlainText(U"Я", f), design);
    ASSERT_EQ(lines.size(), 1u);
    ASSERT_EQ(lines[0].size(), 1u);
    const TGlyphRecord& g = lines[0][0];
    EXPECT_EQ(g.fontName, std::string(40, 'F'));
    EXPECT_EQ(g.ch, U'Я');
    EXPECT_EQ(g.charset, 161);
    EXPECT_TRUE(g.italic && g.underline && g.strikeOut);
    EXPECT_FALSE(g.bold);
    EXPECT_EQ(g.color, rgb(1, 2, 3));
    EXPECT_DOUBLE_EQ(g.sizeMm, 6);
}

TEST_F(CenterLines, LineCountOfTheDocument) {
    struct Case {
        const char* text;
        std::size_t lines;
    };
    const Case cases[] = {
        {"", 1}, {"\n", 1}, {"\n\n", 2}, {"AB", 1}, {"AB\n", 1}, {"AB\nC", 2}, {"AB\n\nC\n", 3},
    };
    for (const Case& c : cases) {
        const auto lines = centerGlyphLines(RichTextDocument::fromPlainText(c.text), design);
        EXPECT_EQ(lines.size(), c.lines) << '"' << c.text << '"';
        for (const auto& line : lines)
            EXPECT_FALSE(line.empty()) << '"' << c.text << '"';
    }
}

// The real glyph layer.

TEST_F(CenterLines, AGlyphIsDrawnCentredAboveItsBottom) {
    putcenlines(ctx, RichTextDocument::fromPlainText(U"Н", points(15)), target);
    const auto ink = inkBox(target, kWhite);
    ASSERT_FALSE(ink.empty());
    // The cell is 188 px high, its bottom at y = 594; the letter stands on the
    // baseline inside it.
    EXPECT_NEAR((ink.left + ink.right) / 2.0, 500, 3);
    EXPECT_LE(ink.bottom, 594);
    EXPECT_GT(ink.bottom, 594 - 188 / 3);
    EXPECT_GE(ink.top, 594 - 188);
    EXPECT_EQ(center_test::countColor(target, kBlack), ink.pixels);
}

TEST_F(CenterLines, AnEmptyDocumentDrawsNothingVisible) {
    for (const char* text : {"", "\n", "\n\n\n"}) {
        putcenlines(ctx, RichTextDocument::fromPlainText(text), target);
        EXPECT_TRUE(inkBox(target, kWhite).empty()) << '"' << text << '"';
    }
}

// The real glyph layer, with or without leaving out what cannot reach the
// target; counts what it draws and passes.
struct PainterOps : CenterGlyphOps {
    PainterOps(const TSealDesign& design, TRenderState& render, bool leavesOut)
        : painter(design, render), leavesOut(leavesOut) {}
    double getcharl(const TGlyphRecord& g, int sidePx, int widthPct, int heightPct) override {
        return painter.getcharl(g, sidePx, widthPct, heightPct);
    }
    void putchar(const TGlyphRecord& g, const GlyphPainter::Placement& at,
                 DrawingSurface& target) override {
        ++drawn;
        painter.putchar(g, at, target);
    }
    double inkReachPx(const TGlyphRecord& g, const GlyphPainter::Placement& at) override {
        return leavesOut ? painter.inkReachPx(g, at) : CenterGlyphOps::inkReachPx(g, at);
    }
    void pass(const TGlyphRecord& g) override {
        ++passed;
        painter.pass(g);
    }
    GlyphPainter painter;
    bool leavesOut;
    int drawn = 0, passed = 0;
};

// A document of `lines` lines of up to `perLine` characters in many fonts,
// sizes, styles and charsets (one name in two charsets, so a calibration
// left to a passed line matters), Latin, Cyrillic, Arabic and Devanagari.
RichTextDocument mixedDocument(int lines, int perLine, unsigned seed) {
    const char* fonts[] = {"Arial",  "Times New Roman", "DejaVu Serif", "Missing Font",
                           "Symbol", "Liberation Mono", "Courier New"};
    const char32_t chars[] = {U'a', U'W', U'0', U'g', U'Ж', U'ب', U'ن', U'क', U'्', U'_'};
    const int sizes[] = {8, 15, 30, 60, 120};
    const std::uint8_t charsets[] = {1, 204, 178, 2};
    RichTextDocument doc;
    auto next = [&seed](int n) {
        seed = seed * 1103515245u + 12345u;
        return static_cast<int>((seed >> 16) % static_cast<unsigned>(n));
    };
    for (int line = 0; line < lines; ++line) {
        const int count = next(perLine + 1);
        for (int k = 0; k < count; ++k) {
            CharFormat f;
            f.fontName = fonts[next(7)];
            f.sizePt = sizes[next(5)];
            f.charset = charsets[next(4)];
            const int style = next(6);
            f.bold = style == 1 || style == 5;
            f.italic = style == 2 || style == 5;
            f.underline = style == 3;
            f.strikeOut = style == 4;
            const char32_t ch = chars[next(10)];
            doc.append(std::u32string_view(&ch, 1), f);
        }
        doc.append(U"\n", CharFormat{});
    }
    return doc;
}

// Lines above and below the target, and the parts of lines beyond its sides,
// are left out without changing a pixel of what is drawn.
TEST_F(CenterLines, WhatCannotReachTheTargetIsLeftOutWithoutChangingAPixel) {
    struct Case {
        const char* name;
        RichTextDocument text;
        double mmPerPt;
        int widthPct, heightPct;
    };
    const Case cases[] = {
        {"sixty mixed lines", mixedDocument(60, 30, 7), 0.5, 100, 100},
        {"small and wide", mixedDocument(120, 60, 11), 0.15, 300, 100},
        {"tall", mixedDocument(30, 12, 5), 0.3, 60, 400},
        {"one long line", mixedDocument(1, 600, 3), 0.5, 100, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        design.centerMmPerPt = c.mmPerPt;
        design.centerCharWidthPct = c.widthPct;
        design.centerCharHeightPct = c.heightPct;
        Bitmap every(1000, 1000, PixelFormat::Rgb16, kWhite);
        render.measuredFontName = "noname";
        PainterOps all(design, render, false);
        putcenlines(ctx, c.text, every, all);
        Bitmap some(1000, 1000, PixelFormat::Rgb16, kWhite);
        render.measuredFontName = "noname";
        PainterOps fewer(design, render, true);
        putcenlines(ctx, c.text, some, fewer);

        EXPECT_EQ(all.passed, 0);
        EXPECT_GT(fewer.passed, 0);
        EXPECT_LT(fewer.drawn, all.drawn);
        EXPECT_GT(fewer.drawn, 0);
        int differ = 0;
        for (int y = 0; y < 1000; ++y)
            for (int x = 0; x < 1000; ++x)
                differ += some.pixel(x, y) != every.pixel(x, y) ? 1 : 0;
        EXPECT_EQ(differ, 0);
        EXPECT_GT(center_test::countColor(every, kBlack), 0);
    }
}

}  // namespace
}  // namespace velund
