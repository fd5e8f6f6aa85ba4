#include "platform/canvas.h"

namespace velund {

void Canvas::hline(int, int, int, Color) {}
void Canvas::fillRect(int, int, int, int) {}
void Canvas::polygon(std::span<const Point>) {}
void Canvas::ellipse(int, int, int, int) {}
void Canvas::lineTo(int x, int y) { pos_ = {x, y}; }
void Canvas::copyRect(int, int, int, int, const Bitmap&, int, int, RasterOp) {}
void Canvas::stretchCopy(int, int, int, int, const Bitmap&, int, int, int, int, RasterOp) {}
void Canvas::drawTransparent(int, int, const Bitmap&, Color) {}
void Canvas::floodFill(int, int, Color) {}

}  // namespace velund
