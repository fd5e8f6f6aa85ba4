#include "platform/system/random.h"

#include <gtest/gtest.h>

#include <climits>
#include <stdexcept>
#include <vector>

namespace velund {
namespace {

TEST(RandomGenerator, SequenceOfASeedIsFixed) {
    // xoshiro256** over a SplitMix64-expanded seed; these values pin the
    // sequence so that a seeded run stays reproducible across versions.
    RandomGenerator g(0);
    EXPECT_EQ(g.next(), 0x99ec5f36cb75f2b4ULL);
    EXPECT_EQ(g.next(), 0xbf6e1f784956452aULL);
    EXPECT_EQ(g.next(), 0x1a5f849d4933e6e0ULL);
    g.seed(12345);
    const std::vector<int> expected{743, 130, 963, 48, 555, 10, 159, 295};
    for (int e : expected)
        EXPECT_EQ(g.Random(1000), e);
}

TEST(RandomGenerator, SameSeedSameDrawsAndClockSeedCanBeReplayed) {
    RandomGenerator a(42), b(7);
    b.seed(42);
    for (int i = 0; i < 1000; ++i)
        ASSERT_EQ(a.Random(2800), b.Random(2800));
    const std::uint64_t seed = a.seedFromClock();
    std::vector<int> first;
    for (int i = 0; i < 20; ++i)
        first.push_back(a.Random(10000));
    b.seed(seed);
    for (int v : first)
        EXPECT_EQ(b.Random(10000), v);
}

TEST(RandomGenerator, DrawsStayInRangeAndAreUniform) {
    RandomGenerator g(2024);
    for (int n : {1, 2, 3, 7, 40, 1000, 2800, INT_MAX}) {
        for (int i = 0; i < 2000; ++i) {
            const int v = g.Random(n);
            ASSERT_GE(v, 0);
            ASSERT_LT(v, n);
        }
    }
    // Each of 40 values in 400000 draws: expected 10000, standard deviation
    // about 99; a bias of a few per cent would show.
    std::vector<int> counts(40);
    for (int i = 0; i < 400000; ++i)
        ++counts[g.Random(40)];
    for (int c : counts) {
        EXPECT_GT(c, 9500);
        EXPECT_LT(c, 10500);
    }
}

TEST(RandomGenerator, EmptyRangeIsAnError) {
    RandomGenerator g(1);
    EXPECT_THROW(g.Random(0), std::invalid_argument);
    EXPECT_THROW(g.Random(-3), std::invalid_argument);
}

}  // namespace
}  // namespace velund
