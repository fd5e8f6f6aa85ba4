// The bidirectional order of a line: the levels FriBidi resolves, the visual
// order of rule L2, cursive joining, and what cannot upset them.
#include "platform/text/bidi.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velund {
namespace {

// The characters of a line in the order they are seen, left to right (the
// controls, which are not drawn, left out).
std::u32string seen(std::u32string_view line) {
    const std::vector<std::uint8_t> levels = bidiLevels(line);
    std::u32string out;
    for (std::size_t i : visualOrder(levels))
        if (!isBidiControl(line[i])) out += line[i];
    return out;
}

struct OrderCase {
    const char* name;
    std::u32string line;
    std::u32string seen;
};

void PrintTo(const OrderCase& c, std::ostream* os) {
    *os << c.name;
}

class VisualOrder : public ::testing::TestWithParam<OrderCase> {};

TEST_P(VisualOrder, FollowsTheBidirectionalAlgorithm) {
    EXPECT_EQ(seen(GetParam().line), GetParam().seen);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, VisualOrder,
    ::testing::Values(OrderCase{"cyrillic", U"ООО «РОМАШКА» 2024", U"ООО «РОМАШКА» 2024"},
                      OrderCase{"hebrew", U"שלום עולם", U"םלוע םולש"},
                      // Digits keep their order inside right-to-left text.
                      OrderCase{"hebrew_with_digits", U"שלום 2024", U"2024 םולש"},
                      OrderCase{"hebrew_name_with_latin", U"חברה ABC בע״מ", U"מ״עב ABC הרבח"},
                      // A left-to-right line keeps its order around a Hebrew word; the
                      // number after it goes with it (rules W7 and N1).
                      OrderCase{"cyrillic_around_hebrew", U"ООО שלום 12 ООО", U"ООО 12 םולש ООО"},
                      OrderCase{"number_after_hebrew", U"ООО שלום 12", U"ООО 12 םולש"},
                      OrderCase{"arabic_with_arabic_digits", U"عام ١٤٤٥", U"١٤٤٥ ماع"},
                      // Brackets are not mirrored here: that is the shaper's business.
                      OrderCase{"brackets", U"(שלום)", U")םולש("},
                      // Whitespace at the end of the line takes the paragraph's level.
                      OrderCase{"trailing_spaces", U"שלום  ", U"  םולש"},
                      OrderCase{"override", U"a\u202Ebcd\u202Ce", U"adcbe"},
                      OrderCase{"neutral_only", U"... 123 ...", U"... 123 ..."}),
    [](const ::testing::TestParamInfo<OrderCase>& info) { return info.param.name; });

TEST(Bidi, OnlyRightToLeftLettersArabicNumbersAndExplicitControlsReorder) {
    for (char32_t ch : {U'A', U'Ж', U'1', U' ', U'«', U'ö', U'ա', U'ა', U'क', U'中'})
        EXPECT_FALSE(mayReorder(ch)) << static_cast<unsigned>(ch);
    for (char32_t ch : {U'ש', U'ع', U'\u0661', U'\u202E', U'\u2067', U'\u200F', U'\u07CA'})
        EXPECT_TRUE(mayReorder(ch)) << static_cast<unsigned>(ch);
}

TEST(Bidi, ControlsAreTheFormattingCharacters) {
    for (char32_t ch :
         {U'\u200E', U'\u200F', U'\u061C', U'\u202A', U'\u202E', U'\u2066', U'\u2069'})
        EXPECT_TRUE(isBidiControl(ch)) << static_cast<unsigned>(ch);
    for (char32_t ch : {U'\u200D', U'\u200C', U'ש', U' '})
        EXPECT_FALSE(isBidiControl(ch)) << static_cast<unsigned>(ch);
}

struct JoinCase {
    const char* name;
    std::u32string line;
    std::vector<bool> joins;
};

void PrintTo(const JoinCase& c, std::ostream* os) {
    *os << c.name;
}

class CursiveJoining : public ::testing::TestWithParam<JoinCase> {};

TEST_P(CursiveJoining, MarksWhichLettersJoinTheNext) {
    const JoinCase& c = GetParam();
    EXPECT_EQ(joinsFollowing(c.line, bidiLevels(c.line)), c.joins);
}

INSTANTIATE_TEST_SUITE_P(Lines, CursiveJoining,
                         ::testing::Values(
                             // Alef joins only the letter before it.
                             JoinCase{"salam", U"سلام", {true, true, false, false}},
                             JoinCase{"muhammad", U"محمد", {true, true, true, false}},
                             // A mark is transparent: it repeats its letter's answer.
                             JoinCase{"with_mark", U"بَب", {true, true, false}},
                             // A space breaks the word.
                             JoinCase{"two_words", U"بب بب", {true, false, false, true, false}},
                             JoinCase{"hebrew", U"שלום", {false, false, false, false}},
                             JoinCase{"cyrillic", U"МИР", {false, false, false}}),
                         [](const ::testing::TestParamInfo<JoinCase>& info) {
                             return info.param.name;
                         });

TEST(Bidi, AnyCodePointIsSafe) {
    // Surrogate halves, values past U+10FFFF, controls and a long line.
    std::u32string line = {0xD800, U'ש', 0xDFFF, 0x110000, 0xFFFFFFFF, 0, U'\u202E', U'a'};
    for (int i = 0; i < 20000; ++i)
        line += i % 3 == 0 ? U'ع' : i % 3 == 1 ? U'\u202B' : U'x';
    const std::vector<std::uint8_t> levels = bidiLevels(line);
    ASSERT_EQ(levels.size(), line.size());
    std::vector<std::size_t> order = visualOrder(levels);
    std::sort(order.begin(), order.end());
    for (std::size_t i = 0; i < order.size(); ++i)
        ASSERT_EQ(order[i], i);
    EXPECT_EQ(joinsFollowing(line, levels).size(), line.size());
    EXPECT_TRUE(bidiLevels(U"").empty());
    EXPECT_TRUE(visualOrder({}).empty());
    // Levels that do not match the line join nothing.
    EXPECT_EQ(joinsFollowing(U"بب", {}), (std::vector<bool>{false, false}));
}

}  // namespace
}  // namespace velund
