// One-bit rasterising of placed glyph outlines and of rotated bars into a
// Bitmap. Only pixels covered by ink are written, each with the one colour
// given; everything outside the bitmap is clipped.
//
// Coordinates: pixel (px, py) of the bitmap is the unit square whose top-left
// corner is (px, py), y growing downward. A FreeType outline is in 26.6
// units with y growing upward; `fillOutline` places its (0, 0) at a given
// point of the bitmap.
#pragma once

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <vector>

#include "platform/pixels/bitmap.h"

namespace velund {

class MonoRasterizer {
  public:
    explicit MonoRasterizer(FT_Library library) : library_(library) {}

    // Writes `stored` (a colour as `target` stores it) into every pixel the
    // outline covers under FreeType's one-bit scan conversion (pixel centres,
    // with the font's dropout control). The outline's origin lands on
    // (originX, originY); the outline is moved in the process.
    void fillOutline(FT_Outline& outline, double originX, double originY, Bitmap& target,
                     Color stored);

  private:
    FT_Library library_;
    std::vector<unsigned char> buffer_;  // reused one-bit scratch
};

// A rectangle in a turned frame: the frame's origin, its unit x axis (ux, uy)
// and its unit y axis (vx, vy) in bitmap pixels; the rectangle spans
// [x0, x1) along x and [y0, y1) along y.
struct FrameRect {
    double originX, originY;
    double ux, uy, vx, vy;
    double x0, x1, y0, y1;
};

// Writes `stored` into every pixel whose centre lies in the rectangle.
void fillFrameRect(Bitmap& target, const FrameRect& rect, Color stored);

}  // namespace velund
