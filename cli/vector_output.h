// The outputs made from the seal recorded as paths: SVG and PDF pages, and
// smooth (anti-aliased) rasters.
//
//   RecordingSurface recording = recordSeal(window);
//   VectorPage page = finishedPage(recording, options, window.design.sizeMm);
//   InkRegion ink = sealInk(page, options);
//   writeSvgFile(ink, inkStyleOf(options), path);  // or writePdfFile, renderSmooth
//
// The recording is the render "Создать" makes, on the same n × n grid (n from
// the size box), so its layout is the raster's. The finishing steps that are
// operations on the whole drawing act on the page: --rotate turns it about
// the seal's centre (clockwise, as the raster turns), --mirror mirrors it
// about the seal's centre line, --negative inverts its colours; --plate
// mirrors the finished page once more and makes all its ink black. The options have refused every
// other tool (options.h).
#pragma once

#include "cli/options.h"
#include "platform/draw/ink_region.h"
#include "platform/draw/recording_surface.h"
#include "platform/draw/smooth_raster.h"
#include "platform/draw/vector_page.h"
#include "shell/main_window.h"
#include "shell/seal_vectors.h"

namespace velund::cli {

using velund::recordSeal;  // shell/seal_vectors.h

VectorPage finishedPage(const RecordingSurface& recording, const Options& options, double areaMm);

// The page's ink; with --plate all of it black (the page is mirrored by
// finishedPage).
InkRegion sealInk(const VectorPage& page, const Options& options);

// How the options ask the ink to be shown (--opacity, --paper).
InkStyle inkStyleOf(const Options& options);

// Whether a PNG leaves the paper out: --transparent, --plate, --opacity.
bool paperLeftOut(const Options& options);

// A plate that is not --smooth: every pixel all ink or none (at least half
// covered is ink).
void onlyFullPixels(SmoothRaster& raster);

}  // namespace velund::cli
