// The copy logic of the raster view (Image5, 201 × 201): what the view shows
// of the raster, and which raster pixel lies under a view pixel.
//
// The view shows either the whole raster scaled into its top-left 200 × 200
// pixels (the stretch copy keeps black: every view pixel is the AND of the
// raster pixels it covers, so thin ink lines survive the reduction), or, while
// zoomed, a 200 × 200 window of the raster at one raster pixel per view pixel
// whose top-left corner is the pair of scroll positions. The view's last row
// and column are never drawn.
//
// The state these functions take (zoomed, scroll positions) lives in the
// page's controls: the zoom button and the two scroll bars.
#pragma once

#include "platform/pixels/bitmap.h"
#include "platform/pixels/canvas.h"

namespace velund {

inline constexpr int kViewSize = 201;    // the view image, pixels a side
inline constexpr int kViewWindow = 200;  // the part of it that shows the raster
inline constexpr int kScrollSmallStep = 5;
inline constexpr int kScrollLargeStep = 20;

// What the view shows: zoomed out, or zoomed in at the scroll positions.
struct ViewWindow {
    bool zoomed = false;
    int left = 0;  // ScrollBar1's position
    int top = 0;   // ScrollBar2's position
};

// The scroll range of a raster of n × n pixels: 0..n - 200 (0 for smaller
// rasters).
int scrollMaxFor(int n);
// The start position of a scroll bar with this maximum: max div 2.
int scrollStart(int max);
// The centring button's position: (max + 200) div 2 - 100, kept in 0..max.
int scrollCentre(int max);

// Redraws `view` (201 × 201) from the raster.
void drawView(Bitmap& view, const Bitmap& raster, const ViewWindow& window);

// The raster pixel under the view pixel (x, y) of a raster of width w and
// height h: zoomed out x * w div 201 and y * h div 201, zoomed in the position
// plus the scroll position. Positions outside the view map outside the raster
// in the same way; callers clip.
Point viewToRaster(int x, int y, int w, int h, const ViewWindow& window);

}  // namespace velund
