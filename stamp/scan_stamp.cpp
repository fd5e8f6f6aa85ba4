/*
 * Stamps a seal onto a one-page PNG or JPEG scan. stampScan takes the declared resolution, else
 * the fallback, else refuses, then checks its range and decodes the page to Rgb32. It maps the
 * seal's millimetre box to page pixels and clips that box to the page. The seal's rasterize
 * callback is asked for ink over only that rectangle, layInk blends the ink in, and the page is
 * re-encoded with its resolution. Decode and encode failures are rethrown as StampError naming the
 * file.
 */
#include "stamp/scan_stamp.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "platform/pixels/jpeg_writer.h"
#include "platform/pixels/picture_file.h"
#include "platform/pixels/png_writer.h"
#include "stamp/scan_resolution.h"
#include "stamp/stamp_error.h"

namespace velund {

namespace {

constexpr double kMmPerInch = 25.4;
constexpr double kMaxDpi = 10000;

// Multiplies page by ink, weighted by a. With a = 0 the page is unchanged; with page 200, ink 100
// and a = 255, factor is 25500 and the result is 78, which is 200 × 100 / 255.
int channel(int page, int ink, int a) {
    // page × (255 − a + a × ink / 255) / 255, rounded.
    const int factor = 255 * 255 - a * (255 - ink);
    // Adding half of 255² rounds to nearest, and the result stays in 0..255 because factor never
    // exceeds 255².
    return (page * factor + 255 * 255 / 2) / (255 * 255);
}

}  // namespace

void layInk(Bitmap& page, const InkRaster& ink, int x0, int y0, double opacity) {
    const int op = static_cast<int>(std::lround(std::clamp(opacity, 0.0, 1.0) * 255));
    const int w = ink.color.width(), h = ink.color.height();
    // A raster whose coverage count differs from its colour size draws nothing.
    if (ink.alpha.size() != static_cast<std::size_t>(w) * static_cast<std::size_t>(h)) return;
    for (int y = 0; y < h; ++y) {
        // Rows and columns off the page are skipped, so x0 and y0 may be negative.
        if (y0 + y < 0 || y0 + y >= page.height()) continue;
        Color* row = page.row(y0 + y);
        const Color* src = ink.color.row(y);
        const std::uint8_t* alpha = ink.alpha.data() + static_cast<std::size_t>(y) * w;
        for (int x = 0; x < w; ++x) {
            if (alpha[x] == 0 || x0 + x < 0 || x0 + x >= page.width()) continue;
            // Coverage 255 at opacity 0.5 (op 128) gives a = (32640 + 127) / 255 = 128.
            const int a = (alpha[x] * op + 127) / 255;
            const Color p = row[x0 + x], c = src[x];
            row[x0 + x] = rgb(channel(redOf(p), redOf(c), a), channel(greenOf(p), greenOf(c), a),
                              channel(blueOf(p), blueOf(c), a));
        }
    }
}

ScanStamp stampScan(const DocumentFile& file, const std::string& name, const SealArtwork& seal,
                    const PageSpan& pages, const Placement& placement,
                    std::optional<double> fallbackDpi) {
    // A scan has one page, so unless all pages are asked for, a last page above 1 is refused.
    if (pages.all ? false : pages.last > 1)
        throw StampError("page " + std::to_string(pages.last) + " is out of range: " + name +
                         " is one page");
    ScanStamp out;
    if (const std::optional<double> own = declaredDpi(file)) {
        out.dpi = *own;
        out.declared = true;
    } else if (fallbackDpi) {
        out.dpi = *fallbackDpi;
    } else {
        throw StampError(name + " declares no resolution: give the scan's dots per inch (--dpi)");
    }
    // The negated test also refuses NaN.
    if (!(out.dpi >= 1 && out.dpi <= kMaxDpi))
        throw StampError(name + ": a resolution of " + std::to_string(out.dpi) +
                         " dpi is not a scan's");

    Bitmap page;
    try {
        page = decodePicture(
            std::span(reinterpret_cast<const std::uint8_t*>(file.bytes.data()), file.bytes.size()));
    } catch (const std::exception& e) {
        throw StampError("cannot read " + name + ": " + e.what());
    }
    // layInk reads and writes rows as Color, which needs Rgb32.
    page.setFormat(PixelFormat::Rgb32);

    // 300 dpi gives about 11.81 pixels per millimetre.
    const double pxPerMm = out.dpi / kMmPerInch;
    if (whollyOffPage(page.width() / pxPerMm, page.height() / pxPerMm, seal.widthMm, seal.heightMm,
                      placement))
        throw StampError("the seal lies wholly off the page of " + name);

    const Affine boxToPixels =
        Affine::scale(pxPerMm, pxPerMm).after(boxToShown(seal.widthMm, seal.heightMm, placement));
    // The box of the four mapped corners covers a turned seal; floor and ceil round outward before
    // clipping to the page.
    PathBounds b;
    for (Vec2 corner : {Vec2{0, 0}, Vec2{seal.widthMm, 0}, Vec2{0, seal.heightMm},
                        Vec2{seal.widthMm, seal.heightMm}})
        b.add(boxToPixels.apply(corner));
    const int x0 = std::max(0, static_cast<int>(std::floor(b.minX)));
    const int y0 = std::max(0, static_cast<int>(std::floor(b.minY)));
    const int x1 = std::min(page.width(), static_cast<int>(std::ceil(b.maxX)));
    const int y1 = std::min(page.height(), static_cast<int>(std::ceil(b.maxY)));
    // With an empty rectangle or no rasterize callback the page is still re-encoded, unchanged.
    if (x1 > x0 && y1 > y0 && seal.rasterize) {
        // Shifting by (−x0, −y0) puts raster pixel (0, 0) at page pixel (x0, y0), the offset
        // layInk uses.
        const InkRaster ink =
            seal.rasterize(Affine::translate(-x0, -y0).after(boxToPixels), x1 - x0, y1 - y0);
        layInk(page, ink, x0, y0, placement.opacity);
    }

    // Pixels per metre for the output header: 300 dpi gives about 11811.
    const double ppm = out.dpi / 0.0254;
    try {
        // Only a JPEG input is written as JPEG; any other kind is written as PNG.
        out.bytes = file.kind == DocumentKind::Jpeg ? encodeJpeg(page, ppm)
                                                    : encodePng(page, PngOptions{ppm, {}});
    } catch (const std::exception& e) {
        throw StampError("cannot encode " + name + ": " + e.what());
    }
    return out;
}

}  // namespace velund
