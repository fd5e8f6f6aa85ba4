#include "raster/picture_export.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "platform/draw/pdf_writer.h"
#include "platform/draw/svg_writer.h"
#include "platform/pixels/bmp.h"
#include "platform/pixels/jpeg_writer.h"
#include "platform/pixels/png_writer.h"
#include "platform/system/atomic_file.h"

namespace velund {

namespace {

constexpr const char* kExtensions[] = {".bmp", ".jpg", ".png", ".png", ".svg", ".pdf"};

std::string lowerExtension(const std::filesystem::path& path) {
    std::string ext = path.extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return ext;
}

}  // namespace

PictureTarget pictureTargetOf(const std::string& path, int chosenFilter) {
    std::filesystem::path p(path);
    const std::string ext = lowerExtension(p);
    const bool inkOnlyChosen = chosenFilter == static_cast<int>(PictureFormat::PngInkOnly);
    if (ext == ".bmp") return {p, PictureFormat::Bmp16};
    if (ext == ".jpg" || ext == ".jpeg") return {p, PictureFormat::Jpeg};
    if (ext == ".png") return {p, inkOnlyChosen ? PictureFormat::PngInkOnly : PictureFormat::Png};
    if (ext == ".svg") return {p, PictureFormat::Svg};
    if (ext == ".pdf") return {p, PictureFormat::Pdf};
    const PictureFormat format = chosenFilter >= 0 && chosenFilter <= 5
                                     ? static_cast<PictureFormat>(chosenFilter)
                                     : PictureFormat::Png;
    p += kExtensions[static_cast<int>(format)];
    return {p, format};
}

int pixelsPerMetre(int sidePx, double sizeMm) {
    if (!(sizeMm > 0)) return 0;
    const double ppm = std::round(sidePx * 1000.0 / sizeMm);
    return ppm > 0 && ppm < 1e9 ? static_cast<int>(ppm) : 0;
}

std::vector<std::uint8_t> encodeRaster(const Bitmap& raster, RasterEncoding encoding,
                                       int pixelsPerMetre, std::span<const std::uint8_t> alpha) {
    switch (encoding) {
        case RasterEncoding::Bmp16:
            return writeBmp(raster, BmpDepth::Bits16, pixelsPerMetre);
        case RasterEncoding::Bmp24:
            return writeBmp(raster, BmpDepth::Bits24, pixelsPerMetre);
        case RasterEncoding::Jpeg:
            return encodeJpeg(raster, pixelsPerMetre);
        case RasterEncoding::Png: {
            PngOptions options;
            options.pixelsPerMetre = pixelsPerMetre;
            options.alpha = alpha;
            return encodePng(raster, options);
        }
    }
    throw PictureExportError("unknown picture encoding");
}

std::vector<std::uint8_t> encodeSealPng(const Bitmap& raster, double sizeMm, bool inkOnly,
                                        double inkOpacity) {
    const std::vector<std::uint8_t> alpha =
        inkOnly ? paperTransparency(raster, inkOpacity) : std::vector<std::uint8_t>{};
    return encodeRaster(raster, RasterEncoding::Png, pixelsPerMetre(raster.width(), sizeMm), alpha);
}

std::vector<std::uint8_t> encodePicture(const Bitmap& raster, double sizeMm, PictureFormat format,
                                        double inkOpacity) {
    if (raster.empty()) throw PictureExportError("the seal has no picture yet");
    const int ppm = pixelsPerMetre(raster.width(), sizeMm);
    switch (format) {
        case PictureFormat::Bmp16:
            return encodeRaster(raster, RasterEncoding::Bmp16, ppm);
        case PictureFormat::Jpeg:
            return encodeRaster(raster, RasterEncoding::Jpeg, ppm);
        case PictureFormat::Png:
            return encodeSealPng(raster, sizeMm, false);
        case PictureFormat::PngInkOnly:
            return encodeSealPng(raster, sizeMm, true, inkOpacity);
        case PictureFormat::Svg:
        case PictureFormat::Pdf:
            break;  // vectors: encodeVectorSeal
    }
    throw PictureExportError("unknown picture format");
}

std::vector<std::uint8_t> encodeVectorSeal(const InkRegion& ink, PictureFormat format,
                                           double inkOpacity) {
    InkStyle style;
    style.opacity = inkOpacity;
    if (format == PictureFormat::Pdf) return encodePdf(ink, style);
    if (format != PictureFormat::Svg) throw PictureExportError("not a vector format");
    const std::string svg = encodeSvg(ink, style);
    return {svg.begin(), svg.end()};
}

void exportPicture(const Bitmap& raster, double sizeMm, const PictureTarget& target,
                   double inkOpacity) {
    const std::vector<std::uint8_t> bytes =
        encodePicture(raster, sizeMm, target.format, inkOpacity);
    writeFileAtomically(target.path, bytes);
}

}  // namespace velund
