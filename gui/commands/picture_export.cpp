/*
 * Picks a format and a path from the save dialog's answer, encodes the raster into bytes in memory
 * for that format, and writes those bytes with writeFileAtomically. BMP uses the platform writer.
 * JPEG and PNG go through QImageWriter into a QBuffer, carrying the resolution from
 * pixelsPerMetre.
 */
#include "gui/commands/picture_export.h"

#include <QBuffer>
#include <QImageWriter>
#include <algorithm>
#include <cctype>
#include <cmath>

#include "gui/qt_conversions.h"
#include "platform/pixels/bmp.h"
#include "platform/system/atomic_file.h"

namespace velund::gui {

namespace {

// Indexed by PictureFormat; the two PNG formats share one extension.
constexpr const char* kExtensions[] = {".bmp", ".jpg", ".png", ".png"};
// Passed to QImageWriter::setQuality, whose scale runs from 0 to 100.
constexpr int kJpegQuality = 95;

// Lowercased byte by byte, so ".PNG" and ".Png" both match ".png".
std::string lowerExtension(const std::filesystem::path& path) {
    std::string ext = path.extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return ext;
}

// Takes the image by value so the resolution is set on a copy; a quality of 0 or less keeps the
// writer's default.
std::vector<std::uint8_t> encodeWithQt(QImage image, int ppm, const char* format, int quality) {
    image.setDotsPerMeterX(ppm);
    image.setDotsPerMeterY(ppm);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    if (quality > 0) writer.setQuality(quality);
    if (!writer.write(image))
        throw PictureExportError("cannot encode the picture as " + std::string(format) + ": " +
                                 fromQt(writer.errorString()));
    // Copies the buffer's bytes out into a vector.
    return {bytes.begin(), bytes.end()};
}

}  // namespace

PictureTarget pictureTargetOf(const std::string& path, int chosenFilter) {
    std::filesystem::path p(path);
    const std::string ext = lowerExtension(p);
    const bool inkOnlyChosen = chosenFilter == static_cast<int>(PictureFormat::PngInkOnly);
    // A known extension wins over the filter: "seal.JPG" chosen under the BMP entry saves a JPEG.
    if (ext == ".bmp") return {p, PictureFormat::Bmp16};
    if (ext == ".jpg" || ext == ".jpeg") return {p, PictureFormat::Jpeg};
    if (ext == ".png") return {p, inkOnlyChosen ? PictureFormat::PngInkOnly : PictureFormat::Png};
    // Any index outside 0–3 falls back to PNG.
    const PictureFormat format = chosenFilter >= 0 && chosenFilter <= 3
                                     ? static_cast<PictureFormat>(chosenFilter)
                                     : PictureFormat::Png;
    // The extension is appended, not replaced: "seal.gif" with the JPEG entry becomes
    // "seal.gif.jpg".
    p += kExtensions[static_cast<int>(format)];
    return {p, format};
}

int pixelsPerMetre(int sidePx, double sizeMm) {
    // Written as a negation so that a NaN size also gives 0.
    if (!(sizeMm > 0)) return 0;
    // A 2800-pixel side over 40 mm gives 2800 × 1000 / 40 = 70000 pixels per metre.
    const double ppm = std::round(sidePx * 1000.0 / sizeMm);
    // Zero, or a value too large for an int, returns 0.
    return ppm > 0 && ppm < 1e9 ? static_cast<int>(ppm) : 0;
}

std::vector<std::uint8_t> encodeSealPng(const Bitmap& raster, double sizeMm, bool inkOnly) {
    return encodeWithQt(inkOnly ? toInkOnlyQImage(raster) : toQImage(raster),
                        pixelsPerMetre(raster.width(), sizeMm), "png", 0);
}

std::vector<std::uint8_t> encodePicture(const Bitmap& raster, double sizeMm, PictureFormat format) {
    // An empty raster is refused before any format is chosen.
    if (raster.empty()) throw PictureExportError("the seal has no picture yet");
    switch (format) {
        case PictureFormat::Bmp16:
            return writeBmp(raster, BmpDepth::Bits16);
        case PictureFormat::Jpeg:
            return encodeWithQt(toQImage(raster), pixelsPerMetre(raster.width(), sizeMm), "jpeg",
                                kJpegQuality);
        case PictureFormat::Png:
            return encodeSealPng(raster, sizeMm, false);
        case PictureFormat::PngInkOnly:
            return encodeSealPng(raster, sizeMm, true);
    }
    // Reached only for a value outside the enum's four entries.
    throw PictureExportError("unknown picture format");
}

void exportPicture(const Bitmap& raster, double sizeMm, const PictureTarget& target) {
    const std::vector<std::uint8_t> bytes = encodePicture(raster, sizeMm, target.format);
    // Encoding finishes before the file is touched, so an encoding failure leaves the file as it
    // was.
    writeFileAtomically(target.path, bytes);
}

}  // namespace velund::gui
