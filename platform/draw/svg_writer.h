// SVG files of a seal's ink (ink_region.h): one <svg> of the drawing area's
// size in millimetres whose viewBox is the recording's pixel grid, and one
// <path> per ink colour holding all of that ink's contours, filled with the
// even-odd rule (stated in the file). Nothing is painted in the paper's
// colour unless the style asks for a page behind the ink; the ink's opacity
// is the paths' fill-opacity. There is no text element and no font: text is
// its glyphs' outlines. Numbers carry enough decimals of a pixel that no
// point moves by more than a tenth of a micrometre.
#pragma once

#include <filesystem>
#include <string>

#include "platform/draw/ink_region.h"

namespace velund {

std::string encodeSvg(const InkRegion& ink, const InkStyle& style = {});
// Encodes, then writes the file whole or not at all
// (platform/system/atomic_file.h); throws IoError.
void writeSvgFile(const InkRegion& ink, const InkStyle& style, const std::filesystem::path& path);

// Decimals of a pixel that keep a point within 0.0001 mm, for a grid of
// `mmPerPx` millimetres a pixel.
int pixelDecimals(double mmPerPx);

}  // namespace velund
