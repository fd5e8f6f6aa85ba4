/*
 * Encodes the ink-only PNG once and offers it twice: as raw PNG bytes, and as a base64 data URI
 * inside HTML whose img width and height are the seal's millimetres.
 */
#include "gui/commands/seal_clipboard.h"

#include <QByteArray>

#include "platform/text/numbers.h"
#include "raster/picture_export.h"

namespace velund::gui {

std::vector<ClipboardItem> sealClipboardItems(const Bitmap& raster, double sizeMm) {
    const std::vector<std::uint8_t> png = encodeSealPng(raster, sizeMm, true);
    std::string pngBytes(png.begin(), png.end());
    const QByteArray base64 =
        QByteArray(pngBytes.data(), static_cast<qsizetype>(pngBytes.size())).toBase64();
    // Millimetres with a point, as CSS wants them.
    char mm[32];
    // Two decimals, so a size of 40 gives "40.00mm".
    std::snprintf(mm, sizeof mm, "%.2fmm", sizeMm);
    const std::string html = "<html><body><img src=\"data:image/png;base64," +
                             base64.toStdString() + "\" style=\"width:" + mm + ";height:" + mm +
                             "\" alt=\"Velund\"></body></html>";
    // pngBytes is moved only after the base64 text has been taken from it.
    return {{kMimePng, std::move(pngBytes)}, {kMimeHtml, html}};
}

std::string sealOnClipboardText(double sizeMm) {
    const std::string side = formatDecimal(sizeMm);
    return "Печать " + side + " × " + side + " мм в буфере обмена: вставьте её в документ";
}

}  // namespace velund::gui
