#include "edgetext/row_glyphs.h"

#include <gtest/gtest.h>

#include "edgetext/stars.h"
#include "platform/text/charset.h"

namespace velund {
namespace {

TEST(StarTable, KindsFontsAndCodes) {
    struct Case {
        int kind;
        const char* font;
        std::uint8_t code;
        char32_t ch;  // the code read as Windows-1251
    };
    for (const Case& k : {Case{1, "Symbol", 0x2A, U'*'}, Case{2, "Wingdings", 0xAB, U'«'},
                          Case{3, "Arial", 0x2A, U'*'}, Case{4, "Times New Roman", 0x2A, U'*'},
                          Case{5, "Arial", 0x95, U'•'}, Case{6, "Webdings", 0x6E, U'n'},
                          Case{7, "wingdings", 0x4E, U'N'}, Case{11, "wingdings", 0xAC, U'¬'},
                          Case{15, "wingdings", 0xB5, U'µ'}, Case{17, "Webdings", 0x3D, U'='}}) {
        SCOPED_TRACE(k.kind);
        EXPECT_STREQ(starOf(k.kind).fontName, k.font);
        EXPECT_EQ(starOf(k.kind).code, k.code);
        EXPECT_EQ(starCharacter(k.kind), k.ch);
        EXPECT_EQ(systemByteOf(starCharacter(k.kind)), k.code);
    }
    // Every code survives the round trip through the system code page.
    for (int kind = 1; kind <= kStarKindCount; ++kind)
        EXPECT_EQ(systemByteOf(starCharacter(kind)), starOf(kind).code) << kind;
    // Kinds a damaged file could bring are drawn as kind 1.
    for (int kind : {0, 18, 255, -3})
        EXPECT_STREQ(starOf(kind).fontName, "Symbol") << kind;
}

RichChar richChar(char32_t ch, const CharFormat& f) {
    return {ch, f};
}

TEST(EdgeGlyph, TakesTheCharacterFormat) {
    CharFormat f;
    f.fontName = std::string(45, 'F');
    f.sizePt = 15;
    f.bold = true;
    f.underline = true;
    f.charset = 204;
    f.color = 0x00FF00;
    const TGlyphRecord g = edgeGlyph(richChar(U'Ж', f), 1, 0.2);
    EXPECT_EQ(g.fontName, std::string(40, 'F'));
    EXPECT_EQ(g.ch, U'Ж');
    EXPECT_EQ(g.charset, 204);
    EXPECT_TRUE(g.bold);
    EXPECT_FALSE(g.italic);
    EXPECT_TRUE(g.underline);
    EXPECT_FALSE(g.strikeOut);
    EXPECT_EQ(g.color, 0x00FF00u);
    EXPECT_DOUBLE_EQ(g.sizeMm, 3.0);
}

TEST(EdgeGlyph, StarBecomesTheRowsStarWithTheFormatOfTheAsterisk) {
    CharFormat f;
    f.fontName = "Times New Roman";
    f.sizePt = 20;
    f.italic = true;
    f.charset = 204;
    f.color = 0x0000FF;
    const TGlyphRecord g = edgeGlyph(richChar(U'*', f), 2, 0.25);
    EXPECT_EQ(g.fontName, "Wingdings");
    EXPECT_EQ(g.ch, U'«');  // byte 0xAB
    EXPECT_EQ(g.charset, 1);
    EXPECT_TRUE(g.italic);
    EXPECT_EQ(g.color, 0x0000FFu);
    EXPECT_DOUBLE_EQ(g.sizeMm, 5.0);
}

TEST(EdgeGlyph, PlaceholderIsAnAlmostSizelessArialSpace) {
    const TGlyphRecord g = placeholderGlyph();
    EXPECT_EQ(g.fontName, "Arial");
    EXPECT_EQ(g.ch, U' ');
    EXPECT_EQ(g.charset, 1);
    EXPECT_EQ(g.color, 0u);
    EXPECT_DOUBLE_EQ(g.sizeMm, 0.00001);
    EXPECT_FALSE(g.bold || g.italic || g.underline || g.strikeOut);
}

TEST(RowLines, RowsOfTheDocuments) {
    struct Case {
        const char* upper;
        const char* lower;
        std::size_t upperLines;
        int rows;
    };
    for (const Case& k :
         {Case{"", "", 0, 1}, Case{"А", "", 1, 1}, Case{"А\nБ", "", 2, 2},
          Case{"А\nБ\n", "", 2, 2},  // a break at the very end starts no row
          Case{"А\n\nБ", "", 3, 3},  // an empty line between is a row
          Case{"А\nБ\nВ", "Г", 3, 3}, Case{"\n", "Г", 1, 1}, Case{"", "А\nБ\n\n", 0, 3}}) {
        SCOPED_TRACE(std::string(k.upper) + "|" + k.lower);
        TSealTexts t;
        t.upperRows = RichTextDocument::fromPlainText(std::string(k.upper));
        t.lowerRows = RichTextDocument::fromPlainText(std::string(k.lower));
        EXPECT_EQ(documentRowLines(t.upperRows), k.upperLines);
        EXPECT_EQ(edgeRowCount(t), k.rows);
    }
}

TEST(RowLines, AtMostFiftyRowsAndNineHundredNinetyNineGlyphs) {
    std::string many;
    for (int i = 0; i < 70; ++i)
        many += "Л\n";
    TSealTexts t;
    t.upperRows = RichTextDocument::fromPlainText(many);
    EXPECT_EQ(edgeRowCount(t), 50);

    std::u32string longLine(1500, U'Ж');
    longLine[998] = U'*';
    const RichTextDocument doc = RichTextDocument::fromPlainText(longLine);
    const std::vector<TGlyphRecord> glyphs = lineGlyphs(doc, 0, 1, 0.2);
    ASSERT_EQ(glyphs.size(), 999u);
    EXPECT_EQ(glyphs[997].ch, U'Ж');
    EXPECT_EQ(glyphs[998].fontName, "Symbol");
    // Lines the document does not have are empty.
    EXPECT_TRUE(lineGlyphs(doc, 1, 1, 0.2).empty());
    EXPECT_TRUE(lineGlyphs(doc, 1000000, 1, 0.2).empty());
}

}  // namespace
}  // namespace velund
