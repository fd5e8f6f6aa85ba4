// The window's seal as artwork for stamping documents (stamp/seal_artwork.h).
//
//   SealArtwork art = sealArtwork(window);           // the design as it stands
//   SealArtwork art = sealArtwork(recording, page);  // a finished vector page
//
// The seal is recorded as paths on the grid of the size box, as the vector
// outputs record it, and laid on the drawing area's square. The artwork's
// box is the bounds of the ink (the drawing area when there is none), so a
// seal is placed, grabbed and kept on the page by its ink. The PDF content is
// the ink the PDF writer makes of its ink region, moved to the box; the
// coverage is that ink region's exact area coverage on the asked grid, paper
// left out.
#pragma once

#include <memory>

#include "platform/draw/recording_surface.h"
#include "platform/draw/vector_page.h"
#include "stamp/seal_artwork.h"

namespace velund {

class MainWindow;

// The seal as it is recorded for vector output, on an n × n grid (n from the
// size box).
std::shared_ptr<const RecordingSurface> recordSealPaths(MainWindow& window);

// `page` lays `recording` on the drawing area (and may be turned, mirrored or
// inverted); the artwork keeps the recording alive.
SealArtwork sealArtwork(std::shared_ptr<const RecordingSurface> recording, const VectorPage& page);

SealArtwork sealArtwork(MainWindow& window);

}  // namespace velund
