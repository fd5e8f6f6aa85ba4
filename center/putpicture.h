// putpicture: the centre pictures of the seal, drawn after the outline line
// and before the centre text.
//
// For pictures 1..5 in order, those with inCenter set, and then the
// sub-picture (design.subPicture) when it is in use:
//  1. progress: one step per shown picture under the prefix the pipeline has
//     set ("Наложение центральных рисунков: "), so two pictures report 50 %
//     and 100 %; with no picture shown nothing is reported;
//  2. size in pixels: with autoSize, D = mmtop(2 × (innerRadiusMm − depthMm)),
//     the diameter of the free centre, and w = D × widthPct div 100,
//     h = D × heightPct div 100 (the picture's own proportions are not kept);
//     without it the bitmap's own width and height times the percentages;
//  3. the bitmap stretched to w × h, shrinking keeping black pixels, its ink
//     coloured with the picture's colour (the ink colour when it is 0); the
//     built-in emblem is drawn from its paths where it is enlarged
//     (builtinArtFor, DrawingSurface::picture), so it stays crisp;
//  4. ANDed into the target with its centre at the seal's centre plus the
//     offsets: left = mmtop(offsetXMm) + centerXPx − w div 2, top likewise.
//     White leaves the seal as it was, and where two inks meet the result is
//     the bitwise AND of their colours.
//
// A picture whose width or height comes out below one pixel (percentages
// below 1, an empty bitmap, a depth past the inner radius) is not drawn; its
// progress step still counts. Sides are held to kMaxPictureSidePx, and only
// the part that falls on the target is computed, so absurd percentages cost
// no more than a picture covering the target.
#pragma once

#include "model/render_pipeline.h"
#include "platform/draw/surface.h"
#include "platform/pixels/bitmap.h"

namespace velund {

inline constexpr long long kMaxPictureSidePx = 1ll << 28;

struct PictureRect {
    long long left = 0, top = 0, width = 0, height = 0;
    friend bool operator==(const PictureRect&, const PictureRect&) = default;
};

// Where picture n (1..5) lands on a target: the rectangle by steps 2 and 4
// above, whether or not the picture is shown; width or height 0 when it
// would not be drawn.
PictureRect pictureRect(const RenderContext& ctx, int n);
// The same for the sub-picture.
PictureRect subPictureRect(const RenderContext& ctx);

void putpicture(RenderContext& ctx, DrawingSurface& target);
// The same onto a bitmap.
void putpicture(RenderContext& ctx, Bitmap& target);

}  // namespace velund
