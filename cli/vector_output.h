// The outputs made from the seal recorded as paths: SVG and PDF pages, and
// smooth (anti-aliased) rasters.
//
//   RecordingSurface recording = recordSeal(window);
//   VectorPage page = finishedPage(recording, options, window.design.sizeMm);
//   InkRegion ink = inkRegionOf(page);
//   writeSvgFile(ink, inkStyleOf(options), path);  // or writePdfFile, renderSmooth
//
// The recording is the render "Создать" makes, on the same n × n grid (n from
// the size box), so its layout is the raster's. The finishing steps that are
// operations on the whole drawing act on the page: --rotate turns it about
// the seal's centre (clockwise, as the raster turns), --mirror mirrors it
// about the seal's centre line (the engraver's mirrored plate), --negative
// inverts its colours. The options have refused every other tool
// (options.h).
#pragma once

#include "cli/options.h"
#include "platform/draw/ink_region.h"
#include "platform/draw/recording_surface.h"
#include "platform/draw/vector_page.h"
#include "shell/main_window.h"

namespace velund::cli {

RecordingSurface recordSeal(MainWindow& window);

VectorPage finishedPage(const RecordingSurface& recording, const Options& options, double areaMm);

// How the options ask the ink to be shown.
InkStyle inkStyleOf(const Options& options);

// Pixels per metre of a raster `sidePx` wide over a drawing area of `areaMm`;
// 0 when the area is not positive.
double pixelsPerMetre(int sidePx, double areaMm);

}  // namespace velund::cli
