// TLineParams: the layout settings of one edge-text row.
#pragma once

#include <cstdint>

#include "model/outline_types.h"
#include "platform/pixels/color.h"

namespace velund {

// Where the characters sit in the row band.
enum class RowPosition : std::int32_t { Bottom = 0, Top = 1, Middle = 2 };

struct TLineParams {
    std::uint8_t starKind = 1;  // star separator kind, 1..17
    TFrameParams underline{0.0, 40, true, false};
    std::int32_t charWidthPct = 100;
    std::int32_t charHeightPct = 100;
    std::int32_t position = 0;  // a RowPosition value: 0 bottom, 1 top, 2 middle
    double topMarginMm = 0;     // row 1 starts with 0.2
    double bottomMarginMm = 0.1;
    bool underlineOfPictures = false;
    bool inversion = false;  // white characters on an ink band
    std::int32_t shiftPct = 0;
    Color underlineColor = 0;  // 0 = ink colour

    friend bool operator==(const TLineParams&, const TLineParams&) = default;
};

}  // namespace velund
