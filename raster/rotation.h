// Rotation of the seal raster by whole degrees about its centre
// (cx, cy) = (w div 2, h div 2); a positive angle turns clockwise on screen
// (y points down), so at 90 degrees the pixel (cx + 10, cy) goes to
// (cx, cy + 10).
//
// Both rotations map forward: the raster is copied, filled white, and every
// non-white pixel (x, y) of the copy, column by column (x outer, y inner), is
// carried to
//     x' = round((x - cx) * cos A - (y - cy) * sin A) + cx
//     y' = round((y - cy) * cos A + (x - cx) * sin A) + cy
// (rounding half to even). The right-neighbour rule fills most holes that
// forward mapping leaves in runs of ink: when the copy's pixel (x + 1, y) has
// exactly the same colour, (x' + 1, y') is painted too, before (x', y'). A
// later pixel overwrites an earlier one; pixels landing outside are dropped.
//
// The ghosted rotation places each pixel at every angle k between 0 and A
// (excluding 0, including A, in increasing order of |k|) with probability
// (k / A)^4, drawn as Random(1000) < 1000 * (k / A)^4: always at A, rarely near
// the start, which leaves fading ghosts of the seal along the turn. A negative
// angle is the mirror image of a positive one: k runs -1, -2, ..., A.
//
// Progress "Поворот печати: " + (n * 100 div (w * h)) + "%", n counting the
// source pixels visited, is reported per column; the caller clears it.
#pragma once

#include "platform/pixels/bitmap.h"
#include "platform/system/progress.h"
#include "platform/system/random.h"

namespace velund {

inline constexpr const char* kRotationProgress = "Поворот печати: ";
inline constexpr int kMaxRotationAngle = 360;

// Angles outside -360..360 are clamped. An angle of 0 does nothing.
void rotatePlain(Bitmap& raster, int angle, ProgressReporter* progress = nullptr);
void rotateGhosted(Bitmap& raster, int angle, RandomGenerator& random,
                   ProgressReporter* progress = nullptr);
// The ghosted rotation written as the description above reads, kept beside
// the fast one, which must give the same pixels and draw the same random
// numbers.
void rotateGhostedReference(Bitmap& raster, int angle, RandomGenerator& random,
                            ProgressReporter* progress = nullptr);

}  // namespace velund
