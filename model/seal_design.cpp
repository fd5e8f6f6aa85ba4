#include "model/seal_design.h"

#include "model/builtin_pictures.h"

namespace velund {

TSealDesign startupDesign() {
    return startupDesign(builtinCenterEmblem());
}

TSealDesign startupDesign(const Bitmap& centerPicture) {
    TSealDesign d;
    d.framePicture = builtinFramePicture();

    const Bitmap underline = builtinUnderlinePicture();
    for (Bitmap& b : d.underlineBitmaps)
        b = underline;
    d.rows[1].topMarginMm = kFirstRowTopMarginMm;

    Bitmap mono = centerPicture;
    mono.setFormat(PixelFormat::Mono1);
    for (TCenterPicture& p : d.pictures) {
        p = TCenterPicture{};
        p.bitmap = mono;
    }
    d.pictures[1].inCenter = true;
    return d;
}

}  // namespace velund
