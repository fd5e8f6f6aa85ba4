// Stand-in BMP codec of the undo snapshots, to be replaced by the platform's
// BMP module: uncompressed 24-bit files only, written bottom-up.
//
// A 24-bit pixel holds the full 0x00BBGGRR colour, so a snapshot gives back
// every raster pixel exactly (the background 0xFDFDFD and white 0xFFFFFF stay
// apart). The reader accepts only what the writer produces and checks every
// size against the file before reading; anything else is an error.
//
// Only the snapshot store uses these functions.
#pragma once

#include <filesystem>

#include "platform/bitmap.h"

namespace velund::undo_bmp {

// Throw SnapshotError (raster/snapshots.h) with the I/O message.
void write(const Bitmap& bitmap, const std::filesystem::path& file);
Bitmap read(const std::filesystem::path& file);

}  // namespace velund::undo_bmp
