/*
 * Works out the seal's square in millimetres from its centre and side, scales it to printer
 * pixels, and paints the ink-only raster there on one page.
 */
#include "gui/commands/print_seal.h"

#include <QPainter>

#include "gui/qt_conversions.h"

namespace velund::gui {

QRectF sealRectMm(const SealPlacement& p) {
    // A side of 40 at centre (105, 100) gives the square from (85, 80) to (125, 120).
    return {p.centerXMm - p.sideMm / 2, p.centerYMm - p.sideMm / 2, p.sideMm, p.sideMm};
}

void printSeal(QPrinter& printer, const Bitmap& raster, const SealPlacement& placement) {
    printer.setFullPage(true);
    printer.setDocName("Velund");
    QPainter painter;
    if (!painter.begin(&printer)) throw PrintError("Не удалось начать печать");
    painter.setRenderHint(QPainter::LosslessImageRendering);
    // At 600 dpi this is about 23.6 pixels per millimetre.
    const double pxPerMm = printer.resolution() / 25.4;
    const QRectF mm = sealRectMm(placement);
    const QRectF target(mm.left() * pxPerMm, mm.top() * pxPerMm, mm.width() * pxPerMm,
                        mm.height() * pxPerMm);
    painter.drawImage(target, toInkOnlyQImage(raster));
    // end() also flushes the page, so a failure there is reported as well.
    if (!painter.end()) throw PrintError("Не удалось завершить печать");
}

}  // namespace velund::gui
