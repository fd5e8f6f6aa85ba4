#include "model/render_progress.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace velund {
namespace {

struct ProgressFixture : ::testing::Test {
    ProgressFixture() {
        reporter.setSink([this](const std::string& t) { texts.push_back(t); });
    }
    TRenderState render;
    std::vector<std::string> texts;
    ProgressReporter reporter;
    RenderProgress progress{render, reporter};
};

TEST_F(ProgressFixture, FullResolutionSendsEachPercentageOnce) {
    render.fullResolution = true;
    progress.setPrefix("Наложение рамки: ");
    progress.start(300);
    for (int i = 0; i < 300; ++i)
        progress.step();
    EXPECT_EQ(render.progressDone, 300);
    EXPECT_EQ(render.progressPrefix, "Наложение рамки: ");
    ASSERT_EQ(texts.size(), 101u);  // 0% (done 1 and 2) .. 100%
    EXPECT_EQ(texts[0], "Наложение рамки: 0%");
    EXPECT_EQ(texts[37], "Наложение рамки: 37%");
    EXPECT_EQ(texts[100], "Наложение рамки: 100%");
    progress.clear();
    EXPECT_EQ(texts.back(), "");
}

TEST_F(ProgressFixture, PreviewCountsWithoutTexts) {
    progress.setPrefix("Наложение рамки: ");
    progress.start(10);
    for (int i = 0; i < 7; ++i)
        progress.step();
    progress.advance(5);
    EXPECT_EQ(render.progressDone, 12);
    EXPECT_TRUE(texts.empty());
}

TEST_F(ProgressFixture, AdvanceSendsWhatSingleStepsWould) {
    render.fullResolution = true;
    progress.setPrefix("a: ");
    progress.start(977);
    for (int i = 0; i < 977; ++i)
        progress.step();
    const std::vector<std::string> stepped = texts;

    texts.clear();
    reporter.clear();
    texts.clear();
    progress.start(977);
    std::mt19937 rng(7);
    int done = 0;
    while (done < 977) {
        const int n = std::min<int>(977 - done, static_cast<int>(rng() % 40));
        progress.advance(n);
        done += n;
    }
    EXPECT_EQ(texts, stepped);
}

TEST_F(ProgressFixture, NewPrefixShowsAtOnceAndOverrunsKeepCounting) {
    render.fullResolution = true;
    progress.setPrefix("a: ");
    progress.start(4);
    progress.advance(2);
    progress.setPrefix("b: ");
    progress.step();
    EXPECT_EQ(texts.back(), "b: 75%");
    progress.advance(2);  // one more step than expected
    EXPECT_EQ(texts.back(), "b: 125%");
}

TEST_F(ProgressFixture, EmptyTotalShowsZeroAndHugeCountsSaturate) {
    render.fullResolution = true;
    progress.setPrefix("a: ");
    progress.start(0);
    progress.step();
    EXPECT_EQ(texts.back(), "a: 0%");
    progress.start(2000000000);
    progress.advance(1900000000);
    progress.advance(1900000000);
    progress.step();
    EXPECT_EQ(render.progressDone, 2147483647);
    EXPECT_EQ(texts.back(), "a: 107%");
}

}  // namespace
}  // namespace velund
