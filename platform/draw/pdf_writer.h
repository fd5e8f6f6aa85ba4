// PDF files of a seal's ink (ink_region.h): one page whose MediaBox is the
// drawing area (millimetres as points, 72 / 25.4 per mm) and one content
// stream (Flate-compressed) that fills each ink colour's contours as one
// path with the even-odd rule (f*). The ink's opacity is an ExtGState's fill
// alpha (/ca); a page in the paper's colour is painted behind the ink only
// when the style asks for it. No text operator and no font.
//
// pdfInkOf gives the same drawing as page content for another document: a
// stamp laid on a page wraps it in a form XObject.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/draw/ink_region.h"

namespace velund {

// The ink as PDF content. Coordinates are points with the origin at the
// drawing area's bottom-left corner, y upward; the content saves and
// restores the graphics state around itself.
struct PdfInk {
    std::string content;    // operators, not compressed
    std::string resources;  // entries of the resource dictionary it names
                            // ("/ExtGState << ... >>"), empty when none
    double widthPt = 0;     // the drawing area
    double heightPt = 0;
    PathBounds boundsPt;  // of the ink, in the content's coordinates
    PathBounds boundsMm;  // of the ink, from the area's top-left corner, y downward
};

inline constexpr double kPointsPerMm = 72 / 25.4;

PdfInk pdfInkOf(const InkRegion& ink, const InkStyle& style = {});

std::vector<std::uint8_t> encodePdf(const InkRegion& ink, const InkStyle& style = {});
// Encodes, then writes the file whole or not at all
// (platform/system/atomic_file.h); throws IoError.
void writePdfFile(const InkRegion& ink, const InkStyle& style, const std::filesystem::path& path);

}  // namespace velund
