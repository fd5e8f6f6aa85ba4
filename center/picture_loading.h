// Loading a picture file into one of the five centre pictures ("Открыть").
#pragma once

#include <filesystem>

#include "model/seal_design.h"
#include "platform/pixels/picture_rows.h"

namespace velund {

// Reads `file` (platform/pixels/picture_file.h) straight into a one-bit ink
// mask with the threshold of design.pictureBrightness (255 - position) and
// colour 0, and makes it the bitmap of picture n (1..5); the picture's
// colorAtLoad takes a copy of its colour. On any failure the design is left
// exactly as it was: IoError, PictureError or BudgetError for the file,
// std::out_of_range for n.
void loadCenterPicture(TSealDesign& design, int n, const std::filesystem::path& file);
// The same for a picture already read into its shades.
void loadCenterPicture(TSealDesign& design, int n, const PictureShades& source);

}  // namespace velund
