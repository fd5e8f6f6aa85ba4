#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "raster/negative_mirror.h"
#include "raster/rotation.h"
#include "test_seal.h"

namespace velund {
namespace {

constexpr Color kInk = 0x2040C0;

Bitmap seal(int n) {
    Bitmap b(n, n, PixelFormat::Rgb16);
    testing::drawSeal(b);
    return b;
}

Bitmap noise(int w, int h, std::uint64_t seed) {
    Bitmap b(w, h, PixelFormat::Rgb16);
    RandomGenerator r(seed);
    for (Color& c : b.pixels())
        c = static_cast<Color>(r.next() & 0xFFFFFF);
    return b;
}

std::vector<Point> inkPixels(const Bitmap& b) {
    std::vector<Point> v;
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x)
            if (b.pixel(x, y) != kWhite) v.push_back({x, y});
    return v;
}

TEST(Rotation, FullTurnsLeaveTheRasterUnchanged) {
    for (int n : {300, 301}) {
        const Bitmap original = seal(n);
        for (int angle : {360, -360}) {
            Bitmap b = original;
            rotatePlain(b, angle);
            EXPECT_EQ(b, original) << n << " " << angle;
        }
    }
}

TEST(Rotation, QuarterTurnsAndTheRightNeighbourRule) {
    const int n = 101, c = 50;
    struct Case {
        int angle;
        std::vector<std::pair<Point, Color>> source;
        std::vector<Point> expected;
    };
    const Case cases[] = {
        // Right of the centre goes below it.
        {90, {{{c + 10, c}, kInk}}, {{c, c + 10}}},
        {-90, {{{c + 10, c}, kInk}}, {{c, c - 10}}},
        {180, {{{c + 10, c + 3}, kInk}}, {{c - 10, c - 3}}},
        // Same colour on the right: the rotated pixel's right neighbour too.
        {90,
         {{{c + 10, c}, kInk}, {{c + 11, c}, kInk}},
         {{c, c + 10}, {c + 1, c + 10}, {c, c + 11}}},
        // Another colour on the right: no extra pixel.
        {90, {{{c + 10, c}, kInk}, {{c + 11, c}, 0x000001}}, {{c, c + 10}, {c, c + 11}}},
        // The background is not white: it turns with the seal.
        {90, {{{0, 0}, testing::kBackground}}, {{100, 0}}},
        // Landing outside: dropped.
        {45, {{{100, 100}, kInk}}, {}},
    };
    for (const Case& t : cases) {
        Bitmap b(n, n, PixelFormat::Rgb16, kWhite);
        for (const auto& [p, color] : t.source)
            b.setPixel(p.x, p.y, color);
        rotatePlain(b, t.angle);
        std::vector<Point> expected = t.expected;
        std::sort(expected.begin(), expected.end(),
                  [](Point a, Point b) { return a.y != b.y ? a.y < b.y : a.x < b.x; });
        EXPECT_EQ(inkPixels(b), expected) << t.angle << " " << t.source.size();
    }
}

TEST(Rotation, WhiteStaysWhiteAndZeroDoesNothing) {
    const Bitmap white(120, 120, PixelFormat::Rgb16, kWhite);
    RandomGenerator random(1);
    for (int angle : {17, -45, 90, 300}) {
        Bitmap a = white, b = white;
        rotatePlain(a, angle);
        rotateGhosted(b, angle, random);
        EXPECT_EQ(a, white);
        EXPECT_EQ(b, white);
    }
    const Bitmap original = seal(120);
    Bitmap b = original;
    rotatePlain(b, 0);
    rotateGhosted(b, 0, random);
    EXPECT_EQ(b, original);
}

// The fast ghosted rotation against the reference written as the rule
// reads: the same pixels and the same random numbers drawn, for odd and even
// sides, both directions, small and whole turns and a raster of one colour.
TEST(Rotation, GhostedGivesTheReferencesPixels) {
    struct Case {
        int side, angle;
        std::uint64_t seed;
    };
    for (const Case c : {Case{301, 30, 1}, Case{300, 7, 2}, Case{257, -20, 3}, Case{200, 90, 4},
                         Case{150, 360, 5}, Case{150, -360, 6}, Case{99, 2, 7}}) {
        const Bitmap original = seal(c.side);
        Bitmap fast = original, reference = original;
        RandomGenerator fastRandom(c.seed), referenceRandom(c.seed);
        rotateGhosted(fast, c.angle, fastRandom);
        rotateGhostedReference(reference, c.angle, referenceRandom);
        EXPECT_EQ(fast, reference) << c.side << " by " << c.angle;
        EXPECT_EQ(fastRandom.next(), referenceRandom.next()) << c.side << " by " << c.angle;
    }
    Bitmap allInk(64, 64, PixelFormat::Rgb16, 0x000000), allInkReference = allInk;
    RandomGenerator a(9), b(9);
    rotateGhosted(allInk, 45, a);
    rotateGhostedReference(allInkReference, 45, b);
    EXPECT_EQ(allInk, allInkReference);
}

// A ghosted rotation cancelled part way (through its progress) leaves the
// generator where the reference leaves it: the draws made ahead and not used
// are not lost from the sequence. Cancelled early, in the middle and near the
// end, over several blocks of draws.
TEST(Rotation, CancelledGhostedRotationDrawsWhatTheReferenceDraws) {
    const Bitmap original = seal(257);
    for (const int cancelAfter : {2, 40, 90}) {
        for (const int angle : {30, -75, 200}) {
            const auto run = [&](auto rotate) {
                Bitmap b = original;
                RandomGenerator random(11);
                ProgressReporter progress;
                progress.setEnabled(true);
                int reports = 0;
                progress.setCancelCheck([&] { return ++reports >= cancelAfter; });
                EXPECT_THROW(rotate(b, angle, random, &progress), WorkCancelled);
                return std::pair{b, random.next()};
            };
            const auto fast = run([](Bitmap& b, int a, RandomGenerator& r, ProgressReporter* p) {
                rotateGhosted(b, a, r, p);
            });
            const auto reference =
                run([](Bitmap& b, int a, RandomGenerator& r, ProgressReporter* p) {
                    rotateGhostedReference(b, a, r, p);
                });
            EXPECT_EQ(fast.first, reference.first) << angle << " after " << cancelAfter;
            EXPECT_EQ(fast.second, reference.second) << angle << " after " << cancelAfter;
        }
    }
}

TEST(Rotation, GhostedByOneDegreeEqualsPlain) {
    const Bitmap original = seal(301);
    for (int angle : {1, -1}) {
        Bitmap plain = original, ghosted = original;
        RandomGenerator random(8);
        rotatePlain(plain, angle);
        rotateGhosted(ghosted, angle, random);
        EXPECT_EQ(ghosted, plain) << angle;
    }
}

TEST(Rotation, GhostsFadeTowardTheStartOnTheSideOfTheTurn) {
    const int n = 501, c = 250;
    for (int angle : {30, -30}) {
        Bitmap single(n, n, PixelFormat::Rgb16, kWhite);
        single.setPixel(c + 200, c, kInk);
        Bitmap finalOnly = single;
        rotatePlain(finalOnly, angle);
        const Point final = inkPixels(finalOnly).at(0);

        RandomGenerator random(21);
        int early = 0, late = 0, total = 0;
        const int runs = 400;
        for (int run = 0; run < runs; ++run) {
            Bitmap b = single;
            rotateGhosted(b, angle, random);
            ASSERT_EQ(b.pixel(final.x, final.y), kInk);  // always at the final angle
            for (const Point p : inkPixels(b)) {
                if (p == final) continue;
                ++total;
                // Ghosts lie on the arc the pixel turned through: below the
                // centre for a clockwise turn, above it otherwise.
                ASSERT_TRUE(angle > 0 ? p.y > c : p.y < c) << p.x << "," << p.y;
                const int k = static_cast<int>(
                    std::lround(std::abs(std::atan2(p.y - c, p.x - c)) * 180 / std::numbers::pi));
                (k <= 15 ? early : late) += 1;
            }
        }
        // Sum over k = 1..29 of (k / 30)^4 is about 5.5 ghosts a run; the
        // first half of the turn holds only about 4 % of them.
        EXPECT_GT(total, runs * 45 / 10);
        EXPECT_LT(total, runs * 65 / 10);
        EXPECT_LT(early * 8, late);
    }
}

TEST(NegativeAndMirror, TwiceRestoresTheRaster) {
    for (auto [w, h] : {std::pair{300, 300}, {301, 301}, {7, 3}, {1, 4}}) {
        const Bitmap original = noise(w, h, 3);
        Bitmap b = original;
        negative(b);
        EXPECT_NE(b, original);
        negative(b);
        EXPECT_EQ(b, original);
        mirror(b);
        if (w > 2) {
            EXPECT_NE(b, original);
        }
        mirror(b);
        EXPECT_EQ(b, original);
    }
}

TEST(NegativeAndMirror, ExactPixels) {
    Bitmap b(3, 1, PixelFormat::Rgb16);
    b.setPixel(0, 0, kWhite);
    b.setPixel(1, 0, rgb(255, 0, 0));
    b.setPixel(2, 0, 0x123456);
    negative(b);
    EXPECT_EQ(b.pixel(0, 0), kBlack);
    EXPECT_EQ(b.pixel(1, 0), rgb(0, 255, 255));
    EXPECT_EQ(b.pixel(2, 0), 0xEDCBA9u);
    Bitmap white(50, 40, PixelFormat::Rgb16, kWhite);
    mirror(white);
    EXPECT_EQ(white, Bitmap(50, 40, PixelFormat::Rgb16, kWhite));
    negative(white);
    EXPECT_EQ(white, Bitmap(50, 40, PixelFormat::Rgb16, kBlack));

    // Column x takes column w - x; column 0 keeps its pixels.
    for (int w : {6, 7}) {
        const Bitmap original = noise(w, 5, 9);
        Bitmap m = original;
        mirror(m);
        for (int y = 0; y < 5; ++y)
            for (int x = 0; x < w; ++x)
                ASSERT_EQ(m.pixel(x, y), original.pixel(x == 0 ? 0 : w - x, y)) << w << ":" << x;
    }
}

}  // namespace
}  // namespace velund
