#include "cli/progress_bar.h"

#include <gtest/gtest.h>

namespace velund::cli {
namespace {

TEST(ProgressBar, DrawsTheStageAndItsPercentage) {
    EXPECT_EQ(ProgressBar::render("Наложение рамки: 0%", 10), "[          ]   0% Наложение рамки");
    EXPECT_EQ(ProgressBar::render("Наложение рамки: 37%", 10), "[###       ]  37% Наложение рамки");
    EXPECT_EQ(ProgressBar::render("Строки: 100%", 10), "[##########] 100% Строки");
    EXPECT_EQ(ProgressBar::render("Готово", 10), "Готово");
}

}  // namespace
}  // namespace velund::cli
