// TCenterPicture: one of the five pictures set in the middle of the seal.
#pragma once

#include <cstdint>

#include "platform/pixels/bitmap.h"
#include "platform/pixels/color.h"

namespace velund {

struct TCenterPicture {
    Bitmap bitmap;          // one bit per pixel, black ink on white
    Color color = 0;        // 0 = ink colour; picture 1's colour also colours the outline line
    Color colorAtLoad = 0;  // copy of `color` taken when a file is loaded
    std::int32_t widthPct = 90;
    std::int32_t heightPct = 90;
    double offsetXMm = 0;   // positive = right
    double offsetYMm = 0;   // positive = down
    bool inCenter = false;  // the picture is drawn
    bool autoSize = true;   // sized from the free centre instead of the bitmap

    friend bool operator==(const TCenterPicture&, const TCenterPicture&) = default;
};

}  // namespace velund
