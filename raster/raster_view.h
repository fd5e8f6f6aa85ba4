// RasterView: the 201 × 201 view of the seal raster with its zoom button,
// centring button and two scroll bars.
//
// The view shows either the whole raster scaled into its top-left 200 × 200
// pixels (the stretch copy keeps black: every view pixel is the AND of the
// raster pixels it covers, so thin ink lines survive the reduction), or, with
// the zoom button down, a 200 × 200 window of the raster at one raster pixel
// per view pixel whose top-left corner is the pair of scroll positions. The
// view's last row and column are never drawn and stay white.
//
// Call order:
//  1. prepareFor(N) when a raster of N × N is created: the view becomes
//     visible, both scroll bars get the range 0..N - 200 and the centre.
//  2. showim(raster) after every change of the raster or of the window.
//  3. SpeedButton17Click, SpeedButton15Click and setScrollPosition for the
//     controls; viewToRaster for mouse positions on the view.
#pragma once

#include "platform/pixels/bitmap.h"
#include "platform/pixels/canvas.h"

namespace velund {

inline constexpr int kViewSize = 201;    // the view image, pixels a side
inline constexpr int kViewWindow = 200;  // the part of it that shows the raster

// A scroll bar of the view: minimum 0, small step 5, large step 20.
struct ScrollBar {
    static constexpr int kSmallStep = 5;
    static constexpr int kLargeStep = 20;
    int max = 0;
    int position = 0;
};

enum class ScrollAxis { Horizontal, Vertical };  // ScrollBar1, ScrollBar2

class RasterView {
  public:
    RasterView();

    // The view image (Image5's bitmap).
    const Bitmap& image() const { return image_; }

    // The view and the zoom button: hidden until the first raster is created.
    bool visible() const { return visible_; }
    // The zoom button "+" (SpeedButton17) is down.
    bool zoomed() const { return zoomed_; }
    // The scroll bars and the centring button "C" (SpeedButton15).
    bool zoomControlsVisible() const { return zoomControlsVisible_; }
    const ScrollBar& scrollBar(ScrollAxis axis) const {
        return axis == ScrollAxis::Horizontal ? horizontal_ : vertical_;
    }

    // A raster of n × n pixels has been created: the view and the zoom button
    // become visible, both scroll bars get the maximum n - 200 (0 for smaller
    // rasters) and the position maximum / 2, truncated.
    void prepareFor(int n);

    // Redraws the view from the raster.
    void showim(const Bitmap& raster);

    // The zoom button was pressed into the state `down`: the scroll bars and
    // the centring button follow it, then the view is redrawn.
    void SpeedButton17Click(bool down, const Bitmap& raster);
    // Sets the zoom button's state without touching the other controls or the
    // view, as reading a parameter file does.
    void setZoomDown(bool down) { zoomed_ = down; }

    // The centring button: each scroll position becomes (max + 200) / 2 - 100,
    // truncated, then the view is redrawn.
    void SpeedButton15Click(const Bitmap& raster);

    // A scroll bar moved (ScrollBar1Change, shared by both bars): the position
    // is kept within 0..max, and a changed position redraws the view.
    void setScrollPosition(ScrollAxis axis, int position, const Bitmap& raster);

    // The raster pixel under the view pixel (x, y) of a raster of width w and
    // height h: zoomed out x * w div 201 and y * h div 201, zoomed in the
    // position plus the scroll position. Positions outside the view map
    // outside the raster in the same way; callers clip.
    Point viewToRaster(int x, int y, int w, int h) const;

    // Paints the view pixel (x, y) pure red, as a stroke is drawn on the view;
    // the marks vanish at the next showim.
    void markStrokePoint(int x, int y);

  private:
    ScrollBar& bar(ScrollAxis axis) {
        return axis == ScrollAxis::Horizontal ? horizontal_ : vertical_;
    }

    Bitmap image_;
    bool visible_ = false;
    bool zoomed_ = false;
    bool zoomControlsVisible_ = false;
    ScrollBar horizontal_;
    ScrollBar vertical_;
};

}  // namespace velund
