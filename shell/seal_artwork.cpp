#include "shell/seal_artwork.h"

#include "platform/draw/pdf_writer.h"
#include "platform/draw/smooth_raster.h"
#include "shell/main_window.h"
#include "shell/seal_vectors.h"

namespace velund {

std::shared_ptr<const RecordingSurface> recordSealPaths(MainWindow& window) {
    return std::make_shared<RecordingSurface>(recordSeal(window));
}

SealArtwork sealArtwork(std::shared_ptr<const RecordingSurface> recording, const VectorPage& page) {
    const PdfInk pdf = pdfInkOf(inkRegionOf(page));
    // The artwork's box is the ink's bounds; a seal with no ink keeps the
    // drawing area, so that it still has a place on the page.
    PathBounds box = pdf.boundsMm;
    PathBounds boxPt = pdf.boundsPt;
    if (box.empty || boxPt.empty) {
        box = PathBounds{0, 0, page.widthMm, page.heightMm, false};
        boxPt = PathBounds{0, 0, pdf.widthPt, pdf.heightPt, false};
    }
    SealArtwork art;
    art.widthMm = box.maxX - box.minX;
    art.heightMm = box.maxY - box.minY;
    // The drawing area's content moved so that the box's bottom-left corner
    // is the origin.
    std::string shift = "1 0 0 1 ";
    appendNumber(shift, -boxPt.minX, 6);
    shift += ' ';
    appendNumber(shift, -boxPt.minY, 6);
    art.pdfContent = shift + " cm\n" + pdf.content;
    art.pdfResources = pdf.resources;
    art.rasterize = [recording, page, box](const Affine& boxMmToPixels, int width, int height) {
        VectorPage onGrid = page;
        onGrid.widthPx = width;
        onGrid.heightPx = height;
        // The page's grid pixels to millimetres of the drawing area, to
        // millimetres of the box, then to the grid asked for.
        const double sx = page.widthPx > 0 ? page.widthMm / page.widthPx : 0;
        const double sy = page.heightPx > 0 ? page.heightMm / page.heightPx : 0;
        onGrid.turn = boxMmToPixels.after(Affine::translate(-box.minX, -box.minY))
                          .after(Affine::scale(sx, sy))
                          .after(page.turn);
        SmoothRaster smooth = renderSmooth(inkRegionOf(onGrid), {}, true);
        return InkRaster{std::move(smooth.color), std::move(smooth.alpha)};
    };
    return art;
}

SealArtwork sealArtwork(MainWindow& window) {
    std::shared_ptr<const RecordingSurface> recording = recordSealPaths(window);
    const double area = window.design.sizeMm;
    return sealArtwork(recording, VectorPage(*recording, area, area));
}

}  // namespace velund
