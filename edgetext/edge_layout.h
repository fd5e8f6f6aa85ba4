// EdgeLayout: what the edge-text routines share while one render lays its
// rows — the render context, the glyph painter, the target, an optional
// observer of every glyph placed, and the working state of the row being
// laid (its glyph lines, the edge path, the band colour).
//
// The working state means nothing outside the render; it is rebuilt for every
// row (and, laid by sides, for every side).
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "edgetext/edge_path.h"
#include "edgetext/glyph.h"
#include "model/render_pipeline.h"
#include "platform/draw/raster_surface.h"
#include "platform/pixels/bitmap.h"

namespace velund {

// One character as the layout hands it to putchar.
struct PlacedGlyph {
    int row = 0;              // 1-based row number
    bool reversed = false;    // a lower line: putchar turns it half a circle
    long long pathIndex = 0;  // the path point it is centred on
    long long pathLast = 0;   // N of that path
    PathPoint point;          // that point (angle as putchar receives it, mm)
    int x = 0, y = 0;         // the point in pixels
    int anchor = 0;           // the row position
    TGlyphRecord glyph;
};
using GlyphObserver = std::function<void(const PlacedGlyph&)>;

// The row's arguments that every line of it is placed with.
struct RowArgs {
    int position = 0;  // 0 "Снизу", 1 "Сверху", 2 "Посередине"; putchar's anchor
    bool inversion = false;
    int widthPct = 100;
    int heightPct = 100;
};

struct EdgeLayout {
    EdgeLayout(RenderContext& context, GlyphPainter& glyphPainter, DrawingSurface& surface,
               GlyphObserver glyphObserver = {})
        : ctx(context),
          painter(glyphPainter),
          target(surface),
          observer(std::move(glyphObserver)) {}
    // Draws onto a bitmap through a raster surface of its own.
    EdgeLayout(RenderContext& context, GlyphPainter& glyphPainter, Bitmap& targetBitmap,
               GlyphObserver glyphObserver = {})
        : ctx(context),
          painter(glyphPainter),
          ownSurface(std::in_place, targetBitmap),
          target(*ownSurface),
          observer(std::move(glyphObserver)) {}
    EdgeLayout(const EdgeLayout&) = delete;
    EdgeLayout& operator=(const EdgeLayout&) = delete;

    RenderContext& ctx;
    GlyphPainter& painter;
    std::optional<RasterSurface> ownSurface;
    DrawingSurface& target;
    GlyphObserver observer;  // called before each glyph is drawn; may be empty

    // The row being laid.
    int rowNumber = 0;
    std::vector<TGlyphRecord> upperGlyphs;
    std::vector<TGlyphRecord> lowerGlyphs;
    std::vector<TGlyphRecord> lineGlyphs;  // the line putline places
    bool reversedLine = false;             // lineGlyphs is a lower line
    EdgePath path;
    Color bandColor = 0;  // the inversion band's colour
};

}  // namespace velund
