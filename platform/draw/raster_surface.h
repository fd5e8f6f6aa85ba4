// RasterSurface: the drawing surface over a Bitmap. Every operation writes
// the pixels the canvas writes (platform/pixels/canvas.h) and the glyph
// engine draws; a picture enlarged from its description by paths is
// scan-converted at the box's size (pixel centres inside the path are ink)
// and then drawn as a one-bit picture of that size.
#pragma once

#include "platform/draw/surface.h"
#include "platform/pixels/path_scan.h"

namespace velund {

class RasterSurface final : public DrawingSurface {
  public:
    explicit RasterSurface(Bitmap& target) : target_(&target) {}

    int width() const override { return target_->width(); }
    int height() const override { return target_->height(); }
    Bitmap* pixels() override { return target_; }

    void fill(Color color) override { target_->fill(color); }
    void ellipse(int x1, int y1, int x2, int y2, Color color) override;
    void ellipses(std::span<const Canvas::EllipseBox> boxes) override {
        Canvas(*target_).ellipses(boxes);
    }
    void polygon(std::span<const Point> points, Color color) override;
    void text(FontEngine& engine, const LogFont& font, int x, int y, std::u32string_view text,
              Color color) override {
        engine.draw(*target_, font, x, y, text, color);
    }
    void cluster(FontEngine& engine, const LogFont& font, double x, double y,
                 const GlyphCluster& cluster, Color color) override {
        engine.draw(*target_, font, x, y, cluster, color);
    }
    void picture(const Bitmap& mask, const VectorArt* art, const PixelBox& box,
                 Color color) override;
    void region(const Path& outlines, Color color) override;

  private:
    void pictureFromArt(const VectorArt& art, const PixelBox& box, Color color);

    Bitmap* target_;
    PathScanner scanner_;
};

}  // namespace velund
