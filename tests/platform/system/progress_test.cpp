/*
 * Checks ProgressReporter. Once enabled, it passes its sink the prefix plus a whole-number
 * percentage, and only when that text changes. clear() sends an empty text and empties text().
 */
#include "platform/system/progress.h"

#include <gtest/gtest.h>

#include <vector>

namespace velund {
namespace {

TEST(Progress, SendsEachDistinctTextOnceAndClears) {
    std::vector<std::string> seen;
    ProgressReporter p([&](const std::string& t) { seen.push_back(t); });
    p.setPrefix("Наложение рамки: ");
    p.report(1, 3);  // disabled: nothing
    p.setEnabled(true);
    for (int done = 0; done <= 300; ++done)
        p.report(done, 300);
    // The 301 calls over 0..300 give percentages 0..100, and each is sent once, so there are 101
    // texts.
    ASSERT_EQ(seen.size(), 101u);
    EXPECT_EQ(seen.front(), "Наложение рамки: 0%");
    EXPECT_EQ(seen[37], "Наложение рамки: 37%");
    EXPECT_EQ(seen.back(), "Наложение рамки: 100%");
    p.setPrefix("Негатив: ");
    p.report(2, 3);  // 2 * 100 div 3 = 66
    EXPECT_EQ(seen.back(), "Негатив: 66%");
    p.report(0, 0);
    EXPECT_EQ(seen.back(), "Негатив: 0%");
    p.clear();
    EXPECT_EQ(seen.back(), "");
    EXPECT_EQ(p.text(), "");
}

}  // namespace
}  // namespace velund
