// The outlines of a band grid's inked cells against the cells themselves,
// drawn one by one on a recording: the same ink, to the last pixel of a
// smooth raster and within a millionth of the area. The grids have corners
// on whole pixels, so both are exact; some run off the page, where only
// their part on it is ink.
#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <vector>

#include "outline/band_outline.h"
#include "platform/draw/ink_region.h"
#include "platform/draw/recording_surface.h"
#include "platform/draw/smooth_raster.h"

namespace velund {
namespace {

constexpr int kSide = 200;

// Column u of a grid: its left ray (the right one is the next column's left).
using RayOf = CornerRay (*)(long long u);

struct GridCase {
    const char* name;
    RayOf ray;
    bool straightRows;
    long long columns, rows;
    // Columns left out as a band leaves out what lies off the target.
    long long skipFrom = -1, skipTo = -1;
};

const GridCase kGrids[] = {
    // Rays straight down, rows straight across.
    {"a plain grid",
     [](long long u) {
         return CornerRay{{20.0 + 3 * u, 10}, {0, 4}};
     },
     true, 50, 40},
    // A trapezoid whose rays spread out, as a side of a mitred band.
    {"spreading rays",
     [](long long u) {
         return CornerRay{{60.0 + 2 * u, 10}, {static_cast<double>(u - 20), 4}};
     },
     true, 40, 40},
    // Rays from points at different heights: the rows bend, as on an
    // ellipse.
    {"bent rows",
     [](long long u) {
         return CornerRay{{30.0 + 4 * u, 10.0 + static_cast<double>((u * u) % 17)}, {1, 3}};
     },
     false, 35, 40},
    // The same grid turned the other way (its columns run right to left).
    {"turned the other way",
     [](long long u) {
         return CornerRay{{180.0 - 3 * u, 10}, {0, 4}};
     },
     true, 50, 40},
    // Rays that cross four and a half rows down: the grid folds over itself,
    // the cells of the crossing row are bow-ties.
    {"folding over",
     [](long long u) {
         return CornerRay{{40.0 + 9 * u, 10}, {static_cast<double>(8 - 2 * u), 8}};
     },
     true, 8, 20},
    {"with columns left out",
     [](long long u) {
         return CornerRay{{20.0 + 3 * u, 10}, {0, 4}};
     },
     true, 50, 40, 12, 30},
};

// The seal drawn both ways: `traced` through BandOutline, else every inked
// cell as a polygon.
InkRegion draw(const GridCase& g, const std::vector<std::vector<bool>>& ink, bool traced) {
    RecordingSurface surface(kSide, kSide);
    surface.fill(kWhite);
    BandOutline outline(surface, kBlack);
    outline.grid(g.rows, g.straightRows);
    for (long long u = 0; u < g.columns; ++u) {
        if (u >= g.skipFrom && u < g.skipTo) continue;
        const CornerRay left = g.ray(u), right = g.ray(u + 1);
        outline.column(u, left, right);
        for (long long r = 0; r < g.rows; ++r) {
            if (!ink[u][r]) continue;
            if (traced) {
                outline.cell(r);
                continue;
            }
            auto at = [](const CornerRay& ray, long long row) {
                const Vec2 p = ray.at(static_cast<double>(row));
                return Point{static_cast<int>(p.x), static_cast<int>(p.y)};
            };
            const Point q[4] = {at(left, r), at(left, r + 1), at(right, r + 1), at(right, r)};
            surface.polygon(q, kBlack);
        }
    }
    outline.finish();
    return inkRegionOf(VectorPage(surface, kSide, kSide));
}

TEST(BandOutline, CoversWhatTheCellsCover) {
    std::mt19937 rng(7);
    for (const GridCase& g : kGrids) {
        SCOPED_TRACE(g.name);
        for (const double share : {0.1, 0.5, 0.9, 1.0}) {
            SCOPED_TRACE(share);
            std::bernoulli_distribution inked(share);
            std::vector<std::vector<bool>> ink(static_cast<std::size_t>(g.columns),
                                               std::vector<bool>(static_cast<std::size_t>(g.rows)));
            for (auto& column : ink)
                for (auto&& cell : column)
                    cell = inked(rng);
            const InkRegion cells = draw(g, ink, false), outlines = draw(g, ink, true);
            const double area = cells.areaPx();
            ASSERT_GT(area, 100);
            EXPECT_NEAR(outlines.areaPx(), area, 1e-6 * area);
            const SmoothRaster a = renderSmooth(cells, {}, true);
            const SmoothRaster b = renderSmooth(outlines, {}, true);
            ASSERT_EQ(a.alpha.size(), b.alpha.size());
            int worst = 0;
            for (std::size_t i = 0; i < a.alpha.size(); ++i)
                worst = std::max(worst, std::abs(a.alpha[i] - b.alpha[i]));
            EXPECT_LE(worst, 1);
        }
    }
}

// A whole ink grid becomes a single outline of four corners (runs along a
// ray and along a straight row are one edge each).
TEST(BandOutline, AFullGridIsOneQuadrilateral) {
    RecordingSurface surface(kSide, kSide);
    BandOutline outline(surface, kBlack);
    outline.grid(20, true);
    for (long long u = 0; u < 30; ++u) {
        outline.column(u, {{10.0 + 2 * u, 10}, {0, 3}}, {{12.0 + 2 * u, 10}, {0, 3}});
        for (long long r = 0; r < 20; ++r)
            outline.cell(r);
    }
    outline.finish();
    ASSERT_EQ(surface.shapes().size(), 1u);
    const RecordedShape& shape = surface.shapes().front();
    EXPECT_TRUE(shape.regions);
    EXPECT_EQ(shape.rule, FillRule::NonZero);
    EXPECT_EQ(shape.path.points().size(), 4u);
}

}  // namespace
}  // namespace velund
