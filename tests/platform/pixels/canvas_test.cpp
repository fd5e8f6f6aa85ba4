/*
 * Tests for Bitmap storage and Canvas drawing. Each test fills a small bitmap with one colour,
 * draws on it through a Canvas built over that bitmap, and then reads pixels straight from the
 * bitmap. The helpers inkBox and countColor summarise a result as the bounding box of changed
 * pixels or as a count of one colour. Harder cases are checked against a slow reference instead of
 * fixed pixels: even-odd crossing counts for polygons, a block AND for stretching, and ellipses
 * drawn one at a time for the batched ellipse calls.
 */
#include "platform/pixels/canvas.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "platform/pixels/ellipses_on_paper.h"

namespace velund {
namespace {

// kBg, kInk and kPen must stay distinct colours, because the tests tell background, brush and pen
// pixels apart by equality alone.
constexpr Color kBg = 0xFDFDFD;
constexpr Color kInk = 0x0000FF;
constexpr Color kPen = 0x00FF00;

// An empty box is one whose right is less than its left, so comparing it with any box that holds a
// pixel fails.
struct Box {
    int left, top, right, bottom;  // inclusive; right < left when nothing
    friend bool operator==(const Box&, const Box&) = default;
};

// The box starts out inverted, so the first non-background pixel sets all four sides. On an
// all-background 10 × 10 bitmap it comes back as {10, 10, -1, -1}.
Box inkBox(const Bitmap& b, Color bg = kBg) {
    Box box{b.width(), b.height(), -1, -1};
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x)
            if (b.pixel(x, y) != bg) {
                box.left = std::min(box.left, x);
                box.top = std::min(box.top, y);
                box.right = std::max(box.right, x);
                box.bottom = std::max(box.bottom, y);
            }
    return box;
}

// Counts exact matches over every stored pixel. A near miss, such as a rounded colour, is not
// counted.
int countColor(const Bitmap& b, Color c) {
    int n = 0;
    // The bool comparison adds 0 or 1.
    for (Color p : b.pixels())
        n += p == c;
    return n;
}

TEST(Bitmap, CopiesAreIndependentAndResizeKeepsTopLeft) {
    Bitmap a(4, 3, PixelFormat::Rgb16, kBg);
    a.setPixel(1, 1, kInk);
    // The copy must have its own pixels: writing white into b leaves a's pixel as kInk.
    Bitmap b = a;
    b.setPixel(1, 1, kWhite);
    EXPECT_EQ(a.pixel(1, 1), kInk);
    // Shrinking the height to 2 still keeps row 1, so (1, 1) survives. Column 5 lies beyond the
    // old width of 4 and so is newly made.
    a.resize(6, 2);
    EXPECT_EQ(a.width(), 6);
    EXPECT_EQ(a.pixel(1, 1), kInk);
    EXPECT_EQ(a.pixel(5, 0), kWhite);  // new pixels are white
    EXPECT_EQ(a.format(), PixelFormat::Rgb16);
    // A negative side gives an empty bitmap rather than a failure.
    a.resize(-3, 5);
    EXPECT_TRUE(a.empty());
}

TEST(Bitmap, SixteenBitKeepsFullPrecision) {
    // kBg and kWhite are close colours, and both must read back unchanged from the 16-bit format.
    Bitmap b(2, 1, PixelFormat::Rgb16, kBg);
    b.setPixel(1, 0, kWhite);
    EXPECT_EQ(b.pixel(0, 0), kBg);
    EXPECT_EQ(b.pixel(1, 0), kWhite);
}

TEST(Bitmap, MonoHoldsOnlyBlackAndWhite) {
    // A new one-bit bitmap reads white. Writes are thresholded: dark grey and blue go black, light
    // grey goes white.
    Bitmap m(3, 1, PixelFormat::Mono1);
    EXPECT_EQ(m.pixel(0, 0), kWhite);
    m.setPixel(0, 0, 0x202020);
    m.setPixel(1, 0, 0xE0E0E0);
    m.setPixel(2, 0, kInk);
    EXPECT_EQ(m.pixel(0, 0), kBlack);
    EXPECT_EQ(m.pixel(1, 0), kWhite);
    EXPECT_EQ(m.pixel(2, 0), kBlack);
    // Converting the format thresholds too. 0x808080 becomes white and 0x7F7F7F becomes black, so
    // the cut lies between those two greys.
    Bitmap c(2, 1, PixelFormat::Rgb32, 0x808080);
    c.setPixel(1, 0, 0x7F7F7F);
    c.setFormat(PixelFormat::Mono1);
    EXPECT_EQ(c.pixel(0, 0), kWhite);
    EXPECT_EQ(c.pixel(1, 0), kBlack);
}

TEST(Bitmap, OutsideReadsMatchNoColourAndWritesAreDropped) {
    Bitmap b(3, 3, PixelFormat::Rgb32, kBg);
    // Points just past each edge, plus the extreme int values, must neither read nor write inside
    // the bitmap.
    for (auto [x, y] : {std::pair{-1, 0}, {0, -1}, {3, 0}, {0, 3}, {INT32_MIN, INT32_MAX}}) {
        EXPECT_EQ(b.pixel(x, y), kInvalidColor);
        // The invalid colour has high bits set, so no 24-bit colour can ever compare equal to an
        // outside read.
        EXPECT_NE(b.pixel(x, y) & 0xFF000000u, 0u);
        b.setPixel(x, y, kInk);
    }
    // All nine pixels are still background, so every outside write was dropped.
    EXPECT_EQ(countColor(b, kBg), 9);
}

TEST(Canvas, FillRectExcludesRightAndBottomAndClips) {
    Bitmap b(10, 10, PixelFormat::Rgb32, kBg);
    Canvas c(b);
    c.setBrushColor(kInk);
    // The corners are sorted to left 2, top 3, right 7, bottom 6, and the right column and bottom
    // row are left out. That paints columns 2..6 by rows 3..5, which is 5 × 3 = 15 pixels.
    c.fillRect(7, 6, 2, 3);  // reversed corners
    EXPECT_EQ(inkBox(b), (Box{2, 3, 6, 5}));
    EXPECT_EQ(countColor(b, kInk), 15);
    // Clipped to column 0 over all rows. Column 1 is the excluded right edge.
    c.fillRect(-5, -5, 1, 100);
    EXPECT_EQ(b.pixel(0, 9), kInk);
    EXPECT_EQ(b.pixel(1, 9), kBg);
}

TEST(Canvas, EllipseFillsItsBoxWithoutRightAndBottomEdges) {
    struct Case {
        int x1, y1, x2, y2;
    };
    // The cases cover an ordinary box, a 1 × 1 box, tall and flat boxes, a large circle, and
    // reversed corners.
    for (const Case& k : {Case{2, 3, 12, 9}, Case{0, 0, 1, 1}, Case{5, 5, 6, 15}, Case{3, 4, 20, 5},
                          Case{1, 1, 40, 40}, Case{12, 9, 2, 3}}) {
        Bitmap b(50, 50, PixelFormat::Rgb32, kBg);
        Canvas c(b);
        c.setBrushColor(kInk);
        c.setPenColor(kInk);
        c.ellipse(k.x1, k.y1, k.x2, k.y2);
        // For {2, 3, 12, 9} this gives l = 2, r = 11, t = 3, bo = 8: the box minus its right
        // column and bottom row.
        const int l = std::min(k.x1, k.x2), r = std::max(k.x1, k.x2) - 1;
        const int t = std::min(k.y1, k.y2), bo = std::max(k.y1, k.y2) - 1;
        EXPECT_EQ(inkBox(b), (Box{l, t, r, bo}))
            << k.x1 << "," << k.y1 << "," << k.x2 << "," << k.y2;
        // Symmetric about both axes of the box.
        for (int y = t; y <= bo; ++y)
            for (int x = l; x <= r; ++x) {
                // Mirroring x to l + r - x must land on a pixel of the same colour.
                EXPECT_EQ(b.pixel(x, y), b.pixel(l + r - x, y));
                EXPECT_EQ(b.pixel(x, y), b.pixel(x, t + bo - y));
            }
    }
}

TEST(Canvas, EllipseWithEmptyBoxDrawsNothing) {
    Bitmap b(20, 20, PixelFormat::Rgb32, kBg);
    Canvas c(b);
    c.setBrushColor(kInk);
    // A zero-width or zero-height box paints nothing, so all 20 × 20 = 400 pixels stay background.
    c.ellipse(5, 5, 5, 15);
    c.ellipse(5, 5, 15, 5);
    EXPECT_EQ(countColor(b, kBg), 400);
}

TEST(Canvas, EllipseRadiiAlongTheAxes) {
    // A circle of radius 475 about (500, 500), as a seal ring is drawn.
    Bitmap b(1000, 1000, PixelFormat::Rgb16, kBg);
    Canvas c(b);
    c.setBrushColor(kInk);
    c.setPenColor(kInk);
    // The box 25..975 gives centre 500 and radius 475. The leftmost ink is at column 25, and 975
    // is excluded, so the rightmost is 974.
    c.ellipse(25, 25, 975, 975);
    EXPECT_EQ(b.pixel(25, 500), kInk);
    EXPECT_EQ(b.pixel(24, 500), kBg);
    EXPECT_EQ(b.pixel(974, 500), kInk);
    EXPECT_EQ(b.pixel(975, 500), kBg);
    EXPECT_EQ(b.pixel(500, 25), kInk);
    EXPECT_EQ(b.pixel(500, 974), kInk);
    EXPECT_EQ(b.pixel(500, 975), kBg);
    // Pixels near the diagonal: inside exactly when the centre is within 475.
    for (int d = 330; d < 345; ++d) {
        const double cx = 500 + d + 0.5 - 500, cy = cx;
        const bool inside = cx * cx + cy * cy <= 475.0 * 475.0;
        EXPECT_EQ(b.pixel(500 + d, 500 + d) == kInk, inside) << d;
    }
}

TEST(Canvas, EllipseBorderUsesThePen) {
    Bitmap b(40, 40, PixelFormat::Rgb32, kBg);
    Canvas c(b);
    c.setBrushColor(kInk);
    c.setPenColor(kPen);
    // The box spans columns 5..34 and rows 5..24. Its four extreme pixels must be pen, and its
    // centre must be brush.
    c.ellipse(5, 5, 35, 25);
    EXPECT_EQ(b.pixel(5, 15), kPen);
    EXPECT_EQ(b.pixel(34, 15), kPen);
    EXPECT_EQ(b.pixel(20, 5), kPen);
    EXPECT_EQ(b.pixel(20, 24), kPen);
    EXPECT_EQ(b.pixel(20, 15), kInk);
    // Every pen pixel touches the outside; every brush pixel does not.
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x) {
            const Color p = b.pixel(x, y);
            if (p == kBg) continue;
            // Only 4-neighbours count. Outside reads return the invalid colour, which never equals
            // kBg, but this ellipse stays clear of the bitmap edges anyway.
            const bool touches = b.pixel(x - 1, y) == kBg || b.pixel(x + 1, y) == kBg ||
                                 b.pixel(x, y - 1) == kBg || b.pixel(x, y + 1) == kBg;
            EXPECT_EQ(p == kPen, touches) << x << "," << y;
        }
}

// Ellipses drawn together, also over paper filled in the same pass, leave
// the pixels that drawing them one by one leaves: rings (ink then paper
// inside, which clears what lay there), boxes given corner first or
// reversed, flat or empty ones, ellipses that overlap without nesting or
// reach beyond the bitmap, into colour and one-bit bitmaps with something
// drawn before.
TEST(Canvas, EllipsesTogetherAreTheEllipsesOneByOne) {
    using E = Canvas::EllipseBox;
    // Each inner list is drawn in order and later ellipses cover earlier ones. The empty list must
    // leave the bitmap untouched.
    const std::vector<std::vector<E>> cases = {
        {{4, 4, 56, 46, kInk}, {9, 9, 51, 41, kWhite}},
        {{4, 4, 56, 56, kInk},
         {8, 8, 52, 52, kWhite},
         {11, 11, 49, 49, kInk},
         {14, 14, 46, 46, kWhite}},
        {{-20, -7, 70, 80, kInk}, {-3, 2, 64, 61, kWhite}},
        {{56, 46, 4, 4, kInk}, {51, 41, 9, 9, kWhite}},
        {{10, 10, 10, 40, kInk}, {10, 20, 40, 20, kWhite}, {12, 12, 48, 13, kPen}},
        {{0, 0, 40, 40, kInk}, {20, 10, 60, 50, kPen}, {5, 30, 55, 58, kWhite}},
        {{20, 20, 40, 40, kWhite}, {4, 4, 56, 56, kInk}},
        {{-100, -100, -50, -50, kInk}, {70, 70, 90, 90, kPen}, {29, 29, 31, 31, kInk}},
        {{1, 1, 59, 59, kInk}, {2, 2, 58, 58, kInk}, {30, 2, 31, 58, kWhite}},
        {},
    };
    // In one-bit bitmaps the colours collapse to black and white, so both paths must agree after
    // thresholding as well.
    for (const PixelFormat format : {PixelFormat::Rgb32, PixelFormat::Mono1}) {
        for (std::size_t i = 0; i < cases.size(); ++i) {
            // Something drawn before, inside and outside the ellipses.
            Bitmap before(60, 57, format, kBg);
            Canvas pre(before);
            pre.setBrushColor(kInk);
            pre.fillRect(25, 0, 35, 57);
            before.setPixel(30, 28, kPen);
            Bitmap oneByOne = before, together = before;
            Canvas c(oneByOne);
            // Giving the pen and brush the ellipse's colour makes each reference ellipse solid in
            // that one colour.
            for (const E& e : cases[i]) {
                c.setPenColor(e.color);
                c.setBrushColor(e.color);
                c.ellipse(e.x1, e.y1, e.x2, e.y2);
            }
            Canvas t(together);
            // These colours differ from the boxes' colours. The checks after ellipses() show it
            // draws with each box's own colour and leaves the canvas's pen and brush as they were.
            t.setPenColor(kPen);
            t.setBrushColor(kInk);
            t.ellipses(cases[i]);
            EXPECT_EQ(together, oneByOne)
                << "case " << i << ", format " << static_cast<int>(format);
            EXPECT_EQ(t.penColor(), kPen);
            EXPECT_EQ(t.brushColor(), kInk);

            // Paper first, then the ellipses, in one pass: as the bitmap
            // filled with paper and the ellipses drawn one by one.
            for (const Color paper : {kBg, kWhite}) {
                Bitmap filled = before;
                filled.fill(paper);
                Canvas f(filled);
                for (const E& e : cases[i]) {
                    f.setPenColor(e.color);
                    f.setBrushColor(e.color);
                    f.ellipse(e.x1, e.y1, e.x2, e.y2);
                }
                Bitmap onePass = before;
                fillThenEllipses(onePass, paper, cases[i]);
                EXPECT_EQ(onePass, filled) << "case " << i << ", format "
                                           << static_cast<int>(format) << ", paper " << paper;
            }
        }
    }
}

TEST(Canvas, LineSkipsItsEndPixelInEveryOctant) {
    const Point from{20, 20};
    // The ends cover the eight octants, the four axis directions and the four diagonals, all from
    // the same start.
    const Point ends[] = {{30, 23}, {23, 30}, {17, 30}, {10, 23}, {10, 17}, {17, 10},
                          {23, 10}, {30, 17}, {30, 20}, {20, 30}, {10, 20}, {20, 10},
                          {28, 28}, {12, 12}, {12, 28}, {28, 12}};
    for (const Point& e : ends) {
        Bitmap b(41, 41, PixelFormat::Rgb32, kBg);
        Canvas c(b);
        c.setPenColor(kPen);
        c.moveTo(from.x, from.y);
        c.lineTo(e.x, e.y);
        EXPECT_EQ(c.penPosition(), e);
        EXPECT_EQ(b.pixel(from.x, from.y), kPen);
        EXPECT_EQ(b.pixel(e.x, e.y), kBg) << e.x << "," << e.y;
        // The start is drawn and the end skipped, so the pixel count is the longer axis delta. For
        // (30, 23) that is max(10, 3) = 10.
        const int steps = std::max(std::abs(e.x - from.x), std::abs(e.y - from.y));
        EXPECT_EQ(countColor(b, kPen), steps);
        // The ink stays within the box of the two points.
        const Box box = inkBox(b);
        EXPECT_GE(box.left, std::min(from.x, e.x));
        EXPECT_LE(box.right, std::max(from.x, e.x));
        EXPECT_GE(box.top, std::min(from.y, e.y));
        EXPECT_LE(box.bottom, std::max(from.y, e.y));
    }
}

TEST(Canvas, LineReachingFarOutsideIsClipped) {
    Bitmap b(50, 50, PixelFormat::Rgb32, kBg);
    Canvas c(b);
    c.setPenColor(kPen);
    // The line at y = 25 must cover all 50 columns without stepping through about four billion
    // outside positions.
    c.moveTo(-2000000000, 25);
    c.lineTo(2000000000, 25);
    for (int x = 0; x < 50; ++x)
        EXPECT_EQ(b.pixel(x, 25), kPen);
    EXPECT_EQ(countColor(b, kPen), 50);
    // The full diagonal passes through every (k, k) inside the bitmap, so (10, 10) turns to pen.
    c.moveTo(INT32_MIN, INT32_MIN);
    c.lineTo(INT32_MAX, INT32_MAX);  // must finish quickly
    EXPECT_EQ(b.pixel(10, 10), kPen);
}

// Even-odd membership of a pixel centre, the slow obvious way.
bool insideEvenOdd(const std::vector<Point>& poly, double px, double py) {
    // An empty polygon returns false, because the loop never runs.
    bool in = false;
    // j starts at the last vertex, so the closing edge from the last vertex to the first is
    // included.
    for (std::size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
        const double xi = poly[i].x, yi = poly[i].y, xj = poly[j].x, yj = poly[j].y;
        // The half-open test counts a vertex that lies on the ray once. It also skips horizontal
        // edges, so the division below never divides by zero.
        if ((yi <= py) != (yj <= py)) {
            const double x = xi + (py - yi) * (xj - xi) / (yj - yi);
            // Only crossings to the right of the point flip the state, following a ray towards +x.
            if (px < x) in = !in;
        }
    }
    return in;
}

TEST(Canvas, PolygonInteriorMatchesEvenOddReference) {
    // The fixed seed makes failures repeatable. Coordinates from -5 to 45 put vertices outside the
    // 40 × 40 bitmap so that clipping is exercised, and the vertex count cycles from 3 to 8.
    std::mt19937 rng(7);
    std::uniform_int_distribution<int> coord(-5, 45);
    for (int iter = 0; iter < 200; ++iter) {
        std::vector<Point> poly(3 + iter % 6);
        for (Point& p : poly)
            p = {coord(rng), coord(rng)};
        Bitmap b(40, 40, PixelFormat::Rgb32, kBg);
        Canvas c(b);
        c.setBrushColor(kInk);
        c.setPenColor(kPen);
        c.polygon(poly);
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 40; ++x) {
                const Color p = b.pixel(x, y);
                // The pen outline can cover pixels on either side of the reference boundary, so
                // only non-pen pixels are checked.
                if (p == kPen) continue;  // the border may cover interior pixels
                EXPECT_EQ(p == kInk, insideEvenOdd(poly, x + 0.5, y + 0.5))
                    << "iteration " << iter << " pixel " << x << "," << y;
            }
    }
}

TEST(Canvas, PolygonShapes) {
    // Convex: a square's interior with the brush, its border with the pen.
    {
        Bitmap b(20, 20, PixelFormat::Rgb32, kBg);
        Canvas c(b);
        c.setBrushColor(kInk);
        c.setPenColor(kPen);
        const Point sq[] = {{2, 2}, {12, 2}, {12, 12}, {2, 12}};
        c.polygon(sq);
        // Unlike fillRect, the outline reaches column and row 12.
        EXPECT_EQ(inkBox(b), (Box{2, 2, 12, 12}));
        EXPECT_EQ(b.pixel(2, 7), kPen);
        EXPECT_EQ(b.pixel(12, 7), kPen);
        EXPECT_EQ(b.pixel(7, 12), kPen);
        EXPECT_EQ(b.pixel(7, 7), kInk);
        // Each side runs 10 steps and skips its end pixel, which the next side draws: 4 × 10 = 40
        // pen pixels.
        EXPECT_EQ(countColor(b, kPen), 40);
    }
    // Concave: the notch of an L stays empty.
    {
        Bitmap b(20, 20, PixelFormat::Rgb32, kBg);
        Canvas c(b);
        c.setBrushColor(kInk);
        c.setPenColor(kInk);
        const Point ell[] = {{0, 0}, {6, 0}, {6, 10}, {16, 10}, {16, 16}, {0, 16}};
        c.polygon(ell);
        EXPECT_EQ(b.pixel(3, 5), kInk);
        // (12, 5) lies in the notch spanning x 6..16 and y 0..10, outside the L.
        EXPECT_EQ(b.pixel(12, 5), kBg);
        EXPECT_EQ(b.pixel(12, 13), kInk);
    }
    // Self-crossing: the centre of a pentagram is outside under the alternate rule.
    {
        Bitmap b(100, 100, PixelFormat::Rgb32, kBg);
        Canvas c(b);
        c.setBrushColor(kInk);
        c.setPenColor(kPen);
        const Point star[] = {{50, 5}, {78, 90}, {5, 37}, {95, 37}, {22, 90}};
        c.polygon(star);
        // Under even-odd filling the centre is covered twice and so counts as outside.
        EXPECT_EQ(b.pixel(50, 50), kBg);
        EXPECT_EQ(b.pixel(50, 20), kInk);  // a point of the star
    }
    // Two points: just the border line there and back.
    {
        Bitmap b(20, 20, PixelFormat::Rgb32, kBg);
        Canvas c(b);
        c.setPenColor(kPen);
        const Point seg[] = {{2, 2}, {10, 2}};
        // The closed outline draws 2..9 going out and 10..3 coming back, which together cover
        // 2..10: 9 pixels.
        c.polygon(seg);
        EXPECT_EQ(countColor(b, kPen), 9);
    }
}

TEST(Canvas, BlockCopyRasterOperations) {
    Bitmap src(2, 1, PixelFormat::Rgb32);
    src.setPixel(0, 0, 0x0F0F0F);
    src.setPixel(1, 0, 0xF0F000);
    struct Case {
        RasterOp op;
        Color expect0, expect1;
    };
    // SrcAnd and SrcPaint combine bitwise. For example, 0x3C3C3C & 0x0F0F0F = 0x0C0C0C and
    // 0x3C3C3C | 0x0F0F0F = 0x3F3F3F; likewise 0x00FF0F & 0xF0F000 = 0x00F000 and 0x00FF0F |
    // 0xF0F000 = 0xF0FF0F.
    const Color dst0 = 0x3C3C3C, dst1 = 0x00FF0F;
    const Case cases[] = {
        {RasterOp::SrcCopy, 0x0F0F0F, 0xF0F000},
        {RasterOp::SrcAnd, 0x0C0C0C, 0x00F000},
        {RasterOp::SrcPaint, 0x3F3F3F, 0xF0FF0F},
        {RasterOp::Whiteness, kWhite, kWhite},
    };
    for (const Case& k : cases) {
        Bitmap dst(4, 2, PixelFormat::Rgb32, kBg);
        dst.setPixel(1, 1, dst0);
        dst.setPixel(2, 1, dst1);
        // The rectangle is x, y, width, height: the 2 × 1 block from source (0, 0) lands on (1, 1)
        // and (2, 1) only, which the checks on neighbouring pixels confirm.
        Canvas(dst).copyRect({1, 1, 2, 1}, src, {0, 0}, k.op);
        EXPECT_EQ(dst.pixel(1, 1), k.expect0) << std::hex << static_cast<unsigned>(k.op);
        EXPECT_EQ(dst.pixel(2, 1), k.expect1) << std::hex << static_cast<unsigned>(k.op);
        EXPECT_EQ(dst.pixel(0, 1), kBg);
        EXPECT_EQ(dst.pixel(3, 1), kBg);
        EXPECT_EQ(dst.pixel(1, 0), kBg);
    }
}

TEST(Canvas, BlockCopyClipsAndTreatsMissingSourceAsWhite) {
    Bitmap src(3, 3, PixelFormat::Rgb32, kInk);
    Bitmap dst(4, 4, PixelFormat::Rgb32, kBg);
    // The destination origin (-1, 2) maps to source (-1, -1), so the offset is +0 in x and -3 in
    // y. The 6 × 6 rectangle is clipped to the 4 × 4 destination.
    Canvas(dst).copyRect({-1, 2, 6, 6}, src, {-1, -1}, RasterOp::SrcCopy);
    // Destination (x, y) reads source (x, y - 3): rows 0 and 1 of dst untouched.
    EXPECT_EQ(dst.pixel(0, 1), kBg);
    EXPECT_EQ(dst.pixel(0, 2), kWhite);  // source (0 - 0, -1): outside
    EXPECT_EQ(dst.pixel(0, 3), kInk);    // source (0, 0)
    // Column 3 of the destination reads source column 3, which is past the source width of 3 and
    // so counts as white.
    EXPECT_EQ(dst.pixel(3, 3), kWhite);  // source (3, 0): outside
}

TEST(Canvas, BlockCopyOntoItselfOverlapping) {
    Bitmap b(6, 1, PixelFormat::Rgb32);
    for (int x = 0; x < 6; ++x)
        b.setPixel(x, 0, static_cast<Color>(x));
    // The copy shifts right by one within a single bitmap. A plain left-to-right copy would smear
    // pixel 0 across the whole row.
    Canvas(b).copyRect({1, 0, 5, 1}, b, {0, 0}, RasterOp::SrcCopy);
    for (int x = 1; x < 6; ++x)
        EXPECT_EQ(b.pixel(x, 0), static_cast<Color>(x - 1));
}

TEST(Canvas, CopyIntoMonoBitmapKeepsTwoColours) {
    Bitmap src(2, 1, PixelFormat::Rgb32);
    src.setPixel(0, 0, 0x101010);
    src.setPixel(1, 0, 0xEEEEEE);
    Bitmap mask(2, 1, PixelFormat::Mono1);
    // With the operation left out, each pixel is written and then thresholded into the mask.
    Canvas(mask).copyRect({0, 0, 2, 1}, src, {0, 0});
    EXPECT_EQ(mask.pixel(0, 0), kBlack);
    EXPECT_EQ(mask.pixel(1, 0), kWhite);
}

TEST(Canvas, StretchShrinkingKeepsBlack) {
    // Thin black lines survive a 5:1 reduction.
    Bitmap src(50, 50, PixelFormat::Mono1);
    for (int i = 0; i < 50; ++i) {
        src.setPixel(i, 23, kBlack);  // one row
        src.setPixel(31, i, kBlack);  // one column
    }
    src.setPixel(3, 47, kBlack);  // one dot
    Bitmap dst(10, 10, PixelFormat::Rgb32, kBg);
    // Each destination pixel covers a 5 × 5 source block, and one black pixel in it is enough to
    // make it black. Row 23 lands on row 4, column 31 on column 6, and the dot (3, 47) on (0, 9).
    Canvas(dst).stretchCopy({0, 0, 10, 10}, src, {0, 0, 50, 50}, RasterOp::SrcCopy);
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(dst.pixel(i, 4), kBlack);
        EXPECT_EQ(dst.pixel(6, i), kBlack);
    }
    EXPECT_EQ(dst.pixel(0, 9), kBlack);
    // 10 row pixels + 10 column pixels - 1 shared + 1 dot = 20 black. The other 80 are white, not
    // kBg, because SrcCopy overwrote them.
    EXPECT_EQ(countColor(dst, kBlack), 20);
    EXPECT_EQ(countColor(dst, kWhite), 80);
}

TEST(Canvas, StretchEnlargingRepeatsAndAndsIntoTarget) {
    Bitmap src(2, 1, PixelFormat::Rgb32);
    src.setPixel(0, 0, kBlack);
    Bitmap dst(6, 2, PixelFormat::Rgb32, 0x00FFFF);
    // Each source pixel spans 3 destination columns. The black one turns columns 0..2 black, and
    // the other leaves 0x00FFFF unchanged under AND.
    Canvas(dst).stretchCopy({0, 0, 6, 2}, src, {0, 0, 2, 1}, RasterOp::SrcAnd);
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 3; ++x)
            EXPECT_EQ(dst.pixel(x, y), kBlack);
        for (int x = 3; x < 6; ++x)
            EXPECT_EQ(dst.pixel(x, y), 0x00FFFFu);
    }
    // Non-positive extents do nothing.
    Canvas(dst).stretchCopy({0, 0, 0, 2}, src, {0, 0, 2, 1}, RasterOp::Whiteness);
    // Whiteness would whiten the whole destination, so the black pixel that remains proves neither
    // call drew anything.
    Canvas(dst).stretchCopy({0, 0, 6, 2}, src, {0, 0, -2, 1}, RasterOp::Whiteness);
    EXPECT_EQ(dst.pixel(0, 0), kBlack);
}

TEST(Canvas, DrawTransparentSkipsWhite) {
    Bitmap glyph(3, 1, PixelFormat::Rgb32);
    glyph.setPixel(1, 0, kInk);
    Bitmap dst(5, 2, PixelFormat::Rgb32, kBg);
    Canvas c(dst);
    // White glyph pixels are skipped by default, so only the kInk middle pixel lands, at (3, 1).
    c.drawTransparent(2, 1, glyph);
    EXPECT_EQ(dst.pixel(2, 1), kBg);
    EXPECT_EQ(dst.pixel(3, 1), kInk);
    EXPECT_EQ(dst.pixel(4, 1), kBg);
    // At x = -1 the first glyph pixel falls off the bitmap and the kInk one is now skipped, so
    // only the white third pixel is drawn, at (1, 0).
    c.drawTransparent(-1, 0, glyph, kInk);  // another transparent colour
    EXPECT_EQ(dst.pixel(0, 0), kBg);
    EXPECT_EQ(dst.pixel(1, 0), kWhite);
}

TEST(Canvas, FloodFillReplacesTheFourConnectedArea) {
    // A ring of ink splits the bitmap; a diagonal gap does not let the fill through.
    Bitmap b(12, 12, PixelFormat::Rgb32, kWhite);
    Canvas c(b);
    c.setBrushColor(kInk);
    for (int i = 2; i <= 8; ++i) {
        b.setPixel(i, 2, kBlack);
        b.setPixel(i, 8, kBlack);
        b.setPixel(2, i, kBlack);
        b.setPixel(8, i, kBlack);
    }
    // (8, 8) touches the inside only diagonally, through (7, 7). Its 4-neighbours inside the ring
    // are black.
    b.setPixel(8, 8, kWhite);  // corner gap: only diagonally connected
    b.setPixel(9, 9, kBlack);
    c.floodFill(5, 5, kWhite);
    EXPECT_EQ(b.pixel(5, 5), kInk);
    EXPECT_EQ(b.pixel(3, 3), kInk);
    EXPECT_EQ(b.pixel(7, 7), kInk);
    EXPECT_EQ(b.pixel(8, 8), kWhite);  // not 4-connected to the inside
    EXPECT_EQ(b.pixel(0, 0), kWhite);
    // The interior of the ring from 2 to 8 is 3..7 by 3..7, which is 25 pixels.
    EXPECT_EQ(countColor(b, kInk), 25);
    // The outside reaches the bitmap edges.
    c.floodFill(0, 11, kWhite);
    EXPECT_EQ(b.pixel(11, 0), kInk);
    // Through its outward neighbours, the corner gap belongs to the outside area.
    EXPECT_EQ(b.pixel(8, 8), kInk);
    // Wrong start colour, outside start and same colour do nothing.
    const Bitmap before = b;
    c.floodFill(5, 5, kWhite);
    c.floodFill(-1, 5, kInk);
    c.floodFill(5, 5, kInk);
    EXPECT_EQ(b, before);
}

}  // namespace
}  // namespace velund

namespace velund {
namespace {

// The stretch the slow, obvious way: each destination pixel is the AND of the
// source block that falls on it (at least one pixel), outside the source white.
Color stretchedPixel(const Bitmap& src, int sx, int sy, int sw, int sh, int dw, int dh, int i,
                     int j) {
    // Destination index k maps to source indices from k·s/d up to (k+1)·s/d, widened to at least
    // one. With s = 2, d = 6, k = 4 that gives [1, 2). With s = 50, d = 10, k = 4 it gives [20,
    // 25). The long long arithmetic keeps the products from overflowing.
    auto range = [](long long k, long long s, long long d) {
        const long long a = k * s / d;
        return std::pair{a, std::max((k + 1) * s / d, a + 1)};
    };
    const auto [ca, cb] = range(i, sw, dw);
    const auto [ra, rb] = range(j, sh, dh);
    // v starts at kWhite and ANDs in each covered source pixel. Outside reads, which return the
    // invalid colour, count as white.
    Color v = kWhite;
    for (long long r = ra; r < rb; ++r)
        for (long long c = ca; c < cb; ++c) {
            const Color p = src.pixel(static_cast<int>(sx + c), static_cast<int>(sy + r));
            v &= p == kInvalidColor ? kWhite : p;
        }
    return v;
}

TEST(Canvas, StretchMatchesTheBlockReferenceOnRandomInput) {
    std::mt19937 rng(11);
    // Sizes run from 1 to 23 and offsets from -4 to 6, so the rectangles often run past the source
    // or the 20 × 20 destination.
    std::uniform_int_distribution<int> size(1, 23), offset(-4, 6), bit(0, 3);
    for (int iter = 0; iter < 300; ++iter) {
        Bitmap src(size(rng), size(rng), PixelFormat::Rgb32);
        for (Color& c : src.pixels())
            c = bit(rng) == 0 ? kBlack : (bit(rng) == 0 ? 0x00FFFF : kWhite);
        const int sx = offset(rng), sy = offset(rng), sw = size(rng), sh = size(rng);
        const int dx = offset(rng), dy = offset(rng), dw = size(rng), dh = size(rng);
        // Even iterations copy and odd ones AND, so both combinations are checked on the same kind
        // of input.
        const RasterOp op = iter % 2 ? RasterOp::SrcAnd : RasterOp::SrcCopy;
        Bitmap dst(20, 20, PixelFormat::Rgb32, 0x0F0F0F);
        const Bitmap before = dst;
        Canvas(dst).stretchCopy({dx, dy, dw, dh}, src, {sx, sy, sw, sh}, op);
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 20; ++x) {
                const int i = x - dx, j = y - dy;
                // Pixels outside the destination rectangle must keep the fill they started with.
                Color expected = before.pixel(x, y);
                if (i >= 0 && i < dw && j >= 0 && j < dh) {
                    const Color s = stretchedPixel(src, sx, sy, sw, sh, dw, dh, i, j);
                    expected = op == RasterOp::SrcAnd ? (expected & s) : s;
                }
                // ASSERT stops at the first wrong pixel, so one bad case does not flood the output
                // with failures.
                ASSERT_EQ(dst.pixel(x, y), expected)
                    << "iteration " << iter << " at " << x << "," << y;
            }
    }
}

}  // namespace
}  // namespace velund
