/*
 * Builds the built-in one-bit pictures: the frame triangle from a table of inked column ranges per
 * row, the emblem bitmap from generated row spans, and the emblem's paths by replaying generated
 * verbs and points. The emblem bitmap and paths are each built once in a function-local static.
 * builtinArtFor compares a picture with the emblem bitmap to find the emblem's paths.
 */
#include "model/builtin_pictures.h"

#include <array>
#include <span>

#include "model/emblem_art_data.h"

namespace velund {

namespace {

// Black columns [first, last] of each row of the frame triangle, top to bottom.
constexpr std::array<std::array<int, 2>, 20> kTriangleRows{{
    {25, 25}, {24, 26}, {22, 28}, {21, 29}, {20, 30}, {18, 31}, {17, 33},
    {16, 34}, {14, 35}, {13, 37}, {12, 38}, {10, 39}, {9, 40},  {8, 42},
    {6, 43},  {5, 44},  {4, 45},  {2, 47},  {1, 48},  {0, 49},
}};

}  // namespace

Bitmap builtinFramePicture() {
    // Each table row gives an inclusive column range for one row of the bitmap, so the row {24,
    // 26} inks columns 24, 25 and 26.
    Bitmap b(50, 20, PixelFormat::Mono1, kWhite);
    for (int y = 0; y < static_cast<int>(kTriangleRows.size()); ++y) {
        for (int x = kTriangleRows[y][0]; x <= kTriangleRows[y][1]; ++x)
            b.setPixel(x, y, kBlack);
    }
    return b;
}

Bitmap builtinUnderlinePicture() {
    // The same picture, so the two are equal pixel for pixel.
    return builtinFramePicture();
}

Bitmap builtinCenterEmblem() {
    // The paths' pixels as the build scan-converted them; made once, copied
    // out.
    static const Bitmap emblem = [] {
        namespace data = emblem_art_data;
        Bitmap b(data::kBitmapSide, data::kBitmapSide, PixelFormat::Mono1, kWhite);
        // Spans are half-open: x0 2 and x1 5 ink columns 2, 3 and 4.
        for (const data::InkSpan& s : std::span(data::kSpans, data::kSpanCount)) {
            for (int x = s.x0; x < s.x1; ++x)
                b.setPixel(x, s.y, kBlack);
        }
        return b;
    }();
    // Returned by value, so each caller gets its own copy of the cached bitmap.
    return emblem;
}

const VectorArt& builtinCenterEmblemArt() {
    // The paths as the build wrote them, replayed verb by verb.
    static const VectorArt art = [] {
        namespace data = emblem_art_data;
        VectorArt a;
        a.width = data::kWidth;
        a.height = data::kHeight;
        a.rule = data::kRule;
        const std::span<const Vec2> points(data::kPoints, data::kPointCount);
        std::size_t next = 0;
        // take hands out the points in order and yields a zero Vec2 once they run out, so it never
        // reads past the array.
        const auto take = [&] { return next < points.size() ? points[next++] : Vec2{}; };
        for (const PathVerb verb : std::span(data::kVerbs, data::kVerbCount)) {
            switch (verb) {
                case PathVerb::Move:
                    a.path.moveTo(take());
                    break;
                case PathVerb::Line:
                    a.path.lineTo(take());
                    break;
                // Quad takes a control point then an end point, and Cubic takes two controls then
                // an end; the controls are read into locals first because argument evaluation
                // order is unspecified.
                case PathVerb::Quad: {
                    const Vec2 c = take();
                    a.path.quadTo(c, take());
                    break;
                }
                case PathVerb::Cubic: {
                    const Vec2 c1 = take();
                    const Vec2 c2 = take();
                    a.path.cubicTo(c1, c2, take());
                    break;
                }
                case PathVerb::Close:
                    a.path.close();
                    break;
            }
        }
        return a;
    }();
    return art;
}

const VectorArt* builtinArtFor(const Bitmap& picture) {
    // Kept as its own static so a comparison does not build a fresh bitmap each call.
    static const Bitmap emblem = builtinCenterEmblem();
    // The size check rejects pictures of another size before the full pixel comparison.
    return picture.width() == emblem.width() && picture.height() == emblem.height() &&
                   picture == emblem
               ? &builtinCenterEmblemArt()
               : nullptr;
}

}  // namespace velund
