// InkRegion: what ink covers on a vector page (vector_page.h), one set of
// polygons per ink colour, the paper left out.
//
// The recorded shapes are painted in drawing order by polygon clipping
// (Clipper): a shape in an ink colour is added to that colour's region, with
// the shape's own fill rule, and cut out of every other colour's region (it
// lies on top of them); a shape in the paper's colour is cut out of every
// region. What is left is clipped to the drawing area. In the negative the
// whole drawing area starts as ink (the paper's complement) and the shapes
// whose shown colour is paper-white cut into it.
//
// Accuracy: curves are flattened and every point rounded to a fixed-point
// grid so that no edge of the region lies further than kInkToleranceMm from
// the true shape on the page.
//
// The result: each ink's contours are closed polygons in the page's pixel
// plane (the recording's grid, y downward, the page's turn applied) that do
// not cross each other or the contours of any other ink; filled with either
// rule (even-odd or nonzero) they give the same ink. Outer contours turn one
// way, holes the other, so their signed areas add up to the ink's area.
#pragma once

#include <vector>

#include "platform/draw/vector_page.h"

namespace velund {

inline constexpr double kInkToleranceMm = 0.001;

struct InkArea {
    Color color = kBlack;  // as the page shows it
    std::vector<std::vector<Vec2>> contours;
};

struct InkRegion {
    int widthPx = 0, heightPx = 0;
    double widthMm = 0, heightMm = 0;
    Color paper = kWhite;       // the colour beneath the ink, as shown
    std::vector<InkArea> inks;  // in the order their colours first paint

    bool empty() const;
    // Millimetres per pixel of the grid, across and down.
    double mmPerPxX() const { return widthPx > 0 ? widthMm / widthPx : 0; }
    double mmPerPxY() const { return heightPx > 0 ? heightMm / heightPx : 0; }
    // Bounds of all ink in pixels of the grid; empty when there is no ink.
    PathBounds boundsPx() const;
    // The same in millimetres from the drawing area's top-left corner.
    PathBounds boundsMm() const;
    // The area of all ink in square pixels.
    double areaPx() const;
};

// How a file shows the ink: its opacity (kMinOpacity..1; the paper beneath
// shows through the rest) and whether a page in the paper's colour lies
// behind it (by default nothing does: the file is ink on nothing).
struct InkStyle {
    double opacity = 1;
    bool paper = false;
};

inline constexpr double kMinOpacity = 0.05;

// Throws std::bad_alloc when out of memory.
InkRegion inkRegionOf(const VectorPage& page);

// Every ink in one colour (their union): the engraver's plate is black.
InkRegion inOneColor(InkRegion region, Color color);

}  // namespace velund
