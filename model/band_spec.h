// One band along the outline, as lineit draws it at one depth: up to two
// ring lines with a gap between them, or a small picture repeated along the
// outline.
#pragma once

#include "model/outline_types.h"
#include "platform/pixels/bitmap.h"

namespace velund {

enum class BandFill { RingLines, Pictures };

// Whether drawing the band moves the render's depth past it.
enum class BandDepth { Advance, Keep };

struct BandSpec {
    BandFill fill = BandFill::RingLines;
    double line1Mm = 0;  // ring line 1, or the whole band of pictures
    double gapMm = 0;    // between ring line 1 and ring line 2
    double line2Mm = 0;  // ring line 2
    double depthMm = 0;  // where the band starts, inward from the outline
    Color color = 0;     // 0 = the ink colour
    // Picture bands: the picture (white = background, anything else = ink)
    // and how many go along the outline, or per side with params.perSide.
    const Bitmap* picture = nullptr;
    int count = 0;
    // Only `uniform` and `perSide` are read; none means neither.
    const TFrameParams* params = nullptr;
    BandDepth depth = BandDepth::Advance;

    double widthMm() const {
        return fill == BandFill::Pictures ? line1Mm : line1Mm + line2Mm + gapMm;
    }
};

}  // namespace velund
