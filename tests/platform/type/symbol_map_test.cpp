#include "platform/type/symbol_map.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include <fontconfig/fontconfig.h>

#include <fstream>

#include "glyph_test_support.h"
#include "platform/system/temp_folder.h"
#include "platform/text/charset.h"
#include "platform/type/font_engine.h"
#include "symbol_test_font.h"

namespace velund {
namespace {

TEST(SymbolMap, NamesOfThePiFonts) {
    EXPECT_EQ(symbolFontOf("Symbol"), SymbolFont::Symbol);
    EXPECT_EQ(symbolFontOf("wingdings"), SymbolFont::Wingdings);
    EXPECT_EQ(symbolFontOf("  WEBDINGS "), SymbolFont::Webdings);
    EXPECT_EQ(symbolFontOf("Wingdings 2"), SymbolFont::None);
    EXPECT_EQ(symbolFontOf("Symbola"), SymbolFont::None);
    EXPECT_EQ(symbolFontOf(""), SymbolFont::None);
}

TEST(SymbolMap, BytesOfThePublishedEncodings) {
    struct Case {
        SymbolFont font;
        std::uint8_t byte;
        char32_t expected;
    };
    const Case cases[] = {
        {SymbolFont::Symbol, 0x20, U' '},      {SymbolFont::Symbol, 0x41, U'Α'},
        {SymbolFont::Symbol, 0x43, U'Χ'},      {SymbolFont::Symbol, 0x57, U'Ω'},
        {SymbolFont::Symbol, 0x61, U'α'},      {SymbolFont::Symbol, 0x6A, U'ϕ'},
        {SymbolFont::Symbol, 0x2D, U'−'},      {SymbolFont::Symbol, 0xA5, U'∞'},
        {SymbolFont::Symbol, 0xB7, U'•'},      {SymbolFont::Symbol, 0xD6, U'√'},
        {SymbolFont::Symbol, 0xE5, U'∑'},      {SymbolFont::Symbol, 0xF2, U'∫'},
        {SymbolFont::Wingdings, 0x4A, U'☺'},   {SymbolFont::Wingdings, 0x6C, U'●'},
        {SymbolFont::Wingdings, 0x6E, U'■'},   {SymbolFont::Wingdings, 0x76, U'❖'},
        {SymbolFont::Wingdings, 0x81, U'①'},   {SymbolFont::Wingdings, 0x9F, U'•'},
        {SymbolFont::Wingdings, 0xA7, U'▪'},   {SymbolFont::Wingdings, 0xB7, U'🕐'},
        {SymbolFont::Wingdings, 0xD8, U'⮚'}, {SymbolFont::Wingdings, 0xE8, U'🡺'},
        {SymbolFont::Wingdings, 0xF0, U'⇨'},   {SymbolFont::Wingdings, 0xFC, U'✔'},
        {SymbolFont::Webdings, 0x3D, U'⏺'},  {SymbolFont::Webdings, 0x61, U'✔'},
        {SymbolFont::Webdings, 0x6E, U'⬤'},    {SymbolFont::Webdings, 0xFF, U'🕊'},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(symbolToUnicode(c.font, c.byte), c.expected)
            << static_cast<int>(c.font) << " byte " << std::hex << int(c.byte);
    }
    EXPECT_FALSE(symbolToUnicode(SymbolFont::Symbol, 0x7F));
    EXPECT_FALSE(symbolToUnicode(SymbolFont::Symbol, 0x90));
    EXPECT_FALSE(symbolToUnicode(SymbolFont::Wingdings, 0x1F));
    EXPECT_FALSE(symbolToUnicode(SymbolFont::None, 0x41));
}

// The seal's star kinds: a '*' typed in a text line is drawn as this code in
// this font, charset 1.
struct Star {
    const char* font;
    std::uint8_t code;
    char32_t drawn;  // the character the engine must draw for it
};
constexpr Star kStars[] = {
    {"Symbol", 0x2A, U'∗'},          {"Wingdings", 0xAB, U'★'},  {"Arial", 0x2A, U'*'},
    {"Times New Roman", 0x2A, U'*'}, {"Arial", 0x95, U'•'},      {"Webdings", 0x6E, U'⬤'},
    {"wingdings", 0x4E, U'☠'},       {"wingdings", 0x59, U'✡'},  {"wingdings", 0xA9, U'🟂'},
    {"wingdings", 0xAA, U'✦'},       {"wingdings", 0xAC, U'✶'},  {"wingdings", 0xAD, U'✴'},
    {"wingdings", 0xAE, U'✹'},       {"wingdings", 0xB2, U'⟡'},  {"wingdings", 0xB5, U'✪'},
    {"wingdings", 0xB6, U'✰'},       {"Webdings", 0x3D, U'⏺'},
};

// The code as a character of the design's text: the system code page's
// character for that byte.
char32_t typed(std::uint8_t code) {
    return systemCharOf(code).value_or(code);
}

TEST(StarTable, EveryStarMapsToItsShape) {
    FontEngine engine;
    for (const Star& s : kStars) {
        const LogFont font{.faceName = s.font, .height = 60};
        EXPECT_EQ(engine.drawnCodePoint(font, typed(s.code)), s.drawn)
            << s.font << " " << std::hex << int(s.code);
        // A pi font reads its private-use symbol code as the same byte.
        if (symbolFontOf(s.font) != SymbolFont::None) {
            EXPECT_EQ(engine.drawnCodePoint(font, 0xF000 + s.code), s.drawn) << s.font;
        }
        const GlyphSource source = engine.glyphSource(font, typed(s.code));
        EXPECT_NE(source.glyphIndex, 0u)
            << s.font << " " << std::hex << int(s.code) << " in " << source.family;
    }
}

// Draws the 17 stars in cells, checks each cell got ink, and, where
// VELUND_STAR_TABLE names a file, writes the picture (a PPM) with each star's
// kind, font and code under it.
TEST(StarTable, EveryStarDrawsInk) {
    FontEngine engine;
    constexpr int kCell = 96, kCellWidth = 128, kLabel = 30, kColumns = 6;
    constexpr Color kPaper = 0xFDFDFD;
    const int rows = (static_cast<int>(std::size(kStars)) + kColumns - 1) / kColumns;
    Bitmap picture(kCellWidth * kColumns, (kCell + kLabel) * rows, PixelFormat::Rgb32, kPaper);
    for (std::size_t i = 0; i < std::size(kStars); ++i) {
        const Star& s = kStars[i];
        const LogFont font{.faceName = s.font, .height = 64};
        const std::u32string text(1, typed(s.code));
        Bitmap cell(kCellWidth, kCell, PixelFormat::Rgb32, kPaper);
        const int w = engine.measure(font, text).width;
        engine.draw(cell, font, (kCellWidth - w) / 2, 16, text, kBlack);
        EXPECT_GT(test::inkBox(cell, kPaper).pixels, 10)
            << s.font << " " << std::hex << int(s.code);

        const int cx = static_cast<int>(i % kColumns) * kCellWidth;
        const int cy = static_cast<int>(i / kColumns) * (kCell + kLabel);
        for (int y = 0; y < kCell; ++y) {
            for (int x = 0; x < kCell; ++x)
                picture.setPixel(cx + x, cy + y, cell.pixel(x, y));
        }
        char label[48];
        std::snprintf(label, sizeof label, "%zu: %s %02X", i + 1, s.font, s.code);
        const LogFont small{.faceName = "Arial", .height = 13};
        const std::u32string caption = utf8ToUtf32(label);
        const int lw = engine.measure(small, caption).width;
        engine.draw(picture, small, cx + (kCellWidth - lw) / 2, cy + kCell, caption, 0x606060);
    }
    if (const char* path = std::getenv("VELUND_STAR_TABLE")) {
        EXPECT_TRUE(test::writePpm(picture, path));
    }
}

// A real symbol face (only a Microsoft Symbol map) takes bytes through that
// map as U+F000 + byte, and stands in for no other name.
TEST(SymbolFace, BytesGoThroughTheFacesOwnSymbolMap) {
    // The folder lives as long as the program: fontconfig keeps the font
    // registered after the test.
    static const TempFolder folder;
    const std::string path = folder.file("velund-test-symbol.ttf").string();
    {
        const std::vector<std::uint8_t> bytes = test::symbolTestFont();
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
        ASSERT_TRUE(out.good());
    }
    ASSERT_EQ(FcConfigAppFontAddFile(nullptr, reinterpret_cast<const FcChar8*>(path.c_str())),
              FcTrue);

    FontEngine engine;
    const LogFont font{.faceName = "velund test symbol", .height = 50};
    EXPECT_EQ(engine.metrics(font).family, test::kTestSymbolFamily);
    EXPECT_EQ(engine.drawnCodePoint(font, U'A'), 0xF041u);
    EXPECT_EQ(engine.drawnCodePoint(font, 0xF042), 0xF042u);
    EXPECT_EQ(engine.glyphSource(font, U'A').glyphIndex, 1u);
    EXPECT_EQ(engine.glyphSource(font, U'B').glyphIndex, 2u);
    EXPECT_EQ(engine.glyphSource(font, U'C').glyphIndex, 0u);  // the face has no such byte
    // Cell of 1000 units (hhea 800 + 200): em 50, advance 700 units.
    EXPECT_EQ(engine.measure(font, U"AB"), (TextExtent{70, 50}));

    Bitmap square(60, 60, PixelFormat::Rgb32, kWhite), bar(60, 60, PixelFormat::Rgb32, kWhite);
    engine.draw(square, font, 0, 0, U"A", kBlack);
    engine.draw(bar, font, 0, 0, U"B", kBlack);
    const test::InkBox s = test::inkBox(square, kWhite), b = test::inkBox(bar, kWhite);
    EXPECT_NEAR(s.width(), 25, 1);  // 500 units
    EXPECT_NEAR(s.height(), 25, 1);
    EXPECT_EQ(s.bottom + 1, 40);  // on the baseline, 800 units down
    EXPECT_NEAR(b.width(), 3, 1);
    EXPECT_NEAR(b.height(), 35, 1);

    // A face fontconfig offers for another name is not taken as a symbol face.
    const LogFont other{.faceName = "NoSuchFontXYZ", .height = 50};
    EXPECT_NE(engine.metrics(other).family, test::kTestSymbolFamily);
    EXPECT_EQ(engine.drawnCodePoint(other, U'A'), U'A');
}

}  // namespace
}  // namespace velund
