// The pictures built into the program: the frame picture, the underline
// picture of the edge rows and the default centre emblem. All are one-bit
// bitmaps, black ink on white, and every call returns a fresh copy.
#pragma once

#include "platform/pixels/bitmap.h"

namespace velund {

// 50 × 20: a black triangle whose apex is the single pixel at column 25 of the
// top row and whose base is the whole bottom row.
Bitmap builtinFramePicture();

// The underline picture of the edge rows: the same triangle.
Bitmap builtinUnderlinePicture();

// 125 × 125: a heater shield with a double border and a five-pointed star.
Bitmap builtinCenterEmblem();

}  // namespace velund
