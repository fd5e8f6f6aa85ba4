#include "edgetext/bestsplit.h"

#include <gtest/gtest.h>

#include <random>

#include "edgetext/split_sides.h"

namespace velund {
namespace {

std::vector<TGlyphRecord> glyphsOf(std::u32string_view text) {
    std::vector<TGlyphRecord> out;
    for (char32_t c : text) {
        TGlyphRecord g;
        g.ch = c;
        out.push_back(g);
    }
    return out;
}

std::vector<std::u32string> wordTexts(std::u32string_view text) {
    std::vector<std::u32string> out;
    for (const WordRange& w : cutWords(glyphsOf(text)))
        out.emplace_back(text.substr(static_cast<std::size_t>(w.begin),
                                     static_cast<std::size_t>(w.end - w.begin)));
    return out;
}

using Words = std::vector<std::u32string>;

TEST(CutWords, SpacesBetweenWords) {
    struct Case {
        std::u32string text;
        Words words;
    };
    for (const Case& k : {
             Case{U"ОБЩЕСТВО", {U"ОБЩЕСТВО"}},
             Case{U"АБ ВГ", {U"АБ", U"ВГ"}},
             // Three spaces: one stays with the word before, one is dropped,
             // one goes to the word after.
             Case{U"АБ   ВГ", {U"АБ ", U" ВГ"}},
             Case{U"АБ    ВГ", {U"АБ  ", U" ВГ"}},
             Case{U"АБ     ВГ", {U"АБ  ", U"  ВГ"}},
             Case{U"АБ  ВГ", {U"АБ ", U"ВГ"}},
             // A line that starts with spaces begins with an empty word.
             Case{U" АБ", {U"", U"АБ"}},
             Case{U"   АБ ВГ", {U"", U"  АБ", U"ВГ"}},
             // The last word keeps what follows it.
             Case{U"АБ ВГ  ", {U"АБ", U"ВГ  "}},
             Case{U" ", {U" "}},
             Case{U"* МОСКВА *", {U"*", U"МОСКВА", U"*"}},
         }) {
        EXPECT_EQ(wordTexts(k.text), k.words) << std::string(k.text.begin(), k.text.end()).size();
    }
    EXPECT_TRUE(cutWords({}).empty());
}

TEST(Bestsplit, GroupsWholeWordsToEvenOutTheDensity) {
    // Words of 4, 4 and 12 mm on sides of 10, 10 and 30 mm: one group each.
    const std::vector<double> words{4, 4, 12}, sides{10, 10, 30};
    EXPECT_EQ(bestsplit(words, sides).groupEnds, (std::vector<int>{1, 2, 3}));
    // Two sides: 4 | 4 + 12 keeps both densities nearest the average 0.5.
    EXPECT_EQ(bestsplit(words, std::vector<double>{10, 30}).groupEnds, (std::vector<int>{1, 3}));
    // One side takes everything.
    EXPECT_EQ(bestsplit(words, std::vector<double>{5}).groupEnds, (std::vector<int>{3}));
}

TEST(Bestsplit, FewerWordsThanSidesGiveEachWordASide) {
    const std::vector<double> words{3, 7}, sides{10, 10, 10, 10};
    const WordGrouping g = bestsplit(words, sides);
    EXPECT_EQ(g.groupEnds, (std::vector<int>{1, 2}));
    // The average is taken over the sides used: 10 / 20.
    EXPECT_DOUBLE_EQ(g.score, std::abs(0.5 - 0.3) + std::abs(0.5 - 0.7));
    EXPECT_TRUE(bestsplit({}, sides).groupEnds.empty());
    EXPECT_TRUE(bestsplit(words, {}).groupEnds.empty());
}

TEST(Bestsplit, EqualScoresLayTheEarliestFirstGroup) {
    // Four equal words on two equal sides: 1+3 and 3+1 score alike; 2+2 is
    // best. With three words on two sides, 1+2 and 2+1 tie: 1+2 wins.
    EXPECT_EQ(bestsplit(std::vector<double>{1, 1, 1, 1}, std::vector<double>{5, 5}).groupEnds,
              (std::vector<int>{2, 4}));
    EXPECT_EQ(bestsplit(std::vector<double>{1, 1, 1}, std::vector<double>{5, 5}).groupEnds,
              (std::vector<int>{1, 3}));
    // Empty words (length 0) count as words.
    EXPECT_EQ(bestsplit(std::vector<double>{0, 2, 2}, std::vector<double>{4, 4}).groupEnds,
              (std::vector<int>{2, 3}));
}

// The search must give exactly the grouping of the exhaustive enumeration,
// ties included, whatever the lengths.
TEST(Bestsplit, EqualsTheExhaustiveSearch) {
    std::mt19937 random(7);
    for (int trial = 0; trial < 3000; ++trial) {
        const int W = std::uniform_int_distribution<int>(1, 12)(random);
        const int S = std::uniform_int_distribution<int>(1, 7)(random);
        std::vector<double> words(static_cast<std::size_t>(W)), sides(static_cast<std::size_t>(S));
        const int mode = trial % 3;
        for (double& w : words) {
            // Small integers make many exact ties; real lengths make near-ties.
            w = mode == 0 ? std::uniform_int_distribution<int>(0, 3)(random)
                          : std::uniform_real_distribution<double>(0, 20)(random);
        }
        for (double& s : sides) {
            s = mode == 0   ? std::uniform_int_distribution<int>(1, 3)(random)
                : mode == 1 ? 0.1 * std::uniform_int_distribution<int>(1, 30)(random)
                            : std::uniform_real_distribution<double>(0.01, 50)(random);
        }
        const WordGrouping fast = bestsplit(words, sides);
        const WordGrouping slow = bestsplitReference(words, sides);
        ASSERT_EQ(fast.groupEnds, slow.groupEnds)
            << "trial " << trial << " " << ::testing::PrintToString(words)
            << ::testing::PrintToString(sides);
        ASSERT_EQ(fast.score, slow.score) << "trial " << trial;
    }
}

TEST(Bestsplit, LargeInputsFinish) {
    // 999 one-letter words over a 100-sided polygon: far too many groupings
    // to enumerate.
    std::vector<double> words(999), sides(100);
    std::mt19937 random(3);
    for (double& w : words)
        w = std::uniform_real_distribution<double>(0.5, 3)(random);
    for (double& s : sides)
        s = std::uniform_real_distribution<double>(1, 2)(random);
    const WordGrouping g = bestsplit(words, sides);
    ASSERT_EQ(g.groupEnds.size(), 100u);
    EXPECT_EQ(g.groupEnds.back(), 999);
    for (std::size_t j = 1; j < g.groupEnds.size(); ++j)
        ASSERT_LT(g.groupEnds[j - 1], g.groupEnds[j]);
}

TEST(SplitSide, EvensOutTheTwoLinesDensities) {
    struct Case {
        std::vector<double> sides;
        double upper, lower;
        bool hasUpper, hasLower;
        int K;
    };
    for (const Case& k : {
             // Three times the text over three of four equal sides.
             Case{{10, 10, 10, 10}, 30, 10, true, true, 3},
             Case{{10, 10, 10, 10}, 10, 10, true, true, 2},
             Case{{10, 10, 10, 10}, 10, 30, true, true, 1},
             // Equal densities at k = 1 and 3 with these sides: the first wins.
             Case{{10, 20, 10}, 10, 30, true, true, 1},
             // A line alone takes every side.
             Case{{10, 10, 10, 10}, 30, 0, true, false, 4},
             Case{{10, 10, 10, 10}, 0, 30, false, true, 0},
             // Never all sides to the upper line while the lower one has text.
             Case{{10, 10}, 1000, 0.001, true, true, 1},
             // Sides of no length are guarded, not divided by.
             Case{{0, 0, 10, 10}, 5, 5, true, true, 3},
             Case{{10, 0}, 5, 5, true, true, 1},
         }) {
        EXPECT_EQ(chooseSplitSide(k.sides, k.upper, k.lower, k.hasUpper, k.hasLower), k.K)
            << k.upper << " " << k.lower;
    }
}

}  // namespace
}  // namespace velund
