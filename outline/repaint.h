// Drawing into a picture control that tells its views only when a pixel
// changed: the schematic and the frame sample are redrawn whole for every
// change, and most redraws of an unchanged design change nothing.
#pragma once

#include "controls/image.h"
#include "platform/pixels/bitmap.h"

namespace velund {

// Draws with paint(bitmap) into the image's bitmap, then invalidates the
// image if any pixel differs from before. The bitmap is copied to compare:
// for small pictures.
template <class Paint>
void repaint(Image& image, Paint&& paint) {
    const Bitmap before = image.bitmap();
    paint(image.bitmap());
    if (!(image.bitmap() == before)) image.invalidate();
}

}  // namespace velund
