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
    SealArtwork art;
    art.widthMm = page.widthMm;
    art.heightMm = page.heightMm;
    art.pdfContent = pdfInkOf(inkRegionOf(page)).content;  // opaque: no named resources
    art.rasterize = [recording, page](const Affine& boxMmToPixels, int width, int height) {
        VectorPage onGrid = page;
        onGrid.widthPx = width;
        onGrid.heightPx = height;
        // The page's grid pixels to millimetres of the box, then to the grid
        // asked for.
        const double sx = page.widthPx > 0 ? page.widthMm / page.widthPx : 0;
        const double sy = page.heightPx > 0 ? page.heightMm / page.heightPx : 0;
        onGrid.turn = boxMmToPixels.after(Affine::scale(sx, sy)).after(page.turn);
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
