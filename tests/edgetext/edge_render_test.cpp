// The edge text in the render pipeline: the start-up seal (a circle of
// 19 mm in a 40 mm area, a frame reaching 1 mm deep) at 1000 px, 25 px per
// millimetre, the rows laid after the frame.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <numbers>
#include <set>

#include "edge_fixture.h"
#include "edgetext/edge_path.h"
#include "outline/geometry.h"
#include "platform/text/numbers.h"

namespace velund {
namespace {

using test_support::arial;
using test_support::kBackground;

constexpr double kPxPerMm = 25;

struct EdgeRender : test_support::EdgeFixture {
    std::vector<long long> indexesOf(bool reversed) const {
        std::vector<long long> out;
        for (const PlacedGlyph& g : placedOf(reversed))
            out.push_back(g.pathIndex);
        return out;
    }
    // Distance of a pixel's centre from the seal centre, mm.
    static double radiusMm(int x, int y) {
        return std::hypot(x + 0.5 - 500, y + 0.5 - 500) / kPxPerMm;
    }
};

::testing::AssertionResult near(long long actual, double expected, double tolerance = 1) {
    if (std::abs(static_cast<double>(actual) - expected) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << actual << " is not within " << tolerance << " of " << expected;
}

TEST_F(EdgeRender, ThreeCharactersGoEvenlyRoundTheCircleFromTheBottom) {
    setText("ННН", "");
    render();
    const std::vector<PlacedGlyph> upper = placedOf(false);
    ASSERT_EQ(upper.size(), 3u);
    const double N = static_cast<double>(upper[0].pathLast);
    EXPECT_TRUE(near(upper[0].pathIndex, 0));
    EXPECT_TRUE(near(upper[1].pathIndex, N / 3));
    EXPECT_TRUE(near(upper[2].pathIndex, 2 * N / 3));
    // Clockwise on the screen: bottom, then the upper left, then the upper right.
    EXPECT_NEAR(upper[0].point.y, 14.8, 1e-3);
    EXPECT_LT(upper[1].point.x, 0);
    EXPECT_GT(upper[2].point.x, 0);
    // The row stands on its inner edge: 1 mm frame, 0.2 mm margin, 3 mm characters.
    for (const PlacedGlyph& g : upper)
        EXPECT_NEAR(std::hypot(g.point.x, g.point.y), 19 - 4.2, 0.01);
}

TEST_F(EdgeRender, BothLinesShareTheLoopInProportion) {
    setText("НННН", "НН");  // equal advances: the upper line takes 2/3
    render();
    const std::vector<long long> upper = indexesOf(false), lower = indexesOf(true);
    ASSERT_EQ(upper.size(), 4u);
    ASSERT_EQ(lower.size(), 2u);
    const double N = static_cast<double>(placed[0].pathLast);
    // The lower line over [N/6 .. -N/6] through the bottom, backwards, its
    // first character starting at the stretch's start.
    EXPECT_TRUE(near(lower[0], N / 12));
    EXPECT_TRUE(near(lower[1], N - N / 12));
    // The upper line over [N/6 .. 5N/6], centred on the top.
    for (int k = 0; k < 4; ++k)
        EXPECT_TRUE(near(upper[static_cast<std::size_t>(k)], N / 6 + (k + 0.5) * N / 6)) << k;
    // Read left to right: over the top and under the bottom.
    const std::vector<PlacedGlyph> u = placedOf(false), l = placedOf(true);
    EXPECT_LT(u[1].point.x, u[2].point.x);
    EXPECT_LT(u[1].point.y, 0);
    EXPECT_LT(l[0].point.x, l[1].point.x);
    EXPECT_GT(l[0].point.y, 0);
}

TEST_F(EdgeRender, WithoutAutomaticDistributionALineKeepsItsNaturalLength) {
    useEllipse(19, 13);
    design.autoDistribution = false;
    design.charIntervalMm = 0.2;
    // Characters 2 mm wide: scale the points so.
    GlyphPainter probe(design, renderState);
    TGlyphRecord h;
    h.fontName = "Arial";
    h.ch = U'Н';
    h.sizeMm = 3;
    design.edgeMmPerPt = 0.2 * 2 / probe.getcharl(h, 1000, 100, 100);
    setText("ННН", "");
    render();
    const std::vector<PlacedGlyph> upper = placedOf(false);
    ASSERT_EQ(upper.size(), 3u);
    const double N = static_cast<double>(upper[0].pathLast);
    // Path points per millimetre of the inset ellipse.
    EdgePath path;
    const double depth = 1.2 + 15 * design.edgeMmPerPt;  // the row stands on its inner edge
    buildEllipsePath(path, 19 - depth, 13 - depth, std::numbers::pi * 19 * 13 / 20000);
    ASSERT_EQ(path.last(), upper[0].pathLast);
    const double perMm = N / path.lengthMm;
    // 6.4 mm centred on the top: centres 6.4 / 3 mm apart, the middle one on top.
    EXPECT_TRUE(near(upper[1].pathIndex, N / 2, 1.5));
    EXPECT_TRUE(near(upper[1].pathIndex - upper[0].pathIndex, 6.4 / 3 * perMm, 1.5));
    EXPECT_TRUE(near(upper[2].pathIndex - upper[1].pathIndex, 6.4 / 3 * perMm, 1.5));
    EXPECT_NEAR(upper[1].point.x, 0, 0.1);
}

TEST_F(EdgeRender, HalfAShiftMovesTheLinesToTheOppositeSide) {
    setText("НН", "НН");
    render();
    const std::vector<PlacedGlyph> before = placed;
    design.rows[1].shiftPct = 50;
    render();
    ASSERT_EQ(placed.size(), before.size());
    const long long N = placed[0].pathLast;
    for (std::size_t k = 0; k < placed.size(); ++k) {
        long long expected = before[k].pathIndex + N * 50 / 100;
        if (expected != N) expected %= N;
        EXPECT_EQ(placed[k].pathIndex, expected) << k;
        // The upper line is now under the bottom, the lower one over the top.
        if (placed[k].reversed) {
            EXPECT_LT(placed[k].point.y, 0);
        } else {
            EXPECT_GT(placed[k].point.y, 0);
        }
    }
}

// Radii (mm) of the pixels of one colour.
struct RadialExtent {
    double inner = 1e9, outer = -1;
    int pixels = 0;
};
RadialExtent extentOf(const Bitmap& b, Color c) {
    RadialExtent e;
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x)
            if (b.pixel(x, y) == c) {
                const double r = std::hypot(x + 0.5 - 500, y + 0.5 - 500) / kPxPerMm;
                e.inner = std::min(e.inner, r);
                e.outer = std::max(e.outer, r);
                ++e.pixels;
            }
    return e;
}

TEST_F(EdgeRender, SmallerCharactersHangFromTheOuterEdgeOrStandOnTheInnerOne) {
    constexpr Color kRed = 0x0000FF, kGreen = 0x00FF00;
    CharFormat small = arial(15), large = arial(25);  // 3 mm and 5 mm
    small.color = kRed;
    large.color = kGreen;
    texts.upperRows.clear();
    texts.upperRows.append(U"Н", small);
    texts.upperRows.append(U"Н", large);
    struct Case {
        int position;  // "Снизу", "Сверху", "Посередине"
        double cellOuter;
    };
    // The 3 mm character's cell: the band runs from 1.2 to 6.2 mm deep.
    for (const Case& k : {Case{0, 19 - 3.2}, Case{1, 19 - 1.2}, Case{2, 19 - 2.2}}) {
        SCOPED_TRACE(k.position);
        design.rows[1].position = k.position;
        const Bitmap b = render();
        const RadialExtent red = extentOf(b, kRed), green = extentOf(b, kGreen);
        ASSERT_GT(red.pixels, 100);
        ASSERT_GT(green.pixels, 100);
        // Within the cell, half a character's width along the tangent allowed for.
        EXPECT_LE(red.outer, k.cellOuter + 0.1);
        EXPECT_GE(red.inner, k.cellOuter - 3 - 0.1);
        // The ink fills most of the cell's height.
        EXPECT_GT(red.outer - red.inner, 1.5);
        EXPECT_LE(green.outer, 19 - 1.2 + 0.1);
        EXPECT_GE(green.inner, 19 - 6.2 - 0.1);
    }
}

TEST_F(EdgeRender, InversionDrawsWhiteCharactersOnABandOfTheFirstGlyphsColour) {
    constexpr Color kRed = 0x0000FF, kGreen = 0x00FF00;
    CharFormat first = arial(), rest = arial();
    first.color = kGreen;
    rest.color = kRed;
    texts.upperRows.clear();
    texts.upperRows.append(U"Н", first);
    texts.upperRows.append(U"ННН", rest);
    design.rows[1].inversion = true;
    const Bitmap b = render();
    // Band: from the frame (1 mm deep) over the top margin, the 3 mm row and the
    // bottom margin, to 4.3 mm deep.
    auto coloursOnCircle = [&](double rMm) {
        std::map<Color, int> seen;
        for (int i = 0; i < 4000; ++i) {
            const double t = 2 * std::numbers::pi * i / 4000;
            const int x = static_cast<int>(std::floor(500 + rMm * kPxPerMm * std::cos(t)));
            const int y = static_cast<int>(std::floor(500 + rMm * kPxPerMm * std::sin(t)));
            ++seen[b.pixel(x, y)];
        }
        return seen;
    };
    for (double r : {19 - 1.05, 19 - 4.25}) {
        const auto seen = coloursOnCircle(r);
        EXPECT_EQ(seen.size(), 1u) << r;
        EXPECT_EQ(seen.begin()->first, kGreen) << r;
    }
    const auto middle = coloursOnCircle(19 - 2.5);
    EXPECT_EQ(middle.size(), 2u);
    EXPECT_GT(middle.at(kGreen), 2000);
    EXPECT_GT(middle.at(kWhite), 50);  // the characters
    EXPECT_EQ(extentOf(b, kRed).pixels, 0);
    // Outside the band the seal is as without inversion.
    EXPECT_NE(b.pixel(500, static_cast<int>(500 - (19 - 4.4) * kPxPerMm)), kGreen);
}

TEST_F(EdgeRender, CharactersAreUprightToTheOutline) {
    setText("НННН", "");  // bottom, left, top, right
    render();
    const std::vector<PlacedGlyph> upper = placedOf(false);
    ASSERT_EQ(upper.size(), 4u);
    const int expected[] = {1799, 899, 3599, 2699};
    for (std::size_t k = 0; k < 4; ++k) {
        const int e = glyphEscapement(upper[k].point.angle, false);
        EXPECT_NEAR(std::remainder(e - expected[k], 3600.0), 0, 5) << k << ": " << e;
        EXPECT_NE(e % 900, 0) << k;  // never exactly on an axis
    }
    // Every character's baseline follows the clockwise tangent at its point.
    setText("ОБЩЕСТВО С ОГРАНИЧЕННОЙ ОТВЕТСТВЕННОСТЬЮ", "* МОСКВА *");
    render();
    for (const PlacedGlyph& g : placed) {
        const double tangent = std::atan2(-g.point.x, -g.point.y);  // (cos a, -sin a) ~ (-y, x)
        double turn = glyphEscapement(g.point.angle, g.reversed) / 10.0 -
                      (tangent * 180 / std::numbers::pi + (g.reversed ? 180 : 0));
        turn = std::remainder(turn, 360);
        EXPECT_NEAR(turn, 0, 1.5) << g.pathIndex;
    }
    // The lower line is upright under the bottom: turned half a circle.
    const std::vector<PlacedGlyph> lower = placedOf(true);
    ASSERT_FALSE(lower.empty());
    const int e = glyphEscapement(lower[lower.size() / 2].point.angle, true);
    EXPECT_NEAR(std::remainder(e, 3600.0), 0, 60);
}

// Pixels a render with text has and the same render without text lacks.
std::vector<std::pair<int, int>> textPixels(const Bitmap& with, const Bitmap& without) {
    std::vector<std::pair<int, int>> out;
    for (int y = 0; y < with.height(); ++y)
        for (int x = 0; x < with.width(); ++x)
            if (with.pixel(x, y) != without.pixel(x, y)) out.emplace_back(x, y);
    return out;
}

TEST_F(EdgeRender, TextStaysInsideTheFrame) {
    design.outlineLineMm = 0;  // only the frame and the text
    auto check = [&](const char* what, auto inside) {
        SCOPED_TRACE(what);
        setText("", "");
        const Bitmap empty = render();
        setText("ОБЩЕСТВО С ОГРАНИЧЕННОЙ ОТВЕТСТВЕННОСТЬЮ", "* МОСКВА *");
        const Bitmap full = render();
        const auto ink = textPixels(full, empty);
        EXPECT_GT(ink.size(), 5000u);
        int outside = 0;
        for (auto [x, y] : ink)
            outside += !inside(x, y);
        EXPECT_EQ(outside, 0);
        for (auto [x, y] : ink)
            EXPECT_EQ(full.pixel(x, y), design.inkColor);
    };
    // Circle: between the frame's inner edge (18 mm) and the row's inner edge.
    check("circle", [](int x, int y) {
        const double r = radiusMm(x, y);
        return r < 18 && r > 19 - 4.2 - 0.1;
    });
    // Rectangle and hexagon: inside the frame's inner outline.
    for (int kind : {5, 2}) {
        if (kind == 5) {
            useRectangle(19, 13);
        } else {
            usePolygon(6, 19);
        }
        SegmentList inner;
        getline(design.segments, inner, 1.0, false, design.segmentCount);
        check(kind == 5 ? "rectangle" : "hexagon", [&](int x, int y) {
            const double px = (x + 0.5 - 500) / kPxPerMm, py = (y + 0.5 - 500) / kPxPerMm;
            for (int s = 1; s <= design.segmentCount; ++s) {
                const TOutlineSegment& e = inner[s];
                // The centre's side of every inner side.
                const double cross = (e.x2 - e.x1) * (py - e.y1) - (e.y2 - e.y1) * (px - e.x1);
                const double centre = (e.x2 - e.x1) * (0 - e.y1) - (e.y2 - e.y1) * (0 - e.x1);
                if (cross * centre < 0) return false;
            }
            return true;
        });
    }
}

TEST_F(EdgeRender, ProgressNamesEachRowAndUnderline) {
    setText("НННН\nНН", "");
    design.rows[1].underline.thicknessMm = 0.5;
    design.rows[1].underlineOfPictures = true;
    design.rows[1].underline.count = 10;
    render(1000, true);
    auto position = [&](const std::string& text) {
        for (std::size_t i = 0; i < status.size(); ++i)
            if (status[i] == text) return static_cast<long>(i);
        return -1L;
    };
    const long row1 = position("Наложение строки 1: 25%");
    const long row1done = position("Наложение строки 1: 100%");
    long underline = -1;
    for (std::size_t i = 0; i < status.size(); ++i)
        if (status[i].rfind("Наложение линии подчёркивания 1: ", 0) == 0 && underline < 0)
            underline = static_cast<long>(i);
    const long row2 = position("Наложение строки 2: 50%");
    EXPECT_GE(row1, 0);
    EXPECT_GT(row1done, row1);
    EXPECT_GT(underline, row1done);
    EXPECT_GT(row2, underline);
    EXPECT_GE(position("Наложение строки 2: 100%"), row2);
    EXPECT_EQ(status.back(), "");  // the render clears the status bar
}

TEST_F(EdgeRender, ATopMarginPastTheLimitEndsTheEdgeText) {
    setText("НН\nНН", "");
    design.rows[2].topMarginMm = 30;
    const Bitmap b = render(1000, true);
    for (const PlacedGlyph& g : placed)
        EXPECT_EQ(g.row, 1);
    EXPECT_EQ(placed.size(), 2u);
    for (const std::string& s : status)
        EXPECT_EQ(s.find("строки 2"), std::string::npos) << s;
    // The frame is there.
    EXPECT_EQ(b.pixel(500, 500 - static_cast<int>(18.9 * kPxPerMm)), design.inkColor);

    placed.clear();
    design.rows[1].topMarginMm = 30;
    render();
    EXPECT_TRUE(placed.empty());
}

TEST_F(EdgeRender, SegmentOutlinesShareTheClosedPath) {
    useRectangle(19, 13);
    setText("НННН", "НН");
    render();
    const std::vector<PlacedGlyph> upper = placedOf(false), lower = placedOf(true);
    ASSERT_EQ(upper.size(), 4u);
    ASSERT_EQ(lower.size(), 2u);
    const long long N = upper[0].pathLast;
    // The upper line from the start of the first side (the top, from the left)
    // forward, the lower one from the end of the path (the left side, upward)
    // backward, both towards the split at 2/3 of the path.
    EXPECT_NEAR(upper[0].point.y, -(13 - 4.2), 1e-9);
    EXPECT_LT(upper[0].point.x, 0);
    EXPECT_NEAR(lower[0].point.x, -(19 - 4.2), 1e-9);
    for (std::size_t k = 1; k < upper.size(); ++k)
        EXPECT_GT(upper[k].pathIndex, upper[k - 1].pathIndex);
    EXPECT_GT(lower[0].pathIndex, lower[1].pathIndex);
    EXPECT_LT(upper.back().pathIndex, 2 * N / 3);
    EXPECT_GT(lower.back().pathIndex, 2 * N / 3);
}

TEST_F(EdgeRender, OddInputsStillRender) {
    // More than 50 lines of small characters: rows 1..50 are laid.
    std::string many;
    for (int i = 0; i < 60; ++i)
        many += "НН\n";
    setText(many, "", arial(1));
    for (TLineParams& row : design.rows)
        row.bottomMarginMm = 0.05;
    render();
    std::set<int> rows;
    for (const PlacedGlyph& g : placed)
        rows.insert(g.row);
    EXPECT_EQ(rows.size(), 50u);
    EXPECT_EQ(*rows.rbegin(), 50);

    // A free polyline far longer than the point store at 0.01 mm.
    design = startupDesign();
    design.outlineKind = TOutlineKind::Polyline;
    design.segments[1] = {-600, -600, 600, -600};
    design.segments[2] = {600, -600, 600, 600};
    design.segments[3] = {600, 600, 0, 600};
    design.segments[4] = {0, 600, 0, 600};  // a repeated point
    design.segments[5] = {0, 600, -600, 600};
    design.segments[6] = {-600, 600, -600, -600};
    design.segmentCount = 6;
    setText("ОБЩЕСТВО", "МОСКВА");
    render(250);
    ASSERT_EQ(placed.size(), 14u);
    for (const PlacedGlyph& g : placed) {
        EXPECT_LT(g.pathLast, kMaxPathPoints);
        EXPECT_TRUE(std::isfinite(g.point.x) && std::isfinite(g.point.y));
    }
}

}  // namespace
}  // namespace velund
