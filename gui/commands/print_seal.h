// "Распечатать": the raster printed at its true size where the "Распечатка"
// group places it.
//
// The seal's side is the drawing area (design.sizeMm) in millimetres; its
// centre lies at the group's position (X from the sheet's left edge, Y from
// its top edge, in centimetres). The painter works on the whole paper
// (full-page mode, origin at the paper's corner) in device pixels of
// resolution() / 25.4 per millimetre, with lossless image rendering, so a
// PDF keeps the raster's pixels instead of a JPEG of them. Only the ink is
// printed: the paper of the raster (white and the background outside the
// outline) stays transparent.
#pragma once

#include <QPrinter>
#include <QRectF>
#include <stdexcept>

#include "platform/pixels/bitmap.h"

namespace velund::gui {

class PrintError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

struct SealPlacement {
    double sideMm = 40;
    double centerXMm = 105;
    double centerYMm = 100;
};

// The seal's square on the paper, in millimetres from the paper's corner.
QRectF sealRectMm(const SealPlacement& placement);

// Throws PrintError when the printer cannot start (no such file, no printer).
void printSeal(QPrinter& printer, const Bitmap& raster, const SealPlacement& placement);

}  // namespace velund::gui
