// The finished seal as a picture file at its true size: the one place both
// programs encode pictures ("Сохранить рисунок печати" in the window, the
// output of velund-render).
//
// The formats the save dialog offers: a 16-bit BMP (the platform's BMP
// writer), JPEG, PNG, PNG with the paper transparent (ink only: the seal
// laid over a signature), and the seal's ink as vectors, SVG and PDF, whose
// page is the drawing area (the command line's writers). The ink-only
// formats take an opacity: ink that lets the text beneath show through. PNG and JPEG record the
// physical size: the raster's side spans the drawing area (design.sizeMm), so its pixels per metre
// are side × 1000 / sizeMm and a word processor places the picture at its true millimetres. Every
// file is encoded in memory first and written whole or not at all (writeFileAtomically); a failure
// raises IoError (or PictureExportError for a picture no encoder takes) and leaves an existing file
// as it was.
//
// The encoders are the platform's: PNG as indexed colour with its true
// size (and a transparent paper plane for ink only), JPEG and BMP with
// their resolution.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/draw/ink_region.h"
#include "platform/pixels/bitmap.h"

namespace velund {

class PictureExportError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

enum class PictureFormat { Bmp16, Jpeg, Png, PngInkOnly, Svg, Pdf };

// The save dialog's filter; its entries in the order of PictureFormat.
inline constexpr const char* kPictureFilter =
    "Bitmap 16 bit (*.bmp)|*.bmp|JPEG (*.jpg)|*.jpg|PNG (*.png)|*.png|"
    "PNG, только оттиск на прозрачном фоне (*.png)|*.png|"
    "SVG, оттиск в векторах (*.svg)|*.svg|PDF, оттиск в векторах (*.pdf)|*.pdf";

// The question asked before an ink-only picture is written, and its bounds.
inline constexpr const char* kOpacityPrompt = "Непрозрачность оттиска, %";
inline constexpr int kMinOpacityPct = 5;
inline constexpr int kMaxOpacityPct = 100;

// Whether the format leaves the paper out (and so takes an opacity).
inline bool inkOnly(PictureFormat f) {
    return f == PictureFormat::PngInkOnly || f == PictureFormat::Svg || f == PictureFormat::Pdf;
}

struct PictureTarget {
    std::filesystem::path path;
    PictureFormat format;
};

// Where and how to save: a known extension (.bmp, .jpg, .jpeg, .png, .svg,
// .pdf, in any
// case) decides the format, the filter entry chosen only whether a PNG is
// ink only; a name without a known extension takes the chosen entry's
// format and extension (PNG when the dialog cannot tell).
PictureTarget pictureTargetOf(const std::string& path, int chosenFilter);

// Pixels per metre of a raster whose side of `sidePx` spans `sizeMm`
// (rounded; 0 when there is no size to record).
int pixelsPerMetre(int sidePx, double sizeMm);

// The raster encodings, each with the picture's resolution.
enum class RasterEncoding { Bmp16, Bmp24, Jpeg, Png };

// `alpha` (PNG only; one opacity per pixel) may be empty for an opaque picture.
std::vector<std::uint8_t> encodeRaster(const Bitmap& raster, RasterEncoding encoding,
                                       int pixelsPerMetre,
                                       std::span<const std::uint8_t> alpha = {});

// A raster format (not Svg or Pdf). `inkOpacity` (0..1) is the ink's alpha
// in an ink-only PNG.
std::vector<std::uint8_t> encodePicture(const Bitmap& raster, double sizeMm, PictureFormat format,
                                        double inkOpacity = 1);
void exportPicture(const Bitmap& raster, double sizeMm, const PictureTarget& target,
                   double inkOpacity = 1);

// Svg or Pdf: the seal's ink on its drawing area at `inkOpacity`.
std::vector<std::uint8_t> encodeVectorSeal(const InkRegion& ink, PictureFormat format,
                                           double inkOpacity);

// The raster as PNG with its physical size, paper transparent or not.
std::vector<std::uint8_t> encodeSealPng(const Bitmap& raster, double sizeMm, bool inkOnly,
                                        double inkOpacity = 1);

}  // namespace velund
