// TRenderState: the state of the render in progress, shared by the layers.
//
// Depth is the protocol between the layers: each band drawn along the outline
// starts at `depthMm` and advances it by its width; a band is only drawn when
// it ends no deeper than `depthLimitMm`.
#pragma once

#include <cstdint>
#include <string>

namespace velund {

// The depth limit before the frame has fixed it.
inline constexpr double kNoDepthLimit = 2147483647.0;

struct TRenderState {
    bool fullResolution = false;  // the final raster: drawing writes progress texts
    bool rasterRendered = false;  // a full-resolution render has started once
    bool previewOn = false;       // the preview button is down
    bool escPressed = false;      // Esc released in the main window (read by the player)

    double depthMm = 0;                   // how far inward the layers drawn so far reach
    double depthLimitMm = kNoDepthLimit;  // deepest usable depth

    std::int32_t centerXPx = 0;  // target width div 2
    std::int32_t centerYPx = 0;  // target height div 2
    std::int32_t sidePx = 0;     // min(target width, target height)

    std::string progressPrefix;  // put before the percentage in the status bar
    std::int32_t progressDone = 0;
    std::int32_t progressTotal = 0;

    // What the edge text laid last: the row, whether its last line was a
    // lower line, the length of that line's path. Working values that a
    // parameter file carries; nothing reads them back.
    std::uint8_t rowNumber = 0;
    bool reversedLine = false;
    double pathLengthMm = 0;

    // Edge-text glyph working fields.
    std::string measuredFontName;  // font whose baseline shift was last measured
    double baselineShift = 0;      // fraction of the cell height, >= 0
};

}  // namespace velund
