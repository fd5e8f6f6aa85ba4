// BandOutline: the inked cells of a picture band handed to a surface without
// pixels (a recording) as the outlines of their union, one region per band,
// instead of one quadrilateral per cell.
//
// A band is drawn grid by grid (one side of a segment outline, or the whole
// ring of an ellipse). Column u of a grid lies between two straight rays,
// ray(u) and ray(u + 1); the corner of row r on ray u is origin + r · step.
// Cell (u, r) has the corners at(u, r), at(u, r + 1), at(u + 1, r + 1),
// at(u + 1, r), shared with its neighbours.
//
// Call order, per band:
//  1. grid(rows, straightRows) for each grid of `rows` rows; then, column by
//     column in increasing u, column(u, left, right) and cell(r) for its
//     inked cells in increasing r;
//  2. finish() at the end of the band.
// Each grid's outlines go to the surface as one region when the grid ends.
//
// The corners are the band's exact geometry, not rounded to pixels as a
// raster's cells are (a raster fills its cells itself, QuadPainter), so the
// outline lies within a pixel of the cells a raster fills.
//
// Why the outline covers what the cells cover: the border of a set of inked
// cells in the (u, r) lattice, mapped onto the plane, winds about every point
// as often as the cells together cover it, as long as the cells all turn the
// same way. So the cells that turn one way and those that turn the other
// (where a grid folds over) are outlined apart and the second outlines
// reversed; a crossed cell (a bow-tie) goes as the two triangles it fills.
// Every outline then winds positively, and the nonzero rule fills their
// union. Runs of border along one ray are one edge; along one row too where
// rows are straight (the sides of a segment outline), not on an ellipse.
//
// Cost: linear in the cells visited; memory grows with the border only.
#pragma once

#include <span>
#include <vector>

#include "platform/draw/surface.h"
#include "platform/pixels/path.h"

namespace velund {

// A straight ray of cell corners: corner r at origin + r · step.
struct CornerRay {
    Vec2 origin;
    Vec2 step;
    Vec2 at(double r) const { return {origin.x + r * step.x, origin.y + r * step.y}; }
};

class BandOutline {
  public:
    BandOutline(DrawingSurface& surface, Color color) : surface_(surface), color_(color) {}

    void grid(long long rows, bool straightRows);
    void column(long long u, const CornerRay& left, const CornerRay& right);
    void cell(long long r);
    void finish();

  private:
    struct Run {
        long long u, first, last;  // rows first..last - 1 of column u
    };
    // The cells of one way of turning: their runs, column by column.
    struct Side {
        std::vector<Run> runs;
        void add(long long u, long long r);
    };
    void endGrid();
    void trace(const std::vector<Run>& runs, bool reversed);
    Vec2 at(long long u, long long r) const;

    DrawingSurface& surface_;
    Color color_;
    bool open_ = false;
    long long rows_ = 0;
    bool straightRows_ = true;
    bool plain_ = false;  // no cell of the column is crossed
    // The rays of the grid's columns: rays_[i] is ray(rayU_[i]), u increasing.
    std::vector<CornerRay> rays_;
    std::vector<long long> rayU_;
    long long u_ = 0;
    CornerRay left_{}, right_{};
    Side positive_, negative_;
    Path outlines_;
    std::vector<Vec2> scratch_;
};

}  // namespace velund
