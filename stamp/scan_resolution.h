// The resolution a scanned page declares: a PNG's pHYs chunk (pixels per
// metre; a chunk of unknown unit declares none) or a JPEG's JFIF density
// (dots per inch or per centimetre; unit 0 is only an aspect ratio and
// declares none). Read through libpng and libjpeg's headers only.
#pragma once

#include <optional>
#include <string>

#include "stamp/document_file.h"

namespace velund {

// Dots per inch, or nothing when the file declares no resolution or its
// header cannot be read.
std::optional<double> declaredDpi(const DocumentFile& page);

}  // namespace velund
