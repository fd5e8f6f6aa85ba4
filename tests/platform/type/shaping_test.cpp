// Shaped clusters: what HarfBuzz makes of a run in the engine's faces, and how
// the engine measures, draws and outlines a cluster like one character.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include <ft2build.h>
#include FT_FREETYPE_H

#include "glyph_test_support.h"
#include "platform/pixels/path_scan.h"
#include "platform/type/font_engine.h"
#include "tests/support/ink_box.h"

namespace velund {
namespace {

using test::engine;
using test::kInk;
using test::kPaper;

// Only the face name and height are set; every other field keeps its default, so tests that need
// escapement, width, underline or charset change them on the returned copy.
LogFont font(const char* name, int height = 0) {
    return LogFont{.faceName = name, .height = height};
}

// Shapes the whole text as one run and returns its cluster only when the engine makes exactly one;
// zero or several clusters give an empty GlyphCluster, which callers catch through its glyph count
// or its empty glyphs.
GlyphCluster clusterOf(const LogFont& f, std::u32string_view text, bool rtl) {
    const std::vector<ShapedCluster> c = engine().shape(f, text, 0, text.size(), rtl, false);
    return c.size() == 1 ? c.front().cluster : GlyphCluster{};
}

// --- Clusters ----------------------------------------------------------------

struct RunCase {
    // Used as the instance's test name and as its printed form in failures.
    const char* name;
    std::u32string text;
    bool rtl;
    // Expected half-open [begin, end) character ranges, in logical order even for right-to-left
    // runs; e.g. {1, 3} in the Arabic case is lam and alef sharing one cluster.
    std::vector<std::pair<std::size_t, std::size_t>> clusters;
};

// Lets gtest print a case by its name instead of dumping the bytes of its u32string.
void PrintTo(const RunCase& c, std::ostream* os) {
    *os << c.name;
}

class ShapedRuns : public ::testing::TestWithParam<RunCase> {};

TEST_P(ShapedRuns, ClustersCoverTheRunInLogicalOrder) {
    const RunCase& c = GetParam();
    // Each case must give the same cluster split in both faces, so a face's own ligatures or font
    // fallback may not move a cluster boundary.
    for (const char* name : {"Arial", "Times New Roman"}) {
        SCOPED_TRACE(name);
        const std::vector<ShapedCluster> shaped =
            engine().shape(font(name), c.text, 0, c.text.size(), c.rtl, false);
        std::vector<std::pair<std::size_t, std::size_t>> ranges;
        for (const ShapedCluster& s : shaped) {
            ranges.emplace_back(s.begin, s.end);
            EXPECT_EQ(s.cluster.rightToLeft, c.rtl);
            EXPECT_FALSE(s.cluster.faceFile.empty());
            ASSERT_FALSE(s.cluster.glyphs.empty());
            // Every character has a glyph in some installed face.
            for (const ShapedGlyph& g : s.cluster.glyphs)
                EXPECT_NE(g.index, 0u) << "cluster at " << s.begin;
        }
        // Comparing the vectors checks the number of clusters, their ranges and their order all at
        // once.
        EXPECT_EQ(ranges, c.clusters);
    }
}

// The lambda names each instance after the case's name, which holds only letters and underscores
// as gtest names require.
INSTANTIATE_TEST_SUITE_P(
    Scripts, ShapedRuns,
    ::testing::Values(
        // Lam and alef make one ligature.
        RunCase{"arabic_lam_alef", U"سلام", true, {{0, 1}, {1, 3}, {3, 4}}},
        // A consonant with virama is one cluster, a consonant with its vowel
        // sign another.
        RunCase{"devanagari", U"नमस्ते", false, {{0, 1}, {1, 2}, {2, 4}, {4, 6}}},
        // Letters keep their points and dots.
        RunCase{"hebrew_points", U"שָׁלוֹם", true, {{0, 3}, {3, 4}, {4, 6}, {6, 7}}},
        RunCase{"latin_combining", U"e\u0301q\u0308", false, {{0, 2}, {2, 4}}},
        RunCase{"armenian", U"Հայ", false, {{0, 1}, {1, 2}, {2, 3}}},
        RunCase{"georgian", U"ქართ", false, {{0, 1}, {1, 2}, {2, 3}, {3, 4}}}),
    [](const ::testing::TestParamInfo<RunCase>& info) { return info.param.name; });

// Clusters come in logical order, so the first one is the '(' at text[0]; mirrored, it must carry
// the glyph the font gives for ')', and the last, ')', the glyph for '('.
TEST(Shaping, RightToLeftRunsMirrorBrackets) {
    const LogFont f = font("Arial");
    const std::u32string text = U"(שלום)";
    const std::vector<ShapedCluster> shaped = engine().shape(f, text, 0, text.size(), true, false);
    // Six characters, six clusters: nothing in this text ligates.
    ASSERT_EQ(shaped.size(), 6u);
    EXPECT_EQ(shaped.front().cluster.glyphs.front().index,
              engine().glyphSource(f, U')').glyphIndex);
    EXPECT_EQ(shaped.back().cluster.glyphs.front().index, engine().glyphSource(f, U'(').glyphIndex);
}

TEST(Shaping, ContextJoinsLettersAcrossTheRunsEdge) {
    // The same beh alone, and with letters before and after it outside the
    // shaped range: its joined (medial) form is another glyph.
    const LogFont f = font("Arial");
    const std::u32string text = U"ببب";
    const GlyphCluster alone = clusterOf(f, U"ب", true);
    // Only character 1 is shaped, but the whole text is passed, so the behs on either side act as
    // joining context.
    const std::vector<ShapedCluster> middle = engine().shape(f, text, 1, 2, true, false);
    ASSERT_EQ(middle.size(), 1u);
    // begin is an index into the whole text, not into the shaped range.
    EXPECT_EQ(middle.front().begin, 1u);
    EXPECT_NE(middle.front().cluster.glyphs.front().index, alone.glyphs.front().index);
}

TEST(Shaping, SymbolFontsAreNotShaped) {
    for (LogFont f :
         {font("Wingdings"), font("Symbol"), LogFont{.faceName = "Arial", .charset = 2}}) {
        EXPECT_TRUE(engine().symbolic(f)) << f.faceName;
        // An empty vector is the engine's answer for a symbolic font.
        EXPECT_TRUE(engine().shape(f, U"abc", 0, 3, false, false).empty()) << f.faceName;
    }
    EXPECT_FALSE(engine().symbolic(font("Arial")));
}

TEST(Shaping, AnyTextGivesClustersOrNothing) {
    const LogFont f = font("Arial");
    // Lone surrogates, code points past U+10FFFF, NUL, a mark with no base and a zero-width
    // joiner.
    std::u32string hostile = {0xD800, U'ب', 0xDFFF, 0x110000, 0xFFFFFFFF, 0, U'\u0301', U'\u200D'};
    for (int i = 0; i < 70000; ++i)
        hostile += i % 2 ? U'\u0651' : U'ب';  // one very long run, marks and all
    for (bool rtl : {false, true}) {
        const std::vector<ShapedCluster> shaped =
            engine().shape(f, hostile, 0, hostile.size(), rtl, false);
        ASSERT_FALSE(shaped.empty());
        // The clusters must tile [0, size) exactly: each starts where the last ended, none is
        // empty, and the last ends at the text's end.
        std::size_t at = 0;
        for (const ShapedCluster& c : shaped) {
            ASSERT_EQ(c.begin, at);
            ASSERT_GT(c.end, c.begin);
            at = c.end;
        }
        EXPECT_EQ(at, hostile.size());
    }
    // An empty range (2, 2) and a range past the end of a 3-character text both give no clusters
    // rather than failing.
    EXPECT_TRUE(engine().shape(f, U"abc", 2, 2, false, false).empty());
    EXPECT_TRUE(engine().shape(f, U"abc", 5, 9, false, false).empty());
}

// --- Measuring and drawing a cluster -----------------------------------------

int unitsPerEm(const std::string& file, int index) {
    // A private FreeType library reads the face, so the shared engine and its caches are not
    // involved; the result stays 0 when either init or face open fails.
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    int em = 0;
    if (FT_Init_FreeType(&library) == 0 && FT_New_Face(library, file.c_str(), index, &face) == 0) {
        em = face->units_per_EM;
        FT_Done_Face(face);
    }
    // Runs whenever init succeeded, including when the face failed to open, so the library is
    // freed on both paths.
    if (library != nullptr) FT_Done_FreeType(library);
    return em;
}

TEST(ClusterDrawing, MeasuresItsAdvanceAtTheEmAndTheCellOfTheFont) {
    // With height -1000 the expected width below is advance * 1000 / em: e.g. an advance of 1024
    // units in a 2048-unit em measures 500.
    const LogFont f = font("Arial", -1000);
    const std::u32string text = U"سلام";
    // The height of plain text in this font; a cluster must measure the same height, whatever its
    // glyphs' ink.
    const int cell = engine().measure(f, U"x").height;
    for (const ShapedCluster& c : engine().shape(f, text, 0, text.size(), true, false)) {
        const int em = unitsPerEm(c.cluster.faceFile, c.cluster.faceIndex);
        ASSERT_GT(em, 0);
        const TextExtent e = engine().measure(f, c.cluster);
        EXPECT_EQ(e.height, cell);
        EXPECT_EQ(e.width, std::lround(static_cast<double>(c.cluster.advance()) * 1000 / em));
    }
    // The average-width field stretches a cluster as it stretches text.
    LogFont stretched = font("Arial", 60);
    const GlyphCluster c = clusterOf(stretched, U"ش", true);
    stretched.width = 20;
    // Doubling the width field from 20 to 40 must double the cluster's width, within 1 pixel of
    // rounding.
    const int narrow = engine().measure(stretched, c).width;
    stretched.width = 40;
    EXPECT_NEAR(engine().measure(stretched, c).width, 2 * narrow, 1);
}

// Ink of a cluster in its unturned frame: along the baseline from the
// reference point, and down from it.
struct FramedInk {
    // One (along, down) pair, in pixels from the reference point, for each inked pixel.
    std::vector<std::pair<double, double>> points;
};

FramedInk inkOf(const Bitmap& b, int x0, int y0, int escapement, const Bitmap* without = nullptr) {
    // Escapement is in tenths of a degree, hence pi / 1800: 900 becomes pi / 2.
    const double a = escapement * std::numbers::pi / 1800;
    // Projects a screen offset (y growing down) onto the turned baseline and its downward normal;
    // at 900, along = -dy, so the baseline runs up the screen.
    const double ux = std::cos(a), uy = -std::sin(a), vx = std::sin(a), vy = std::cos(a);
    FramedInk ink;
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x) {
            if (b.pixel(x, y) == kPaper) continue;
            // Drops pixels the other bitmap inked, leaving only the ink the two drawings differ
            // by.
            if (without != nullptr && without->pixel(x, y) != kPaper) continue;
            // Measures from the pixel's centre, hence the 0.5.
            const double dx = x + 0.5 - x0, dy = y + 0.5 - y0;
            ink.points.emplace_back(dx * ux + dy * uy, dx * vx + dy * vy);
        }
    return ink;
}

// The parameter is the font's escapement in tenths of a degree.
class ClusterTurns : public ::testing::TestWithParam<int> {};

// A letter with a mark the font has no precomposed glyph for: the mark's ink
// lies above the letter and over it, whichever way the cluster is turned.
TEST_P(ClusterTurns, MarksStayOnTheirLetters) {
    LogFont f = font("Arial", 80);
    f.escapement = GetParam();
    const GlyphCluster marked = clusterOf(f, U"q\u0308", false);
    // Two glyphs means the diaeresis is a separate mark, not a precomposed q-umlaut.
    ASSERT_EQ(marked.glyphs.size(), 2u);
    constexpr int kX = 200, kY = 200;
    Bitmap withMark(400, 400, PixelFormat::Rgb32, kPaper);
    Bitmap letter(400, 400, PixelFormat::Rgb32, kPaper);
    engine().draw(withMark, f, kX, kY, marked, kInk);
    // The bare q, drawn at the same point, is subtracted from the marked drawing to leave the
    // mark's ink alone.
    engine().draw(letter, f, kX, kY, U"q", kInk);

    const FramedInk q = inkOf(letter, kX, kY, f.escapement);
    const FramedInk mark = inkOf(withMark, kX, kY, f.escapement, &letter);
    // The minimum counts make sure both drawings actually put ink down before the bounds are
    // compared.
    ASSERT_GT(q.points.size(), 200u);
    ASSERT_GT(mark.points.size(), 20u);
    double qLeft = 1e9, qRight = -1e9, qTop = 1e9;
    for (auto [along, down] : q.points) {
        qLeft = std::min(qLeft, along);
        qRight = std::max(qRight, along);
        qTop = std::min(qTop, down);
    }
    for (auto [along, down] : mark.points) {
        // 1.5 pixels of slack allows for antialiased edges and rounding of the turned drawing.
        EXPECT_GE(along, qLeft - 1.5);
        EXPECT_LE(along, qRight + 1.5);
        // down grows downward, so every mark pixel must lie above the letter's highest ink.
        EXPECT_LT(down, qTop);
    }
}

// The cluster's ink lies in its turned cell, and its outline covers what
// draw() inks.
TEST_P(ClusterTurns, InkLiesInTheTurnedCellAndMatchesTheOutline) {
    LogFont f = font("Arial", 90);
    f.escapement = GetParam();
    // Underline is on, so the underline's ink must also stay within the cell.
    f.underline = true;
    // Lam followed by alef, which shape into one ligature cluster.
    const GlyphCluster c = clusterOf(f, U"لا", true);
    ASSERT_FALSE(c.glyphs.empty());
    const TextExtent extent = engine().measure(f, c);
    constexpr int kX = 200, kY = 200;
    Bitmap b(400, 400, PixelFormat::Rgb32, kPaper);
    engine().draw(b, f, kX, kY, c, kInk);
    const FramedInk ink = inkOf(b, kX, kY, f.escapement);
    ASSERT_GT(ink.points.size(), 300u);
    // Arabic letters reach a little beyond Liberation's cell.
    const double slack = 0.25 * extent.height;
    for (auto [along, down] : ink.points) {
        EXPECT_GE(along, -2.0);
        EXPECT_LE(along, extent.width + 2.0);
        EXPECT_GE(down, -slack);
        EXPECT_LE(down, extent.height + slack);
    }

    Bitmap scanned(400, 400, PixelFormat::Rgb32, kPaper);
    PathScanner scanner;
    // Fills the cluster's outline with the nonzero rule, no transform and a clip of the whole
    // bitmap; each span covers [x0, x1) on row y.
    scanner.scan(engine().outline(f, kX, kY, c), FillRule::NonZero, Affine{}, {0, 0, 400, 400},
                 [&](int y, int x0, int x1) {
                     for (int x = x0; x < x1; ++x)
                         scanned.setPixel(x, y, kInk);
                 });
    long both = 0, either = 0;
    for (int y = 0; y < 400; ++y)
        for (int x = 0; x < 400; ++x) {
            const bool p = b.pixel(x, y) != kPaper, q = scanned.pixel(x, y) != kPaper;
            both += p && q;
            either += p || q;
        }
    // Overlap over union must exceed 0.85; antialiased edge pixels are inked by draw() but may
    // fall outside the scanned fill, or the reverse.
    EXPECT_GT(static_cast<double>(both) / static_cast<double>(either), 0.85);
}

INSTANTIATE_TEST_SUITE_P(Escapements, ClusterTurns,
                         ::testing::Values(-1, 450, 899, 1799, 2250, 2699, 3150));

TEST(ClusterDrawing, DrawsNothingItCannotPlace) {
    const LogFont f = font("Arial", 40);
    Bitmap b(50, 50, PixelFormat::Rgb32, kPaper);
    GlyphCluster missing = clusterOf(f, U"ب", true);
    // A face file that cannot be opened: drawing, measuring and outlining must all give nothing.
    missing.faceFile = "/no/such/font.ttf";
    engine().draw(b, f, 10, 10, missing, kInk);
    // An empty cluster must draw nothing either.
    engine().draw(b, f, 10, 10, GlyphCluster{}, kInk);
    EXPECT_TRUE(test::inkBox(b, kPaper).empty());
    EXPECT_EQ(engine().measure(f, missing).width, 0);
    EXPECT_TRUE(engine().outline(f, 10, 10, missing).empty());
    // Far outside the bitmap and at an absurd size: nothing, and no crash.
    engine().draw(b, f, -2000000000, 2000000000, clusterOf(f, U"ب", true), kInk);
    // A height of 2^30 pixels.
    engine().draw(b, font("Arial", 1 << 30), 0, 0, clusterOf(f, U"ب", true), kInk);
    EXPECT_TRUE(test::inkBox(b, kPaper).empty());
}

}  // namespace
}  // namespace velund
