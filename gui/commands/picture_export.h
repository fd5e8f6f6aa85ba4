// "Сохранить рисунок печати": the raster as a picture file, at its true size.
//
// The formats the save dialog offers: a 16-bit BMP (the platform's BMP
// writer), JPEG, PNG, and PNG with the paper transparent (ink only: the
// seal laid over a signature). PNG and JPEG record the physical size: the
// raster's side spans the drawing area (design.sizeMm), so its pixels per
// metre are side × 1000 / sizeMm and a word processor places the picture at
// its true millimetres. Every file is encoded in memory first and written
// whole or not at all (writeFileAtomically); a failure raises IoError (or
// PictureExportError for a picture no encoder takes) and leaves an existing
// file as it was.
//
// The encoders are the platform's: PNG as indexed colour with its true
// size (and a transparent paper plane for ink only), JPEG and BMP with
// their resolution.
#pragma once

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/pixels/bitmap.h"

namespace velund::gui {

class PictureExportError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

enum class PictureFormat { Bmp16, Jpeg, Png, PngInkOnly };

// The save dialog's filter; its entries in the order of PictureFormat.
inline constexpr const char* kPictureFilter =
    "Bitmap 16 bit (*.bmp)|*.bmp|JPEG (*.jpg)|*.jpg|PNG (*.png)|*.png|"
    "PNG, только оттиск на прозрачном фоне (*.png)|*.png";

struct PictureTarget {
    std::filesystem::path path;
    PictureFormat format;
};

// Where and how to save: a known extension (.bmp, .jpg, .jpeg, .png, in any
// case) decides the format, the filter entry chosen only whether a PNG is
// ink only; a name without a known extension takes the chosen entry's
// format and extension (PNG when the dialog cannot tell).
PictureTarget pictureTargetOf(const std::string& path, int chosenFilter);

// Pixels per metre of a raster whose side of `sidePx` spans `sizeMm`.
int pixelsPerMetre(int sidePx, double sizeMm);

std::vector<std::uint8_t> encodePicture(const Bitmap& raster, double sizeMm, PictureFormat format);
void exportPicture(const Bitmap& raster, double sizeMm, const PictureTarget& target);

// The raster as PNG with its physical size, paper transparent or not.
std::vector<std::uint8_t> encodeSealPng(const Bitmap& raster, double sizeMm, bool inkOnly);

}  // namespace velund::gui
