// The units a line becomes: simple lines untouched, right-to-left and complex
// text as HarfBuzz shapes it, in the order the bidirectional algorithm sees
// it, with joined neighbours marked.
#include "edgetext/glyph_units.h"

#include <gtest/gtest.h>
#include <hb.h>

#include <string>
#include <vector>

#include "edgetext/row_glyphs.h"
#include "platform/text/charset.h"
#include "platform/type/font_matcher.h"

namespace velund {
namespace {

std::vector<RichChar> chars(std::u32string_view text, const CharFormat& f = {}) {
    std::vector<RichChar> out;
    for (char32_t ch : text)
        out.push_back({ch, f});
    return out;
}

// The records of a line before shaping: one per character.
std::vector<TGlyphRecord> perCharacter(std::u32string_view text, const CharFormat& f = {}) {
    std::vector<TGlyphRecord> out;
    for (const RichChar& c : chars(text, f))
        out.push_back(edgeGlyph(c, 1, 0.2));
    return out;
}

std::vector<TGlyphRecord> units(std::u32string_view text, const CharFormat& f = {}) {
    return lineUnits(chars(text, f), 1, 0.2, FontEngine::instance());
}

// The first characters of the units, left to right.
std::u32string seen(const std::vector<TGlyphRecord>& units) {
    std::u32string out;
    for (const TGlyphRecord& g : units)
        out += g.ch;
    return out;
}

std::vector<bool> joined(const std::vector<TGlyphRecord>& units) {
    std::vector<bool> out;
    for (const TGlyphRecord& g : units)
        out.push_back(g.joinedToPrevious);
    return out;
}

TEST(GlyphUnits, LinesOfSimpleScriptsStayOneCharacterEach) {
    CharFormat times;
    times.fontName = "Times New Roman";
    times.bold = true;
    CharFormat symbol;
    symbol.fontName = "Wingdings";
    for (std::u32string text :
         {U"ОБЩЕСТВО С ОГРАНИЧЕННОЙ ОТВЕТСТВЕННОСТЬЮ «ВЕЛУНД»", U"* МОСКВА *",
          U"ҚАЗАҚСТАН РЕСПУБЛИКАСЫ – РЕСПУБЛИКА КАЗАХСТАН", U"Żółć gęślą jaźń — Tiếng Việt",
          U"Ελληνικά ÆØÅ ß (1) [2] {3}", U"Հայաստան საქართველო 中文 한국어", U"", U"    "}) {
        SCOPED_TRACE(utf32ToUtf8(text));
        EXPECT_EQ(units(text), perCharacter(text));
        EXPECT_EQ(units(text, times), perCharacter(text, times));
    }
    // Symbol fonts read bytes: nothing of theirs is shaped or reordered.
    EXPECT_EQ(units(U"abc שלום", symbol), perCharacter(U"abc שלום", symbol));
}

TEST(GlyphUnits, ShapingOffLaysEveryLineOneCharacterAtATime) {
    FontEngine engine;
    engine.setShaping(false);
    const std::u32string text = U"שלום سلام नमस्ते";
    EXPECT_EQ(lineUnits(chars(text), 1, 0.2, engine), perCharacter(text));
}

// --- Against HarfBuzz itself -------------------------------------------------

struct HbCluster {
    std::vector<unsigned> glyphs;
    bool rtl = false;
};

// HarfBuzz shaping the whole line in one face, with the direction and script
// it guesses, clusters left to right.
std::vector<HbCluster> harfBuzz(std::u32string_view line, const std::string& file, int index) {
    hb_blob_t* blob = hb_blob_create_from_file(file.c_str());
    hb_face_t* face = hb_face_create(blob, static_cast<unsigned>(index));
    hb_font_t* font = hb_font_create(face);
    hb_buffer_t* buffer = hb_buffer_create();
    hb_buffer_add_utf32(buffer, reinterpret_cast<const std::uint32_t*>(line.data()),
                        static_cast<int>(line.size()), 0, static_cast<int>(line.size()));
    hb_buffer_guess_segment_properties(buffer);
    hb_shape(font, buffer, nullptr, 0);
    const bool rtl = hb_buffer_get_direction(buffer) == HB_DIRECTION_RTL;
    unsigned count = 0;
    const hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buffer, &count);
    std::vector<HbCluster> out;
    for (unsigned g = 0; g < count; ++g) {
        if (g == 0 || info[g].cluster != info[g - 1].cluster) out.push_back({{}, rtl});
        out.back().glyphs.push_back(info[g].codepoint);
    }
    hb_buffer_destroy(buffer);
    hb_font_destroy(font);
    hb_face_destroy(face);
    hb_blob_destroy(blob);
    return out;
}

struct SampleLine {
    const char* name;
    std::u32string text;
    bool shaped;  // complex or right to left: every unit a cluster
};

void PrintTo(const SampleLine& c, std::ostream* os) {
    *os << c.name;
}

class SampleLines : public ::testing::TestWithParam<SampleLine> {};

TEST_P(SampleLines, UnitsAreHarfBuzzsClustersInItsOrderAndDirection) {
    const SampleLine& c = GetParam();
    const std::vector<TGlyphRecord> got = units(c.text);
    ASSERT_FALSE(got.empty());
    std::string file;
    int index = 0;
    if (c.shaped) {
        ASSERT_TRUE(got.front().cluster);
        file = got.front().cluster->faceFile;
        index = got.front().cluster->faceIndex;
    } else {
        const FaceCandidates arial = findFaces({{std::string("Arial")}}, false, false);
        ASSERT_GT(arial.size(), 0);
        file = arial.file(0);
        index = arial.index(0);
    }
    const std::vector<HbCluster> expected = harfBuzz(c.text, file, index);
    ASSERT_EQ(got.size(), expected.size());
    LogFont arial;
    arial.faceName = "Arial";
    for (std::size_t k = 0; k < got.size(); ++k) {
        SCOPED_TRACE(k);
        std::vector<unsigned> glyphs;
        bool rtl = false;
        if (got[k].cluster) {
            EXPECT_EQ(got[k].cluster->faceFile, file);
            for (const ShapedGlyph& g : got[k].cluster->glyphs)
                glyphs.push_back(g.index);
            rtl = got[k].cluster->rightToLeft;
        } else {
            glyphs.push_back(FontEngine::instance().glyphSource(arial, got[k].ch).glyphIndex);
        }
        EXPECT_EQ(glyphs, expected[k].glyphs);
        EXPECT_EQ(rtl, expected[k].rtl);
        for (unsigned g : glyphs)
            EXPECT_NE(g, 0u);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Seals, SampleLines,
    ::testing::Values(SampleLine{"arabic_upper", U"العربية للتجارة", true},
                      SampleLine{"hebrew_lower", U"שלום עולם", true},
                      SampleLine{"hindi_centre", U"नमस्ते भारत", true},
                      SampleLine{"kazakh_russian_row", U"ҚАЗАҚ ТІЛІ – РУССКИЙ ЯЗЫК", false}),
    [](const ::testing::TestParamInfo<SampleLine>& info) { return info.param.name; });

// --- Order and joining -------------------------------------------------------

struct OrderCase {
    const char* name;
    std::u32string text;
    std::u32string seen;  // first characters of the units, left to right
    std::vector<bool> joined;
};

void PrintTo(const OrderCase& c, std::ostream* os) {
    *os << c.name;
}

class UnitOrder : public ::testing::TestWithParam<OrderCase> {};

TEST_P(UnitOrder, FollowsTheBidirectionalAlgorithmAndMarksJoins) {
    const std::vector<TGlyphRecord> got = units(GetParam().text);
    EXPECT_EQ(seen(got), GetParam().seen);
    EXPECT_EQ(joined(got), GetParam().joined);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, UnitOrder,
    ::testing::Values(OrderCase{"muhammad", U"محمد", U"دمحم", {false, true, true, true}},
                      // Alef joins only to the right; lam and alef are one ligature.
                      OrderCase{"salam", U"سلام", U"ملس", {false, false, true}},
                      OrderCase{"hebrew_with_number",
                                U"חברה 2024",
                                U"2024 הרבח",
                                {false, false, false, false, false, false, false, false, false}},
                      OrderCase{"cyrillic_then_hebrew",
                                U"ООО שלום",
                                U"ООО םולש",
                                {false, false, false, false, false, false, false, false}},
                      // Stars stand alone and take the direction around them.
                      OrderCase{"stars_around_hebrew",
                                U"* שלום *",
                                U"* םולש *",
                                {false, false, false, false, false, false, false, false}},
                      // The syllables of a word touch along the headline; words do not.
                      OrderCase{"devanagari",
                                U"नमस्ते भारत",
                                U"नमसत भरत",
                                {false, true, true, true, false, false, true, true}},
                      // Controls steer the order and are dropped.
                      OrderCase{
                          "embedding", U"\u202Bשלום\u202C", U"םולש", {false, false, false, false}},
                      // Letters with combining marks are one unit each.
                      OrderCase{"combining_marks",
                                U"Pr\u030Ci\u0301lis\u030C",
                                U"Prilis",
                                {false, false, false, false, false, false}}),
    [](const ::testing::TestParamInfo<OrderCase>& info) { return info.param.name; });

TEST(GlyphUnits, UnmarkedLettersBesideMarkedOnesStayAsTheyWere) {
    const std::u32string text = U"Pr\u030Cil";
    const std::vector<TGlyphRecord> got = units(text);
    const std::vector<TGlyphRecord> plain = perCharacter(U"Pril");
    ASSERT_EQ(got.size(), 4u);
    EXPECT_EQ(got[0], plain[0]);
    EXPECT_TRUE(got[1].cluster);
    EXPECT_EQ(got[2], plain[2]);
    EXPECT_EQ(got[3], plain[3]);
}

TEST(GlyphUnits, AttributesApplyToTheClustersTheyCover) {
    // A colour change inside an Arabic word keeps it one shaped item; each
    // cluster takes the attributes of its first character.
    CharFormat red, blue;
    red.color = 0x0000FF;
    blue.color = 0xFF0000;
    blue.sizePt = 20;
    std::vector<RichChar> line = chars(U"محمد", red);
    line[2].format = blue;
    const std::vector<TGlyphRecord> got = lineUnits(line, 1, 0.2, FontEngine::instance());
    ASSERT_EQ(got.size(), 4u);  // visual: د م ح م
    EXPECT_EQ(joined(got), (std::vector<bool>{false, true, true, true}));
    EXPECT_EQ(got[1].color, 0xFF0000u);
    EXPECT_DOUBLE_EQ(got[1].sizeMm, 4.0);
    EXPECT_EQ(got[0].color, 0x0000FFu);
    EXPECT_EQ(got[3].color, 0x0000FFu);

    // Another font starts another item, shaped on its own.
    CharFormat times;
    times.fontName = "Times New Roman";
    line[2].format = times;
    const std::vector<TGlyphRecord> split = lineUnits(line, 1, 0.2, FontEngine::instance());
    ASSERT_EQ(split.size(), 4u);
    EXPECT_EQ(split[1].fontName, "Times New Roman");
    EXPECT_TRUE(split[1].cluster);
}

TEST(GlyphUnits, CharactersAreTakenAsTheirCharsetDrawsThem) {
    // Windows-1251 bytes read in the Hebrew code page are Hebrew letters:
    // they are drawn, and so ordered, right to left.
    CharFormat hebrew;
    hebrew.charset = 177;
    const std::vector<TGlyphRecord> got = units(U"абв", hebrew);
    EXPECT_EQ(seen(got), U"вба");
    for (const TGlyphRecord& g : got)
        EXPECT_TRUE(g.cluster && g.cluster->rightToLeft);
}

TEST(GlyphUnits, AnyLineGivesUnits) {
    std::u32string hostile = {U'\u0301', 0xD800,    U'ب',      0xDFFF, 0x110000, 0xFFFFFFFF,
                              0,         U'\u200D', U'\u202E', U'*',   U'\u0651'};
    for (int i = 0; i < 998; ++i)
        hostile += U'\u0300';  // one letter with a thousand marks
    for (int i = 0; i < 5000; ++i)
        hostile += i % 4 == 0 ? U'ש' : i % 4 == 1 ? U'ع' : i % 4 == 2 ? U'\u2067' : U'क';
    const std::vector<TGlyphRecord> got = units(hostile);
    ASSERT_FALSE(got.empty());
    EXPECT_LE(got.size(), hostile.size());
}

}  // namespace
}  // namespace velund
