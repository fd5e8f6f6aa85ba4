// Stamping scanned pages: a PNG or JPEG page gets the seal's ink at the
// page's own resolution and is written in its own format.
//
// The resolution is the one the file declares (scan_resolution.h), else the
// fallback the caller gives (the command line's --dpi); without either the
// page is refused, since the seal's true size could not be kept. The seal is
// rasterised straight onto the page's grid (turned, smooth edges from its
// coverage) over the pixels its box reaches, and laid as a pressed stamp
// lays ink: page × (1 − a + a × ink), a = coverage × opacity. Pixels outside
// the seal's box are not touched. The output keeps the resolution (pHYs or
// JFIF density); a PNG becomes RGB where ink is coloured.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "stamp/document_file.h"
#include "stamp/placement.h"
#include "stamp/seal_artwork.h"

namespace velund {

struct ScanStamp {
    std::vector<std::uint8_t> bytes;
    double dpi = 0;
    bool declared = false;  // the file's own resolution, not the fallback
};

// Throws StampError: a picture that cannot be decoded, no resolution, a page
// other than the first, a seal wholly off the page.
ScanStamp stampScan(const DocumentFile& page, const std::string& name, const SealArtwork& seal,
                    const PageSpan& pages, const Placement& placement,
                    std::optional<double> fallbackDpi);

// Lays `ink` (coverage × opacity, multiplied) onto `page` at (x0, y0).
void layInk(Bitmap& page, const InkRaster& ink, int x0, int y0, double opacity);

}  // namespace velund
