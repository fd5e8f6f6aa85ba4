// DrawingSurface: what the seal's layers draw on. The layers compute their
// shapes in the pixels of a width × height grid and hand them over through
// these operations; a surface decides what becomes of them:
//  - RasterSurface (raster_surface.h) writes the pixels of a Bitmap with the
//    canvas's rules, exactly as the layers drew before there were surfaces;
//  - RecordingSurface (recording_surface.h) keeps every shape as a path, for
//    SVG and PDF files and for anti-aliased rasters.
//
// Coordinates: pixel (x, y) is the unit square [x, x + 1) × [y, y + 1); the
// shapes' corners are points of that plane. Every operation paints one colour
// (0x00BBGGRR), later operations over earlier ones.
#pragma once

#include <span>
#include <string_view>

#include "platform/pixels/bitmap.h"
#include "platform/pixels/canvas.h"
#include "platform/pixels/path.h"
#include "platform/type/font_engine.h"

namespace velund {

// A picture's place: left, top, width and height in pixels, possibly reaching
// beyond the grid.
struct PixelBox {
    long long left = 0, top = 0, width = 0, height = 0;
    friend bool operator==(const PixelBox&, const PixelBox&) = default;
};

// A one-bit picture described by paths: `path`, filled with `rule`, is the ink
// of a picture whose own box is [0, width) × [0, height).
struct VectorArt {
    Path path;
    FillRule rule = FillRule::EvenOdd;
    double width = 1;
    double height = 1;
};

class DrawingSurface {
  public:
    virtual ~DrawingSurface() = default;

    virtual int width() const = 0;
    virtual int height() const = 0;
    // The bitmap behind a raster surface, for drawing routines that write
    // pixels directly; null for every other surface.
    virtual Bitmap* pixels() { return nullptr; }

    // The whole surface in one colour (the paper).
    virtual void fill(Color color) = 0;
    // A filled ellipse inscribed in [x1, x2) × [y1, y2) (Canvas::ellipse
    // with pen and brush of one colour).
    virtual void ellipse(int x1, int y1, int x2, int y2, Color color) = 0;
    // Ellipses one after another, as ellipse() each; a raster writes each
    // pixel once (Canvas::ellipses).
    virtual void ellipses(std::span<const Canvas::EllipseBox> boxes) {
        for (const Canvas::EllipseBox& b : boxes)
            ellipse(b.x1, b.y1, b.x2, b.y2, b.color);
    }
    // A filled polygon, alternate rule (Canvas::polygon with pen and brush of
    // one colour).
    virtual void polygon(std::span<const Point> points, Color color) = 0;
    // Text as FontEngine::draw lays it: the cell's reference point at (x, y).
    virtual void text(FontEngine& engine, const LogFont& font, int x, int y,
                      std::u32string_view text, Color color) = 0;
    // A shaped cluster as FontEngine::draw lays it, the same way; its
    // reference point may lie between pixels.
    virtual void cluster(FontEngine& engine, const LogFont& font, double x, double y,
                         const GlyphCluster& cluster, Color color) = 0;
    // A one-bit picture (white is paper, anything else ink) stretched onto
    // the box, shrinking keeping ink; its ink ANDed in with the colour.
    // `art`, when given, describes the same picture by paths: a raster draws
    // from it, at the box's size, when the box is larger than the bitmap
    // either way; a recording always does.
    virtual void picture(const Bitmap& mask, const VectorArt* art, const PixelBox& box,
                         Color color) = 0;
    // A region given by closed outlines, nonzero rule: the cells of one grid
    // of a picture band as the outlines of their union
    // (outline/band_outline.h). A raster fills the pixels whose centres it
    // covers; a recording keeps consecutive regions of one colour as one
    // shape, their union.
    virtual void region(const Path& outlines, Color color) = 0;
};

}  // namespace velund
