// Loading a picture file into one of the five centre pictures ("Открыть").
#pragma once

#include <filesystem>

#include "model/seal_design.h"

namespace velund {

// Reads `file` (center/picture_file.h), turns it into a one-bit ink mask with
// the threshold of design.pictureBrightness (255 - position) and colour 0,
// and makes it the bitmap of picture n (1..5); the picture's colorAtLoad
// takes a copy of its colour. On any failure the design is left exactly as it
// was: IoError or PictureError for the file, std::out_of_range for n.
void loadCenterPicture(TSealDesign& design, int n, const std::filesystem::path& file);
// The same for a picture already read: `source` is converted and becomes the
// bitmap of picture n.
void loadCenterPicture(TSealDesign& design, int n, const Bitmap& source);

}  // namespace velund
