// Canvas: the drawing operations of the seal renderer over a Bitmap, with the
// semantics of the classic Windows GDI raster operations the seal model was
// designed around. Everything writes the pixel buffer directly.
//
// Conventions:
//  - Coordinates are integer pixels, y downwards; everything is clipped to the
//    bitmap, so any coordinates are safe.
//  - Shapes are filled with the brush colour and outlined with the pen colour,
//    pen width 1.
//  - Rectangles and ellipse boxes are given as (x1, y1, x2, y2) with the right
//    and bottom edges excluded.
//  - Polygons use the alternate (even-odd) fill rule: a pixel is inside when a
//    ray from its centre crosses the border an odd number of times.
//  - Colours written into a one-bit bitmap become black or white.
#pragma once

#include <cstdint>
#include <span>

#include "platform/pixels/bitmap.h"

namespace velund {

struct Point {
    int x = 0;
    int y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

// A block of pixels: its top-left corner and its size.
struct PixelRect {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
};

// Raster operations of block copies, with their Windows codes.
enum class RasterOp : std::uint32_t {
    SrcCopy = 0xCC0020,    // destination := source
    SrcAnd = 0x8800C6,     // destination := destination AND source
    SrcPaint = 0xEE0086,   // destination := destination OR source
    Whiteness = 0xFF0062,  // destination := white, source ignored
};

class Canvas {
  public:
    explicit Canvas(Bitmap& target) : bmp_(&target) {}

    Bitmap& bitmap() { return *bmp_; }
    const Bitmap& bitmap() const { return *bmp_; }

    Color penColor() const { return pen_; }
    Color brushColor() const { return brush_; }
    void setPenColor(Color c) { pen_ = c & 0xFFFFFF; }
    void setBrushColor(Color c) { brush_ = c & 0xFFFFFF; }

    Color pixel(int x, int y) const { return bmp_->pixel(x, y); }
    void setPixel(int x, int y, Color c) { bmp_->setPixel(x, y, c); }

    // Fills [x1, x2) × [y1, y2) with the brush; reversed corners are swapped.
    void fillRect(int x1, int y1, int x2, int y2);

    // Filled polygon: the interior (alternate rule) with the brush, then the
    // closed border as 1-pixel lines with the pen. Fewer than two points draw
    // nothing.
    void polygon(std::span<const Point> points);

    // Filled ellipse inscribed in the box [x1, x2) × [y1, y2): the interior with
    // the brush, its outermost pixels with the pen. Nothing when the box has
    // zero width or height; reversed corners are swapped.
    void ellipse(int x1, int y1, int x2, int y2);

    // Filled ellipses drawn one after another, each as ellipse() draws it
    // with pen and brush of its colour (rings: a disc of ink, then one of
    // paper inside). Each pixel is written once, in the colour of the last
    // ellipse over it; pen and brush are left as they were.
    struct EllipseBox {
        int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        Color color = kBlack;
    };
    void ellipses(std::span<const EllipseBox> boxes);

    // 1-pixel line in the pen colour from the current position to (x, y),
    // without its end pixel; (x, y) becomes the current position.
    void moveTo(int x, int y) { pos_ = {x, y}; }
    void lineTo(int x, int y);
    Point penPosition() const { return pos_; }

    // Copies the block of `source` with its top-left at `from` onto `to` with
    // `op`. Source pixels outside `source` count as white. `source` may be
    // this canvas's own bitmap only when the blocks do not overlap.
    void copyRect(const PixelRect& to, const Bitmap& source, Point from,
                  RasterOp op = RasterOp::SrcCopy);

    // Copies the block `from` of `source` onto the block `to`. Enlarging
    // repeats pixels; shrinking ANDs the colours of all the source pixels that
    // fall on one destination pixel, so black survives.
    void stretchCopy(const PixelRect& to, const Bitmap& source, const PixelRect& from,
                     RasterOp op = RasterOp::SrcCopy);

    // Draws `source` with its top-left at (x, y); source pixels of the colour
    // `transparent` leave the destination as it was.
    void drawTransparent(int x, int y, const Bitmap& source, Color transparent = kWhite);

    // Surface flood fill: replaces the 4-connected area of colour `surface`
    // around (x, y) with the brush colour. Nothing happens when (x, y) is
    // outside or not of that colour.
    void floodFill(int x, int y, Color surface);

  private:
    void hline(int y, int x1, int x2, Color c);  // [x1, x2], clipped

    Bitmap* bmp_;
    Color pen_ = kBlack;
    Color brush_ = kWhite;
    Point pos_;
};

}  // namespace velund
