#include "cli/vector_output.h"

namespace velund::cli {

VectorPage finishedPage(const RecordingSurface& recording, const Options& options, double areaMm) {
    VectorPage page(recording, areaMm, areaMm);
    const double cx = recording.width() / 2, cy = recording.height() / 2;
    for (const FinishStep& step : options.finishing) {
        switch (step.kind) {
            case FinishStep::Kind::Rotate:
                page.rotate(step.angle, cx, cy);
                break;
            case FinishStep::Kind::Mirror:
                page.mirror(cx);
                break;
            case FinishStep::Kind::Negative:
                page.invert();
                break;
            default:
                break;  // refused by the options
        }
    }
    if (options.plate) page.mirror(cx);
    return page;
}

InkRegion sealInk(const VectorPage& page, const Options& options) {
    InkRegion ink = inkRegionOf(page);
    if (options.plate) ink = inOneColor(std::move(ink), kBlack);
    return ink;
}

InkStyle inkStyleOf(const Options& options) {
    InkStyle style;
    style.opacity = options.opacity.value_or(1);
    style.paper = options.paper;
    return style;
}

bool paperLeftOut(const Options& options) {
    return options.transparent || options.plate || options.opacity.has_value();
}

void onlyFullPixels(SmoothRaster& raster) {
    for (std::uint8_t& a : raster.alpha)
        a = a >= 128 ? 255 : 0;
}

}  // namespace velund::cli
