#include "edgetext/edge_path.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>

namespace velund {
namespace {

constexpr double kPi = std::numbers::pi;

// The angle's direction on the screen, (cos a, -sin a).
void expectDirection(double angle, double dx, double dy) {
    EXPECT_NEAR(std::cos(angle), dx, 1e-9);
    EXPECT_NEAR(-std::sin(angle), dy, 1e-9);
}

SegmentList rectangle(double a, double b) {
    SegmentList s{};
    s[1] = {-a, -b, a, -b};
    s[2] = {a, -b, a, b};
    s[3] = {a, b, -a, b};
    s[4] = {-a, b, -a, -b};
    return s;
}

TEST(SegmentPath, PointsEveryHundredthOfAMillimetreClockwise) {
    const SegmentList s = rectangle(10, 5);
    EdgePath path;
    buildSegmentPath(path, s, 4);
    EXPECT_DOUBLE_EQ(path.lengthMm, 60);
    // About 100 points per millimetre; each side's last point is short of its end.
    EXPECT_NEAR(static_cast<double>(path.points.size()), 6000, 8);
    const PathPoint& first = path.points.front();
    EXPECT_NEAR(first.x, -9.99, 1e-12);
    EXPECT_DOUBLE_EQ(first.y, -5);
    for (std::size_t i = 1; i < 1990; ++i)
        ASSERT_NEAR(path.points[i].x - path.points[i - 1].x, 0.01, 1e-9) << i;
    // Top runs right, right side down, bottom left, left side up: clockwise.
    struct Probe {
        double x, y, dx, dy;
    };
    for (const Probe& p :
         {Probe{0, -5, 1, 0}, Probe{10, 0, 0, 1}, Probe{0, 5, -1, 0}, Probe{-10, 0, 0, -1}}) {
        for (const PathPoint& q : path.points) {
            if (std::abs(q.x - p.x) < 0.006 && std::abs(q.y - p.y) < 0.006) {
                expectDirection(q.angle, p.dx, p.dy);
            }
        }
    }
    // A side given the other way round keeps the clockwise angle.
    TOutlineSegment reversedTop{10, -5, -10, -5};
    expectDirection(segmentCharAngle(reversedTop), 1, 0);
}

TEST(SegmentPath, SegmentsOfNoLengthGetNoPoints) {
    SegmentList s = rectangle(10, 5);
    s[5] = s[4];
    s[4] = {-10, 5, -10, 5};  // a repeated corner
    EdgePath path;
    buildSegmentPath(path, s, 5);
    EXPECT_DOUBLE_EQ(path.lengthMm, 60);
    for (const PathPoint& p : path.points) {
        ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.angle));
    }
    // Only zero-length segments: an empty path.
    SegmentList dots{};
    dots[1] = {1, 1, 1, 1};
    buildSegmentPath(path, dots, 1);
    EXPECT_EQ(path.last(), -1);
    EXPECT_EQ(path.lengthMm, 0);
}

TEST(SegmentPath, LongOutlinesFitTheStoreEvenly) {
    // A 4000 mm outline would need 400 000 points at 0.01 mm.
    const SegmentList s = rectangle(600, 400);
    EdgePath path;
    buildSegmentPath(path, s, 4);
    EXPECT_LE(path.points.size(), static_cast<std::size_t>(kMaxPathPoints));
    EXPECT_GT(path.points.size(), static_cast<std::size_t>(kMaxPathPoints) - 20);
    // The whole outline is covered: the last point is near the end of the last side.
    EXPECT_NEAR(path.points.back().x, -600, 0.05);
    EXPECT_NEAR(path.points.back().y, -400, 0.05);
    // Evenly: the same spacing on every side.
    const double spacing = path.points[1].x - path.points[0].x;
    EXPECT_NEAR(spacing, 4000.0 / static_cast<double>(path.points.size()), 0.001);
}

TEST(SidePath, ForwardsAndBackwardsWithTheSidesAngle) {
    const TOutlineSegment right{10, -5, 10, 5};
    EdgePath forward, backward;
    buildSidePath(forward, right, false);
    buildSidePath(backward, right, true);
    EXPECT_DOUBLE_EQ(forward.lengthMm, 10);
    EXPECT_EQ(forward.points.size(), backward.points.size());
    EXPECT_NEAR(forward.points.front().y, -4.99, 1e-12);
    EXPECT_NEAR(backward.points.front().y, 4.99, 1e-12);
    for (std::size_t i = 0; i < forward.points.size(); ++i) {
        ASSERT_NEAR(forward.points[i].y, -backward.points[i].y, 1e-9);
        ASSERT_EQ(forward.points[i].angle, backward.points[i].angle);
    }
    expectDirection(forward.points[0].angle, 0, 1);
    // A side of no length has no path.
    buildSidePath(forward, {3, 3, 3, 3}, false);
    EXPECT_EQ(forward.last(), -1);
}

TEST(EllipsePath, StartsAtTheBottomAndRunsClockwise) {
    EdgePath path;
    const double step = kPi * 19 * 19 / 20000;
    buildEllipsePath(path, 18, 18, step);
    const long long N = path.last();
    EXPECT_NEAR(path.lengthMm, 2 * kPi * 18, 0.01);
    // Each point lies at least `step` past the one before.
    EXPECT_LE(static_cast<double>(N), 2 * kPi * 18 / step);
    EXPECT_GT(static_cast<double>(N), 0.97 * 2 * kPi * 18 / step);
    EXPECT_NEAR(path.points[0].x, 0, 1e-9);
    EXPECT_NEAR(path.points[0].y, 18, 1e-9);
    // A quarter of the way round: the left; half: the top; three quarters: the right.
    auto at = [&](double fraction) { return path.points[static_cast<std::size_t>(N * fraction)]; };
    EXPECT_NEAR(at(0.25).x, -18, 0.05);
    EXPECT_NEAR(at(0.5).y, -18, 0.05);
    EXPECT_NEAR(at(0.75).x, 18, 0.05);
    // The direction of travel: left at the bottom, up on the left, right at the top.
    EXPECT_NEAR(std::cos(path.points[0].angle), -1, 0.01);
    const PathPoint left = at(0.25), top = at(0.5);
    EXPECT_NEAR(-std::sin(left.angle), -1, 0.01);
    EXPECT_NEAR(std::cos(top.angle), 1, 0.01);
}

TEST(EllipsePath, EqualsTheStepByStepWalk) {
    std::mt19937 random(20240613);
    std::uniform_real_distribution<double> radius(0.05, 120), depth(0, 1);
    for (int trial = 0; trial < 40; ++trial) {
        const double rx = radius(random), ry = radius(random);
        const double a = rx * (1 - depth(random)), b = ry * (1 - depth(random));
        const double step = kPi * rx * ry / 20000;
        EdgePath fast, reference;
        buildEllipsePath(fast, a, b, step);
        buildEllipsePathReference(reference, a, b, step);
        ASSERT_EQ(fast.points, reference.points) << rx << " " << ry << " " << a << " " << b;
        ASSERT_EQ(fast.lengthMm, reference.lengthMm);
    }
    // Degenerate ellipses: a point, a line, radii past the depth.
    for (auto [a, b, step] :
         {std::tuple{0.0, 0.0, 0.0}, std::tuple{5.0, 0.0, 0.01}, std::tuple{-2.0, -3.0, 0.05}}) {
        EdgePath fast, reference;
        buildEllipsePath(fast, a, b, step);
        buildEllipsePathReference(reference, a, b, step);
        EXPECT_EQ(fast.points, reference.points);
        EXPECT_LE(fast.points.size(), static_cast<std::size_t>(kMaxPathPoints));
        for (const PathPoint& p : fast.points)
            ASSERT_TRUE(std::isfinite(p.angle));
    }
}

}  // namespace
}  // namespace velund
