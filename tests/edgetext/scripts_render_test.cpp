// Right-to-left and joined text laid along the outline: the order a reader
// meets it in, and letters that stay joined when turned along a curve.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "edge_fixture.h"
#include "platform/text/charset.h"

namespace velund {
namespace {

using test_support::EdgeFixture;

struct ScriptsRender : EdgeFixture {
    // The first characters of a line's units in the order they were placed.
    std::u32string placedText(bool reversed, int row = 1) const {
        std::u32string out;
        for (const PlacedGlyph& g : placed)
            if (g.reversed == reversed && g.row == row) out += g.glyph.ch;
        return out;
    }
    std::vector<PlacedGlyph> line(bool reversed, int row = 1) const {
        std::vector<PlacedGlyph> out;
        for (const PlacedGlyph& g : placed)
            if (g.reversed == reversed && g.row == row) out.push_back(g);
        return out;
    }
};

struct OutlineCase {
    const char* name;
    std::function<void(EdgeFixture&)> setUp;
};

void PrintTo(const OutlineCase& c, std::ostream* os) {
    *os << c.name;
}

struct RightToLeftLines : ScriptsRender, ::testing::WithParamInterface<OutlineCase> {};

// An Arabic upper line reads right to left over the top, a Hebrew lower line
// right to left under the bottom: each starts at its right-hand end, so the
// line's first letter is laid last (the lines run left to right as laid). A
// Kazakh and Russian row keeps its order.
TEST_P(RightToLeftLines, ReadFromTheirRightHandEnd) {
    GetParam().setUp(*this);
    setText("العربية للتجارة\nҚАЗАҚ ТІЛІ – РУССКИЙ ЯЗЫК", "שלום עולם");
    render();

    const std::vector<PlacedGlyph> upper = line(false), lower = line(true);
    ASSERT_FALSE(upper.empty());
    ASSERT_FALSE(lower.empty());
    EXPECT_EQ(upper.back().glyph.ch, U'ا');  // al-: alef, then lam
    EXPECT_EQ(upper.front().glyph.ch, U'ة');
    EXPECT_EQ(lower.back().glyph.ch, U'ש');
    EXPECT_EQ(lower.front().glyph.ch, U'ם');
    // Over the top the upper line's end lies right of its start; under the
    // bottom the lower line's too.
    EXPECT_GT(upper.back().x, upper.front().x);
    EXPECT_GT(lower.back().x, lower.front().x);
    for (const PlacedGlyph& g : upper)
        EXPECT_TRUE(g.glyph.cluster && g.glyph.cluster->rightToLeft);

    // (Laid by sides, the spaces where the line is cut between sides go.)
    std::u32string row2 = placedText(false, 2);
    std::erase(row2, U' ');
    EXPECT_EQ(row2, U"ҚАЗАҚТІЛІ–РУССКИЙЯЗЫК");
}

INSTANTIATE_TEST_SUITE_P(
    Outlines, RightToLeftLines,
    ::testing::Values(OutlineCase{"circle", [](EdgeFixture&) {}},
                      OutlineCase{"ellipse", [](EdgeFixture& f) { f.useEllipse(19, 14); }},
                      OutlineCase{"rectangle", [](EdgeFixture& f) { f.useRectangle(19, 12); }},
                      OutlineCase{"rectangle_by_sides",
                                  [](EdgeFixture& f) {
                                      f.useRectangle(19, 12);
                                      f.design.splitBySides = true;
                                  }}),
    [](const ::testing::TestParamInfo<OutlineCase>& info) { return info.param.name; });

// 4-connected pieces of ink inside a circle of `radiusPx` about the centre.
int inkPieces(const Bitmap& b, double radiusPx) {
    const int w = b.width(), h = b.height();
    std::vector<char> seen(static_cast<std::size_t>(w) * h, 0);
    auto inside = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < w && y < h &&
               std::hypot(x + 0.5 - w / 2.0, y + 0.5 - h / 2.0) < radiusPx &&
               b.pixel(x, y) == kBlack;
    };
    int pieces = 0;
    std::vector<std::pair<int, int>> stack;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            if (seen[static_cast<std::size_t>(y) * w + x] || !inside(x, y)) continue;
            ++pieces;
            stack.push_back({x, y});
            seen[static_cast<std::size_t>(y) * w + x] = 1;
            while (!stack.empty()) {
                const auto [px, py] = stack.back();
                stack.pop_back();
                for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                    const int nx = px + dx, ny = py + dy;
                    if (!inside(nx, ny) || seen[static_cast<std::size_t>(ny) * w + nx]) continue;
                    seen[static_cast<std::size_t>(ny) * w + nx] = 1;
                    stack.push_back({nx, ny});
                }
            }
        }
    return pieces;
}

struct JoinCase {
    const char* name;
    std::string upper, lower;
    int side;
    int pieces;  // of ink inside the frame
};

void PrintTo(const JoinCase& c, std::ostream* os) {
    *os << c.name;
}

struct JoinedLetters : ScriptsRender, ::testing::WithParamInterface<JoinCase> {};

// Letters without dots: a joined word is one piece of ink, at any size and
// spread round the whole circle; the Cyrillic case shows what is counted.
TEST_P(JoinedLetters, AJoinedWordIsOnePieceOfInk) {
    const JoinCase& c = GetParam();
    design.outlineLineMm = 0;
    setText(c.upper, c.lower);
    const Bitmap b = render(c.side, true);
    // Inside the frame's inner ring (18 mm of the 40 mm area).
    EXPECT_EQ(inkPieces(b, c.side * 17.95 / 40), c.pieces);
}

INSTANTIATE_TEST_SUITE_P(
    Seals, JoinedLetters,
    ::testing::Values(JoinCase{"cyrillic", "ОО ОО ОО", "", 1000, 6},
                      JoinCase{"arabic_round_the_circle", "محمد محمد محمد", "", 1000, 3},
                      JoinCase{"arabic_at_2800", "محمد محمد محمد", "", 2800, 3},
                      JoinCase{"arabic_both_lines", "محمد محمد", "محمد", 2000, 3}),
    [](const ::testing::TestParamInfo<JoinCase>& info) { return info.param.name; });

}  // namespace
}  // namespace velund
