#include "shell/seal_artwork.h"

#include "platform/draw/pdf_writer.h"
#include "platform/draw/smooth_raster.h"
#include "shell/main_window.h"
#include "shell/seal_renderer.h"
#include "stamp/page_content.h"

namespace velund {

namespace {

constexpr int kCoverageSamples = 4;

}  // namespace

std::shared_ptr<const RecordingSurface> recordSealPaths(MainWindow& window) {
    const int n = window.rasterPage.UpDown22.position();
    auto recording = std::make_shared<RecordingSurface>(n, n);
    SealRenderer seal(window.design, window.texts);
    seal.renderer().preview(*recording, true);
    return recording;
}

SealArtwork sealArtwork(std::shared_ptr<const RecordingSurface> recording, const VectorPage& page) {
    SealArtwork art;
    art.widthMm = page.widthMm;
    art.heightMm = page.heightMm;
    art.pdfContent = firstPageContent(encodePdf(page));
    art.rasterize = [recording, page](const Affine& boxMmToPixels, int width, int height) {
        VectorPage onGrid = page;
        onGrid.widthPx = width;
        onGrid.heightPx = height;
        // The page's grid pixels to millimetres of the box, then to the grid
        // asked for.
        const double sx = page.widthPx > 0 ? page.widthMm / page.widthPx : 0;
        const double sy = page.heightPx > 0 ? page.heightMm / page.heightPx : 0;
        onGrid.turn = boxMmToPixels.after(Affine::scale(sx, sy)).after(page.turn);
        SmoothRaster smooth = renderSmooth(onGrid, kCoverageSamples, true);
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
