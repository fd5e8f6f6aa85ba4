// The two whole-raster involutions: the negative and the mirror image. Each
// applied twice gives the raster back exactly.
#pragma once

#include "platform/pixels/bitmap.h"
#include "platform/system/progress.h"

namespace velund {

inline constexpr const char* kNegativeProgress = "Негатив: ";
inline constexpr const char* kMirrorProgress = "Зеркало: ";

// Every pixel's red, green and blue bytes R, G, B become 255 - R, 255 - G,
// 255 - B: white paper turns black, ink its complementary colour. Progress
// "Негатив: " + percent of the pixels done + "%", reported per row.
void negative(Bitmap& raster, ProgressReporter* progress = nullptr);

// Exchanges the pixels (a, y) and (w - a, y) for a = 1..w div 2: the mirror
// axis is x = w / 2, the seal's centre column, so a rendered seal stays
// centred. Column 0 has no partner and keeps its pixels; for an even w the
// column w / 2 is its own partner. Progress "Зеркало: " + percent of the
// (w div 2) * h pairs done + "%", reported per row.
void mirror(Bitmap& raster, ProgressReporter* progress = nullptr);

}  // namespace velund
