// Tracing one-bit pictures into paths (potrace).
//
// The ink of a picture (every pixel that is not white) becomes closed
// outlines of straight pieces and cubic curves in the picture's own pixel
// plane, pixel (x, y) being the square [x, x + 1) × [y, y + 1); filled with
// the even-odd rule they give the ink back, corners rounded where potrace
// judges them smooth. Nothing is dropped: single pixels are traced too.
#pragma once

#include <stdexcept>

#include "platform/pixels/bitmap.h"
#include "platform/pixels/path.h"

namespace velund {

class TraceError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Throws TraceError when potrace fails (out of memory).
Path tracePicture(const Bitmap& picture);

}  // namespace velund
