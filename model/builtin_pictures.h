// The pictures built into the program: the frame picture, the underline
// picture of the edge rows and the default centre emblem. All are one-bit
// bitmaps, black ink on white, and every call returns a fresh copy.
#pragma once

#include "platform/draw/surface.h"
#include "platform/pixels/bitmap.h"

namespace velund {

// 50 × 20: a black triangle whose apex is the single pixel at column 25 of the
// top row and whose base is the whole bottom row.
Bitmap builtinFramePicture();

// The underline picture of the edge rows: the same triangle.
Bitmap builtinUnderlinePicture();

// 125 × 125: a round medallion (two rings) around a heater shield with a
// double border and a five-pointed star; the pixels whose centres lie inside
// builtinCenterEmblemArt().
Bitmap builtinCenterEmblem();

// The emblem as paths in its 125 × 125 box (even-odd): the rings as circles,
// the shield's borders as insets of its outline, the star. Drawn from these
// at any size, the emblem stays crisp.
const VectorArt& builtinCenterEmblemArt();

// The emblem's paths when `picture` is the built-in emblem's bitmap, pixel
// for pixel; null for every other picture.
const VectorArt* builtinArtFor(const Bitmap& picture);

}  // namespace velund
