// The start-up centre picture: "rusgerb.bmp" from the current folder when
// there is one, else the built-in emblem.
#pragma once

#include <filesystem>

#include "model/seal_design.h"
#include "platform/pixels/bitmap.h"

namespace velund {

inline constexpr const char* kStartupPictureFile = "rusgerb.bmp";

// The ink mask (one bit, black on white) of `file`, converted with the
// start-up threshold 128 (the brightness slider's start position 127) and
// colour 0. When the file is missing or not a readable picture the built-in
// emblem is returned instead; no error is raised or reported either way. A
// relative path is taken from the current folder.
Bitmap startupCenterPicture(const std::filesystem::path& file = kStartupPictureFile);

// startupDesign() with startupCenterPicture() as every centre picture: the
// design as the program starts.
TSealDesign loadStartupDesign();

}  // namespace velund
