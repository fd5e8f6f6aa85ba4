// SVG files of a vector page (vector_page.h): one <svg> of the page's size in
// millimetres whose viewBox is the recording's pixel grid, and one <path> per
// recorded shape with its colour and fill rule; the page's turn is one
// matrix on a group around them. There is no text element and no font: text
// is its glyphs' outlines. Numbers carry at most three decimals of a pixel.
#pragma once

#include <filesystem>
#include <string>

#include "platform/draw/vector_page.h"

namespace velund {

std::string encodeSvg(const VectorPage& page);
// Encodes, then writes the file whole or not at all
// (platform/system/atomic_file.h); throws IoError.
void writeSvgFile(const VectorPage& page, const std::filesystem::path& path);

}  // namespace velund
