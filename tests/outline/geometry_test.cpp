/*
 * Checks the outline geometry helpers: conversion between millimetres and pixels, moving points
 * and whole outlines away from their segments, meeting points of lines, chord angles, the inner
 * radius of an outline, and the built-in rectangle and regular polygon shapes. A TSealDesign is
 * the shared state: it holds sizeMm, the outline kind, and a segment list used from index 1 up to
 * segmentCount. The shape builders fill that list, and getline and getradius then read it. Random
 * cases use fixed seeds, so every run checks the same values.
 */
#include "outline/geometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>

#include "outline/shapes.h"

namespace velund {
namespace {

constexpr double kPi = std::numbers::pi;

TEST(Mmtop, RoundsHalvesToEvenAndKeepsTheSign) {
    TSealDesign d;  // sizeMm 40
    struct Case {
        int px;
        double mm;
        int expected;
    };
    // The expected values follow px·mm/40. For example, 100·1/40 = 2.5 rounds down to 2 and
    // 140·1/40 = 3.5 rounds up to 4, each going to the even neighbour.
    const Case cases[] = {
        {150, 19, 71},    // 71.25
        {1000, 19, 475},  //
        {100, 1, 2},      // 2.5
        {140, 1, 4},      // 3.5
        {1000, -19, -475}, {1000, 0, 0}, {2800, 1.5, 105},
    };
    for (const Case& c : cases)
        EXPECT_EQ(mmtop(d, c.px, c.mm), c.expected) << c.px << " " << c.mm;
}

// Huge or infinite millimetres clamp to ±kPixelLimit, NaN gives 0, and a zero sizeMm gives 0
// instead of an infinite quotient.
TEST(Mmtop, AbsurdInputStaysFinite) {
    TSealDesign d;
    EXPECT_EQ(mmtop(d, 1000, 1e300), kPixelLimit);
    EXPECT_EQ(mmtop(d, 1000, -INFINITY), -kPixelLimit);
    EXPECT_EQ(mmtop(d, 1000, NAN), 0);
    d.sizeMm = 0;
    EXPECT_EQ(mmtop(d, 1000, 19), 0);
}

// The values follow px·40/150. Since 75·40 = 3000 divides evenly by 150, the result is exactly 20,
// while a single pixel gives the inexact 40/150.
TEST(Ptomm, MultipliesInIntegersFirst) {
    TSealDesign d;
    EXPECT_EQ(ptomm(d, 75), 20);
    EXPECT_EQ(ptomm(d, -75), -20);
    EXPECT_DOUBLE_EQ(ptomm(d, 1), 40.0 / 150);
}

// The point lies at distance d, measured at right angles, from the first end of the segment. A
// positive d picks the side towards the origin, so (10,5)→(10,-5) with d = 1 gives (9,5), and a
// negative d gives the outer side, x = 11.
TEST(Getp, MovesTowardsOrAwayFromTheCentre) {
    double x, y;
    getp(x, y, 10, 5, 10, -5, 1);  // right side of a square, either direction
    EXPECT_DOUBLE_EQ(x, 9);
    EXPECT_DOUBLE_EQ(y, 5);
    getp(x, y, 10, -5, 10, 5, 1);
    EXPECT_DOUBLE_EQ(x, 9);
    EXPECT_DOUBLE_EQ(y, -5);
    getp(x, y, 10, 5, 10, -5, -1);
    EXPECT_DOUBLE_EQ(x, 11);
    getp(x, y, 10, 5, 10, -5, 0);  // d = 0 stays on the line
    EXPECT_DOUBLE_EQ(x, 10);
    getp(x, y, 3, 4, 3, 4, 2);  // zero-length segment: the point stays
    EXPECT_DOUBLE_EQ(x, 3);
    EXPECT_DOUBLE_EQ(y, 4);
    // A segment through the centre: both candidates are equally far, the
    // second one wins: (x1 + d·uy, y1 - d·ux).
    getp(x, y, 0, 0, 1, 0, 1);
    EXPECT_DOUBLE_EQ(x, 0);
    EXPECT_DOUBLE_EQ(y, -1);
}

// On success, getsec writes the meeting point into x and y and returns true.
TEST(Getsec, IntersectsLinesAndRefusesParallelOnes) {
    double x = 7, y = 7;
    ASSERT_TRUE(getsec(x, y, {-1, 2}, {1, 2}, {3, -1}, {3, 1}));  // y = 2 and x = 3
    EXPECT_DOUBLE_EQ(x, 3);
    EXPECT_DOUBLE_EQ(y, 2);
    ASSERT_TRUE(getsec(x, y, {0, 0}, {1, 1}, {0, 2}, {2, 0}));  // diagonals
    EXPECT_DOUBLE_EQ(x, 1);
    EXPECT_DOUBLE_EQ(y, 1);
    ASSERT_TRUE(getsec(x, y, {5, -1}, {5, 1}, {0, 4}, {1, 4}));  // vertical first line
    EXPECT_DOUBLE_EQ(x, 5);
    EXPECT_DOUBLE_EQ(y, 4);

    // The 7s act as sentinels. Each refused case below must leave x and y exactly as they were.
    x = y = 7;
    EXPECT_FALSE(getsec(x, y, {0, 0}, {1, 0}, {0, 1}, {5, 1}));  // parallel
    EXPECT_FALSE(getsec(x, y, {0, 0}, {1, 1}, {3, 3}, {2, 2}));  // the same line, reversed
    EXPECT_FALSE(getsec(x, y, {2, 2}, {2, 2}, {0, 1}, {5, 1}));  // no direction
    EXPECT_EQ(x, 7);
    EXPECT_EQ(y, 7);
}

// The angle always falls in [-3π, -π], and its sine is negated because screen y grows downward.
// For (1,0) the angle is -2π. For (0,1) it is -5π/2, where cos is 0 and -sin is 1. A zero-length
// chord gives -π.
TEST(Geta, GivesTheChordDirectionOnTheScreen) {
    EXPECT_DOUBLE_EQ(geta(0, 0, 1, 0), -2 * kPi);
    EXPECT_DOUBLE_EQ(geta(0, 0, 0, 1), -5 * kPi / 2);
    EXPECT_DOUBLE_EQ(geta(0, 0, -1, 0), -kPi);
    EXPECT_DOUBLE_EQ(geta(0, 0, 0, -1), -3 * kPi / 2);
    EXPECT_DOUBLE_EQ(geta(2, 2, 2, 2), -kPi);
    // (cos g, -sin g) is the unit direction of any chord.
    std::mt19937 rng(3);
    std::uniform_real_distribution<double> u(-50, 50);
    for (int i = 0; i < 1000; ++i) {
        const double x1 = u(rng), y1 = u(rng), x2 = u(rng), y2 = u(rng);
        const double len = std::hypot(x2 - x1, y2 - y1);
        const double g = geta(x1, y1, x2, y2);
        EXPECT_NEAR(std::cos(g), (x2 - x1) / len, 1e-9);
        EXPECT_NEAR(-std::sin(g), (y2 - y1) / len, 1e-9);
        EXPECT_GE(g, -3 * kPi);
        EXPECT_LE(g, -kPi);
    }
}

void expectSegment(const TOutlineSegment& s, double x1, double y1, double x2, double y2) {
    EXPECT_NEAR(s.x1, x1, 1e-12);
    EXPECT_NEAR(s.y1, y1, 1e-12);
    EXPECT_NEAR(s.x2, x2, 1e-12);
    EXPECT_NEAR(s.y2, y2, 1e-12);
}

// buildRectangle(d, 10, 5) spans x from -10 to 10 and y from -5 to 5. Moving each side 1 inward
// with mitred corners gives corners at (±9, ±4).
TEST(Getline, MitresRectangleCornersOrMovesSidesOnTheirOwn) {
    TSealDesign d;
    buildRectangle(d, 10, 5);
    SegmentList out;
    getline(d.segments, out, 1, false, 4);
    expectSegment(out[1], -9, -4, 9, -4);
    expectSegment(out[2], 9, -4, 9, 4);
    expectSegment(out[3], 9, 4, -9, 4);
    expectSegment(out[4], -9, 4, -9, -4);

    // With the flag set, each side moves on its own and keeps its length. The top side moves to y
    // = -4 but still runs from x = -10 to x = 10.
    getline(d.segments, out, 1, true, 4);
    expectSegment(out[1], -10, -4, 10, -4);
    expectSegment(out[2], 9, -5, 9, 5);

    // Outward with mitres, and in place.
    SegmentList same = d.segments;
    getline(same, same, -1, false, 4);
    expectSegment(same[1], -11, -6, 11, -6);
    expectSegment(same[4], -11, 6, -11, -6);
}

// Collinear neighbours have no single crossing point, so their offsets are joined at the shared
// offset point (0,-9).
TEST(Getline, JoinsCornersWithoutAMitrePoint) {
    SegmentList src{};
    // A square whose top side is split in two collinear halves.
    src[1] = {-10, -10, 0, -10};
    src[2] = {0, -10, 10, -10};
    src[3] = {10, -10, 10, 10};
    src[4] = {10, 10, -10, 10};
    src[5] = {-10, 10, -10, -10};
    SegmentList out;
    getline(src, out, 1, false, 5);
    expectSegment(out[1], -9, -9, 0, -9);
    expectSegment(out[2], 0, -9, 9, -9);

    // A spike: a segment followed by its reverse meets at the offset tip.
    src[1] = {-10, -10, 10, -10};
    src[2] = {10, -10, 10, 10};
    src[3] = {10, 10, 10, 20};
    src[4] = {10, 20, 10, 10};
    src[5] = {10, 10, -10, 10};
    src[6] = {-10, 10, -10, -10};
    getline(src, out, 1, false, 6);
    expectSegment(out[3], 9, 10, 9, 20);  // collinear with side 2: joined at its end
    expectSegment(out[4], 9, 20, 9, 9);

    // A zero-length segment at a corner bevels it: it runs from the end of the
    // side before it to the start of the side after it.
    src[1] = {-10, -10, 10, -10};
    src[2] = {10, -10, 10, -10};
    src[3] = {10, -10, 10, 10};
    src[4] = {10, 10, -10, 10};
    src[5] = {-10, 10, -10, -10};
    getline(src, out, 1, false, 5);
    expectSegment(out[1], -9, -9, 10, -9);
    expectSegment(out[2], 10, -9, 9, -10);
    expectSegment(out[3], 9, -10, 9, 9);
    // Only x1 and y2 are checked, which are the ends taken from neighbouring sides at the bevelled
    // corner.
    for (int k = 1; k <= 5; ++k) {
        EXPECT_TRUE(std::isfinite(out[k].x1) && std::isfinite(out[k].y2)) << k;
    }
}

// Segment 2 starts at (10,-9), not at segment 1's end (10,-10). Segment 1 therefore ends at
// segment 2's unshifted start, and segment 2 starts at its own offset start (9,-9).
TEST(Getline, KeepsSeparateCornersApartAndClampsTheCount) {
    SegmentList src{};
    src[1] = {-10, -10, 10, -10};
    src[2] = {10, -9, 10, 10};  // does not start where segment 1 ends
    src[3] = {10, 10, -10, -10};
    SegmentList out;
    getline(src, out, 1, false, 3);
    expectSegment(out[1], out[1].x1, out[1].y1, 10, -9);  // B, not a mitre
    EXPECT_NEAR(out[2].x1, 9, 1e-12);
    EXPECT_NEAR(out[2].y1, -9, 1e-12);

    // Counts beyond the list are clamped instead of running off its end.
    SegmentList big{};
    // There is nothing to compare here. These calls only have to return without reading or writing
    // outside the list.
    getline(big, out, 1, false, 5000);
    getline(big, out, 1, false, -3);
}

// The walk of the inner radius, sample by sample, as a reference.
double walkedInnerRadius(const TSealDesign& d) {
    // The value -1 marks that no sample has been taken yet. Each step adds 0.01 before sampling,
    // so the first end of a segment is never sampled. The loop stops once the next step would
    // reach the segment's length.
    double r2 = -1;
    for (int k = 1; k <= d.segmentCount; ++k) {
        const TOutlineSegment& s = d.segments[k];
        const double len = std::hypot(s.x2 - s.x1, s.y2 - s.y1);
        if (len == 0) continue;
        double t = 0;
        do {
            t += 0.01;
            const double x = s.x1 + (s.x2 - s.x1) * t / len;
            const double y = s.y1 + (s.y2 - s.y1) * t / len;
            if (r2 == -1 || x * x + y * y < r2) r2 = x * x + y * y;
        } while (t + 0.01 < len);
    }
    return std::sqrt(r2);
}

// An ellipse gives the smaller of its radii, 12 of 19 and 12. The rectangle with half-sizes 10 is
// sampled, so the result is at least 10 and within 0.01 of it. The hexagon of radius 10 gives its
// apothem, 10·cos(π/6) ≈ 8.66.
TEST(Getradius, ByKind) {
    TSealDesign d;
    d.outlineKind = TOutlineKind::Circle;
    d.radiusMm = 17;
    getradius(d);
    EXPECT_EQ(d.innerRadiusMm, 17);

    d.outlineKind = TOutlineKind::Ellipse;
    d.radiusXMm = 19;
    d.radiusYMm = 12;
    getradius(d);
    EXPECT_EQ(d.innerRadiusMm, 12);

    d.outlineKind = TOutlineKind::Rectangle;
    buildRectangle(d, 10, 10);
    getradius(d);
    EXPECT_NEAR(d.innerRadiusMm, 10, 0.01);
    EXPECT_GE(d.innerRadiusMm, 10);

    d.outlineKind = TOutlineKind::Polygon;
    buildRegularPolygon(d, 6, 10, 0);
    getradius(d);
    EXPECT_NEAR(d.innerRadiusMm, 10 * std::cos(kPi / 6), 0.01);

    // Nothing to sample: the value stays.
    d.outlineKind = TOutlineKind::Polyline;
    d.segmentCount = 0;
    d.innerRadiusMm = 4;
    getradius(d);
    EXPECT_EQ(d.innerRadiusMm, 4);
    d.segmentCount = 1;
    d.segments[1] = {3, 3, 3, 3};  // zero length: skipped
    getradius(d);
    EXPECT_EQ(d.innerRadiusMm, 4);

    d.outlineKind = TOutlineKind::None;
    d.innerRadiusMm = 5;
    getradius(d);
    EXPECT_EQ(d.innerRadiusMm, 5);
}

TEST(Getradius, MatchesTheSampleWalkOnRandomPolylines) {
    std::mt19937 rng(11);
    std::uniform_real_distribution<double> u(-25, 25);
    std::uniform_int_distribution<int> count(1, 12);
    for (int trial = 0; trial < 300; ++trial) {
        TSealDesign d;
        d.outlineKind = TOutlineKind::Polyline;
        d.segmentCount = count(rng);
        for (int k = 1; k <= d.segmentCount; ++k) {
            d.segments[k] = {u(rng), u(rng), u(rng), u(rng)};
            // Every fifth trial moves x2 at most 0.025 from x1, which makes nearly vertical
            // segments.
            if (trial % 5 == 0) d.segments[k].x2 = d.segments[k].x1 + u(rng) * 1e-3;  // tiny
        }
        getradius(d);
        EXPECT_NEAR(d.innerRadiusMm, walkedInnerRadius(d), 1e-9) << "trial " << trial;
    }
}

// For each side count, and for shift 0 or half the count, the ring must close exactly, and every
// corner must lie at radius 10 with one of them at the top, (0,-10).
TEST(Shapes, RegularPolygonHasACornerOnTopWhateverItsShift) {
    for (int n : {3, 4, 7, 100}) {
        for (int shift : {0, n / 2}) {
            TSealDesign d;
            buildRegularPolygon(d, n, 10, shift);
            ASSERT_EQ(d.segmentCount, n);
            bool top = false;
            for (int k = 1; k <= n; ++k) {
                const TOutlineSegment& s = d.segments[k];
                const TOutlineSegment& next = d.segments[k % n + 1];
                EXPECT_EQ(s.x2, next.x1);  // a closed ring, exactly
                EXPECT_EQ(s.y2, next.y1);
                EXPECT_NEAR(std::hypot(s.x1, s.y1), 10, 1e-12);
                top = top || (std::abs(s.x1) < 1e-9 && std::abs(s.y1 + 10) < 1e-9);
            }
            EXPECT_TRUE(top) << n << " " << shift;
        }
    }
    TSealDesign d;
    buildRegularPolygon(d, 4, 10, 2);
    // A shift of 2 on a square turns corner 0 to the bottom. Side counts are clamped to the range
    // 3..100, so 1 becomes 3 and 5000 becomes 100.
    EXPECT_NEAR(d.segments[1].x1, 0, 1e-12);  // corner 0 at the bottom, s = 2
    EXPECT_NEAR(d.segments[1].y1, 10, 1e-12);
    buildRegularPolygon(d, 1, 10, 0);
    EXPECT_EQ(d.segmentCount, 3);
    buildRegularPolygon(d, 5000, 10, 0);
    EXPECT_EQ(d.segmentCount, 100);
}

// The half-sizes 19 and 12 give corners at (±19, ±12). The sides run clockwise on screen, starting
// at the top left.
TEST(Shapes, RectangleRunsClockwiseFromTheTopLeft) {
    TSealDesign d;
    buildRectangle(d, 19, 12);
    EXPECT_EQ(d.segmentCount, 4);
    EXPECT_EQ(d.segments[1], (TOutlineSegment{-19, -12, 19, -12}));
    EXPECT_EQ(d.segments[2], (TOutlineSegment{19, -12, 19, 12}));
    EXPECT_EQ(d.segments[3], (TOutlineSegment{19, 12, -19, 12}));
    EXPECT_EQ(d.segments[4], (TOutlineSegment{-19, 12, -19, -12}));
}

}  // namespace
}  // namespace velund
