#include "platform/draw/raster_surface.h"

#include <algorithm>

namespace velund {

namespace {

// The part of the box on the target: [x0, x1) × [y0, y1); empty when it
// misses the target.
struct Visible {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool empty() const { return x0 >= x1 || y0 >= y1; }
};

Visible visiblePart(const PixelBox& box, const Bitmap& target) {
    return {static_cast<int>(std::max<long long>(box.left, 0)),
            static_cast<int>(std::max<long long>(box.top, 0)),
            static_cast<int>(std::min<long long>(box.left + box.width, target.width())),
            static_cast<int>(std::min<long long>(box.top + box.height, target.height()))};
}

// A black-on-white picture of the visible part, coloured (OR with the
// colour turns ink into the colour and leaves white white) and ANDed in.
void andColoured(Bitmap& scaled, const Visible& v, Color color, Bitmap& target) {
    for (Color& c : scaled.pixels())
        c |= color;
    Canvas(target).copyRect({v.x0, v.y0, v.x1 - v.x0, v.y1 - v.y0}, scaled, {0, 0},
                            RasterOp::SrcAnd);
}

}  // namespace

void RasterSurface::ellipse(int x1, int y1, int x2, int y2, Color color) {
    Canvas canvas(*target_);
    canvas.setPenColor(color);
    canvas.setBrushColor(color);
    canvas.ellipse(x1, y1, x2, y2);
}

void RasterSurface::polygon(std::span<const Point> points, Color color) {
    Canvas canvas(*target_);
    canvas.setPenColor(color);
    canvas.setBrushColor(color);
    canvas.polygon(points);
}

void RasterSurface::picture(const Bitmap& mask, const VectorArt* art, const PixelBox& box,
                            Color color) {
    if (art != nullptr && (box.width > mask.width() || box.height > mask.height())) {
        pictureFromArt(*art, box, color);
        return;
    }
    const Visible v = visiblePart(box, *target_);
    if (v.empty() || box.width <= 0 || box.height <= 0) return;
    // The visible part of the picture stretched to the box: white paper ANDed
    // with the stretch, so it holds the black mask on white.
    Bitmap scaled(v.x1 - v.x0, v.y1 - v.y0, PixelFormat::Rgb32, kWhite);
    const PixelRect stretched{static_cast<int>(box.left - v.x0), static_cast<int>(box.top - v.y0),
                              static_cast<int>(box.width), static_cast<int>(box.height)};
    Canvas(scaled).stretchCopy(stretched, mask, {0, 0, mask.width(), mask.height()},
                               RasterOp::SrcAnd);
    andColoured(scaled, v, color & 0xFFFFFF, *target_);
}

void RasterSurface::pictureFromArt(const VectorArt& art, const PixelBox& box, Color color) {
    const Visible v = visiblePart(box, *target_);
    if (v.empty() || box.width <= 0 || box.height <= 0 || !(art.width > 0) || !(art.height > 0))
        return;
    // The art's box onto the picture's box, in the visible part's pixels.
    const Affine place{static_cast<double>(box.width) / art.width,
                       0,
                       0,
                       static_cast<double>(box.height) / art.height,
                       static_cast<double>(box.left - v.x0),
                       static_cast<double>(box.top - v.y0)};
    // Straight onto the target: what andColoured does to a black-on-white
    // picture, ink ANDed with the colour and paper left as it is, without a
    // scratch picture as large as the box.
    Bitmap& target = *target_;
    const Color ink = color & 0xFFFFFF;
    const bool mono = target.isMono();
    scanner_.scan(art.path, art.rule, place, {0, 0, v.x1 - v.x0, v.y1 - v.y0},
                  [&](int y, int x0, int x1) {
                      Color* row = target.row(y + v.y0) + v.x0;
                      for (int x = x0; x < x1; ++x)
                          row[x] = mono ? toMono(row[x] & ink) : row[x] & ink;
                  });
}

void RasterSurface::region(const Path& outlines, Color color) {
    Bitmap& target = *target_;
    const Color ink = color & 0xFFFFFF;
    const Color stored = target.isMono() ? toMono(ink) : ink;
    scanner_.scan(
        outlines, FillRule::NonZero, Affine{}, {0, 0, target.width(), target.height()},
        [&](int y, int x0, int x1) { std::fill(target.row(y) + x0, target.row(y) + x1, stored); });
}

}  // namespace velund
