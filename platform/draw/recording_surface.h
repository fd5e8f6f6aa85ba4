// RecordingSurface: a drawing surface that keeps what the layers draw as
// filled paths in the pixel plane of its grid, in drawing order — the seal as
// vectors, for SVG and PDF files (vector_files.h) and anti-aliased rasters
// (smooth_raster.h).
//
// What becomes of each operation:
//  - fill: the paper's colour; everything recorded before is dropped;
//  - ellipse: the ellipse inscribed in the box, as four cubic quarters;
//  - polygon: the polygon through the points, alternate rule; a
//    quadrilateral that is not convex as the convex triangles it fills;
//  - text and cluster: the glyphs' outlines (FontEngine::outline), nonzero
//    rule;
//  - picture: the art's paths scaled onto the box when it has them, else
//    the bitmap's ink traced (trace.h), even-odd, scaled onto the box;
//  - region: its outlines, nonzero rule.
// The raster's one-pixel borders of polygons and ellipses have no vector
// counterpart: the shapes are their geometry.
//
// Consecutive convex polygons and ellipses of one colour are kept as one
// shape whose contours all turn the same way, filled with the nonzero rule
// (their union, exactly what filling them one by one paints); consecutive
// texts of one colour are kept as one shape too, and so are consecutive
// regions of one colour (the bands of pictures, each the outlines of its
// cells' union).
#pragma once

#include <vector>

#include "platform/draw/surface.h"

namespace velund {

struct RecordedShape {
    Path path;
    FillRule rule = FillRule::EvenOdd;
    Color color = 0;
    // Each contour is a shape of its own (a union of convex pieces), so the
    // contours may be filled one by one.
    bool separateContours = false;
    // A shape of regions (RecordingSurface::region): their union, each region
    // filled with the nonzero rule and turned the way that adds to it.
    bool regions = false;
};

class RecordingSurface final : public DrawingSurface {
  public:
    RecordingSurface(int width, int height) : width_(width), height_(height) {}

    int width() const override { return width_; }
    int height() const override { return height_; }

    void fill(Color color) override;
    void ellipse(int x1, int y1, int x2, int y2, Color color) override;
    void polygon(std::span<const Point> points, Color color) override;
    void text(FontEngine& engine, const LogFont& font, int x, int y, std::u32string_view text,
              Color color) override;
    void cluster(FontEngine& engine, const LogFont& font, double x, double y,
                 const GlyphCluster& cluster, Color color) override;
    void picture(const Bitmap& mask, const VectorArt* art, const PixelBox& box,
                 Color color) override;
    void region(const Path& outlines, Color color) override;

    Color paper() const { return paper_; }
    const std::vector<RecordedShape>& shapes() const { return shapes_; }

  private:
    enum class Kind { Convex, Text, Region, Other };
    // The shape a new piece of `kind` and colour joins.
    RecordedShape& shapeFor(Kind kind, Color color, FillRule rule);
    void addText(Path outline, Color color);

    int width_, height_;
    Color paper_ = kWhite;
    std::vector<RecordedShape> shapes_;
    Kind lastKind_ = Kind::Other;
    std::vector<Vec2> scratch_;
};

}  // namespace velund
