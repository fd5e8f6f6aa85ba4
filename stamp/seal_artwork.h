// SealArtwork: what stamping needs of a seal, independent of how the seal is
// drawn.
//
//  - `pdfContent`: a PDF content stream that paints the seal's ink inside its
//    box of widthMm × heightMm, in points (72 per inch), origin at the box's
//    bottom-left corner, y upward. `pdfResources` holds the entries of the
//    resource dictionary it names ("/ExtGState << ... >>"), empty when it
//    names none.
//  - `rasterize`: the same ink on a pixel grid, for scanned pages. It gets a
//    map from the box in millimetres (origin at the top-left corner, y
//    downward) to the grid's pixels, and the grid's size; it returns the ink
//    colour and the coverage (0 bare page .. 255 full ink) of every pixel.
//
// Ink is laid over the page as a pressed stamp lays it: the page's colour is
// multiplied by the ink's, so text under the seal shows through, and blank
// paper inside the seal's box stays as it is.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/pixels/bitmap.h"
#include "platform/pixels/path.h"

namespace velund {

struct InkRaster {
    Bitmap color;                     // Rgb32, the grid's size
    std::vector<std::uint8_t> alpha;  // coverage per pixel, row by row
};

struct SealArtwork {
    std::string pdfContent;
    std::string pdfResources;
    double widthMm = 0, heightMm = 0;
    std::function<InkRaster(const Affine& boxMmToPixels, int width, int height)> rasterize;
};

}  // namespace velund
