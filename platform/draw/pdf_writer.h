// PDF files of a vector page (vector_page.h): one page whose MediaBox is the
// page's size (millimetres as points, 72 / 25.4 per mm), and one content
// stream (Flate-compressed) that fills every recorded shape with its colour
// and rule (f for nonzero, f* for even-odd) under one matrix from the
// recording's pixels, y downward, to the page's points, y upward. Quadratic
// pieces become the cubics they equal. No text operator and no font.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "platform/draw/vector_page.h"

namespace velund {

std::vector<std::uint8_t> encodePdf(const VectorPage& page);
// Encodes, then writes the file whole or not at all
// (platform/system/atomic_file.h); throws IoError.
void writePdfFile(const VectorPage& page, const std::filesystem::path& path);

}  // namespace velund
