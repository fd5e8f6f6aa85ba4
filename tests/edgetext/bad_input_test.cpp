// Designs no editor would produce (damaged parameter files, absurd numbers):
// the edge text must neither crash nor read outside its paths.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

#include "edge_fixture.h"

namespace velund {
namespace {

struct BadInput : test_support::EdgeFixture {};

TEST_F(BadInput, RandomDesignsRenderSafely) {
    std::mt19937 random(99);
    auto pick = [&](std::initializer_list<double> values) {
        std::uniform_int_distribution<std::size_t> i(0, values.size() - 1);
        return *(values.begin() + i(random));
    };
    constexpr double inf = std::numeric_limits<double>::infinity();
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    for (int trial = 0; trial < 60; ++trial) {
        SCOPED_TRACE(trial);
        design = startupDesign();
        const int kind = std::uniform_int_distribution<int>(0, 5)(random);
        design.outlineKind = static_cast<TOutlineKind>(kind);
        design.radiusXMm = pick({19, 0, -5, 1e-9, 1e6, 0.3});
        design.radiusYMm = pick({19, 0, 13, 1e-9, 1e6, 0.3});
        design.segmentCount = static_cast<int>(pick({0, 1, 2, 4, 7, 999}));
        for (int s = 1; s <= design.segmentCount; ++s) {
            design.segments[s] = {pick({-10, 10, 0, 1e5, nan}), pick({-10, 10, 0, -1e5}),
                                  pick({-10, 10, 0, 3}), pick({-10, 10, 0, inf})};
        }
        design.autoDistribution = trial % 2 == 0;
        design.splitBySides = trial % 3 == 0;
        design.minimalMargin = trial % 5 == 0;
        design.charIntervalMm = pick({0.2, 0, 1e9});
        design.edgeMmPerPt = pick({0.2, 0, -0.2, 1e6});
        for (TLineParams& row : design.rows) {
            row.topMarginMm = pick({0, 0.2, -3, nan});
            row.bottomMarginMm = pick({0.1, 0, -1});
            row.position = static_cast<int>(pick({0, 1, 2, 3, -1}));
            row.inversion = trial % 4 == 0;
            row.charWidthPct = static_cast<int>(pick({100, 1, 999, 0, -50}));
            row.charHeightPct = static_cast<int>(pick({100, 1, 999, 0}));
            row.shiftPct = static_cast<int>(pick({0, 50, -100, 2147483647, -2147483647}));
            row.starKind = static_cast<std::uint8_t>(pick({1, 0, 17, 255}));
            row.underline.thicknessMm = pick({0, 0.3, inf});
            row.underlineOfPictures = trial % 2 == 1;
            row.underline.count = static_cast<int>(pick({40, 0, -3}));
        }
        CharFormat f = test_support::arial(static_cast<int>(pick({15, 0, 1, 300})));
        setText(trial % 7 == 0 ? "" : "  * ОБЩЕСТВО   С ОГРАНИЧЕННОЙ\n\nВТОРАЯ *",
                trial % 5 == 0 ? "" : "МОСКВА  *", f);
        render(trial % 2 ? 250 : 600);
        for (const PlacedGlyph& g : placed) {
            ASSERT_GE(g.pathIndex, 0);
            ASSERT_LE(g.pathIndex, g.pathLast);
            ASSERT_LT(g.pathLast, kMaxPathPoints);
            ASSERT_GE(g.row, 1);
            ASSERT_LE(g.row, 50);
        }
    }
}

}  // namespace
}  // namespace velund
