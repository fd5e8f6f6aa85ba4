// Filled quadrilaterals: the cells of ring lines and picture bands.
//
// poly and poly2 fill four points as one polygon with the canvas's current
// brush (interior, alternate rule) and pen (1-pixel border), exactly as
// Canvas::polygon does. QuadPainter draws the same pixels for quads whose pen
// and brush are one colour, without going through the general polygon code
// for the small quads that a picture band is made of.
#pragma once

#include <algorithm>
#include <array>
#include <optional>

#include "model/seal_design.h"
#include "outline/band_outline.h"
#include "platform/draw/surface.h"
#include "platform/pixels/bitmap.h"
#include "platform/pixels/canvas.h"
#include "platform/pixels/path.h"

namespace velund {

using Quad = std::array<Point, 4>;

// Four points in millimetres from the seal's centre, y downwards.
using QuadMm = std::array<Vec2, 4>;

// Fills the quadrilateral of four millimetre points around the pixel centre
// `centre`: each point becomes centre + (mmtop(side, x), mmtop(side, y)) with
// side = 2 × min(centre.x, centre.y).
void poly(Canvas& canvas, const TSealDesign& design, Point centre, const QuadMm& quad);

// The quadrilateral poly fills, in pixels.
Quad mmQuad(const TSealDesign& design, Point centre, const QuadMm& quad);

// Fills the quadrilateral of four pixel points.
void poly2(const Quad& quad, Canvas& canvas);

class QuadPainter {
  public:
    QuadPainter(Bitmap& target, Color color);

    // Same pixels as Canvas::polygon(q) with pen and brush `color`.
    void fill(const Quad& q) {
        int minX = q[0].x, maxX = q[0].x, minY = q[0].y, maxY = q[0].y;
        for (int i = 1; i < 4; ++i) {
            minX = std::min(minX, q[i].x);
            maxX = std::max(maxX, q[i].x);
            minY = std::min(minY, q[i].y);
            maxY = std::max(maxY, q[i].y);
        }
        // Every pixel drawn lies within the points' bounding box.
        if (maxX < 0 || maxY < 0 || minX >= width_ || minY >= height_) return;
        const bool inside = minX >= 0 && minY >= 0 && maxX < width_ && maxY < height_;
        if (inside && !referenceOnly_ && maxX - minX <= kTiny && maxY - minY <= kTiny) {
            fillTinyInside(q, minX, minY, maxX, maxY);
        } else if (inside && !referenceOnly_ && maxX - minX <= kSmall && maxY - minY <= kSmall) {
            fillSmallInside(q, minY, maxY);
        } else {
            fillGeneral(q);
        }
    }

    // Forces every quad through Canvas::polygon (the reference path).
    void setReferenceOnly(bool on) { referenceOnly_ = on; }

  private:
    static constexpr int kTiny = 3;
    static constexpr int kSmall = 64;

    void fillTinyInside(const Quad& q, int minX, int minY, int maxX, int maxY);
    void fillSmallInside(const Quad& q, int minY, int maxY);
    void fillGeneral(const Quad& q);
    void line(Point from, Point to);

    Bitmap* target_;
    Canvas canvas_;
    Color color_;  // as the target stores it
    int width_;
    int height_;
    bool referenceOnly_ = false;
};

// The cells of a band on any surface: QuadPainter's pixels on a raster, the
// outlines of their union elsewhere (band_outline.h), or, in reference mode,
// the surface's polygon for every cell.
//
// Call order: grid() for each grid of the band, column() for each column of
// it, fill() for each inked cell of the column; finish() at the band's end.
class CellPainter {
  public:
    CellPainter(DrawingSurface& surface, Color color) : surface_(surface), color_(color) {
        if (Bitmap* pixels = surface.pixels()) {
            quads_.emplace(*pixels, color);
        } else {
            outline_.emplace(surface, color);
        }
    }
    // Whether column() needs its rays (only outlines use them).
    bool wantsRays() const { return outline_.has_value(); }
    // A new grid of `rows` rows, straight lines when `straightRows`.
    void grid(long long rows, bool straightRows) {
        if (outline_) outline_->grid(rows, straightRows);
    }
    // Column u between the exact rays of its corners.
    void column(long long u, const CornerRay& left, const CornerRay& right) {
        if (outline_) outline_->column(u, left, right);
    }
    // The inked cell of row r of the column, `q` its corners on pixels.
    void fill(long long r, const Quad& q) {
        if (quads_) {
            quads_->fill(q);
        } else if (outline_) {
            outline_->cell(r);
        } else {
            surface_.polygon(q, color_);
        }
    }
    void finish() {
        if (outline_) outline_->finish();
    }
    void setReferenceOnly(bool on) {
        if (quads_) quads_->setReferenceOnly(on);
        if (on) outline_.reset();
    }

  private:
    DrawingSurface& surface_;
    Color color_;
    std::optional<QuadPainter> quads_;
    std::optional<BandOutline> outline_;
};

}  // namespace velund
