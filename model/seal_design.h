// TSealDesign: the whole design of one seal, and its start-up values.
//
// A plain record: the main window's handlers write its fields, the render
// pipeline reads them, the parameter file stores them. Lengths are millimetres
// (origin at the seal centre, x right, y down), colours 0x00BBGGRR where 0
// stands for the ink colour `inkColor`. The member initialisers are the
// start-up values of every plain field; the pictures start empty here and are
// filled by startupDesign().
#pragma once

#include <cstdint>

#include "model/center_picture.h"
#include "model/line_params.h"
#include "model/one_based.h"
#include "model/outline_types.h"
#include "platform/pixels/bitmap.h"
#include "platform/pixels/color.h"

namespace velund {

inline constexpr int kRowCount = 50;
inline constexpr int kCenterPictureCount = 5;
// Row 1 starts with this top margin; the other rows with none.
inline constexpr double kFirstRowTopMarginMm = 0.2;

struct TSealDesign {
    // Outline.
    TOutlineKind outlineKind = TOutlineKind::Circle;
    bool outlineSet = true;    // false while a newly chosen kind is being placed
    std::int32_t sizeMm = 40;  // side of the square drawing area, 1..200
    double radiusMm = 19;      // circle radius, polygon circumradius
    double radiusXMm = 19;     // ellipse and rectangle half width
    double radiusYMm = 19;     // ellipse and rectangle half height
    // Corner count of the regular polygon (3..100); while the kind is polyline,
    // the selected segment number.
    std::int32_t cornerCount = 3;
    std::int32_t segmentCount = 0;  // entries 1..segmentCount of `segments` are in use
    SegmentList segments{};
    bool polylineDrawing = false;      // polyline entry in progress
    bool polylineOpenSegment = false;  // the last segment is the rubber band, not drawn
    std::int32_t editorRadiusPx = 71;  // radii on the 150-pixel schematic
    std::int32_t editorRadiusXPx = 71;
    std::int32_t editorRadiusYPx = 71;
    std::int32_t editorMouseX = 0;
    std::int32_t editorMouseY = 0;
    double innerRadiusMm = 0;  // centre to the nearest outline point, set before every render

    // Frame.
    bool frameOfPictures = false;
    double frameLine1Mm = 0.4;  // outer ring line
    double frameLine2Mm = 0.2;  // inner ring line
    double frameGapMm = 0.4;
    Color frameColor = 0;
    TFrameParams pictureFrame{1.5, 40, true, false};
    Bitmap framePicture;                // one bit per pixel, black = ink
    double frameThicknessMmCopy = 1.5;  // carried in the parameter file only
    std::int32_t frameCountCopy = 40;   // carried in the parameter file only

    // Common drawing values.
    Color inkColor = 0;
    double outlineLineMm = 0.3;  // the outline line drawn inside the edge text
    double lastStepValue = 0;    // result of the last stepping-button step
    bool parametersLoaded = false;

    // Edge text.
    double edgeMmPerPt = 0.2;
    double charIntervalMm = 0.2;
    bool autoDistribution = true;
    bool minimalMargin = false;
    bool splitBySides = false;
    std::uint8_t currentRow = 1;    // 1..50
    std::uint8_t activeEditor = 1;  // 1 upper rows editor, 2 lower rows editor
    OneBasedArray<TLineParams, kRowCount> rows{};
    OneBasedArray<Bitmap, kRowCount> underlineBitmaps{};

    // Centre.
    double centerMmPerPt = 0.5;
    std::int32_t centerCharWidthPct = 100;
    std::int32_t centerCharHeightPct = 100;
    double centerCharGapMm = 0.1;
    double centerLineGapMm = 0.1;
    std::int32_t currentPicture = 1;  // 1..5
    OneBasedArray<TCenterPicture, kCenterPictureCount> pictures{};
    std::int32_t pictureBrightness = 127;  // "Яркость" slider, 0..254
    // The sub-picture ("Подрисунок"): one more picture, drawn after the five
    // and sized from the free centre as an auto-sized picture is. It starts
    // empty and unused; parameter files do not keep it.
    TCenterPicture subPicture{Bitmap{}, 0, 0, 100, 100, 0, 0, false, true};

    // Raster and sheet. The raster's size and the rotation angle are not
    // design fields: they live in their up-downs (UpDown22, UpDown39).
    bool blurMode = true;  // correction mode: blur (true) or inaccuracy
    bool autoCorrection = false;
    std::int16_t correctionLineCount = 1000;
    std::int16_t blurTolerancePx = 3;
    double sheetWidthCm = 21;
    double sheetHeightCm = 29.7;
    double placeXCm = 10.5;
    double placeYCm = 10;

    friend bool operator==(const TSealDesign&, const TSealDesign&) = default;
};

// The design as it stands after start-up: the plain values above, the
// built-in frame picture, every row's underline picture a copy of the built-in
// underline picture, every centre picture a one-bit copy of `centerPicture`
// (the built-in emblem unless the caller has loaded another), picture 1 shown
// in the centre.
TSealDesign startupDesign();
TSealDesign startupDesign(const Bitmap& centerPicture);

}  // namespace velund
