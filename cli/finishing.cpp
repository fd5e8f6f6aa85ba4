#include "cli/finishing.h"

#include "platform/pixels/canvas.h"
#include "raster/correction.h"
#include "raster/negative_mirror.h"
#include "raster/rotation.h"

namespace velund::cli {

void applyFinishing(const Options& o, Bitmap& raster, Color& ink, RandomGenerator& random,
                    ProgressReporter& progress) {
    const int w = raster.width(), h = raster.height();
    if (w == 0 || h == 0) return;
    progress.setEnabled(true);
    for (const FinishStep& step : o.finishing) {
        switch (step.kind) {
            case FinishStep::Kind::Blur:
            case FinishStep::Kind::Inaccuracy: {
                const Point t = directionTarget(static_cast<Direction>(step.direction), w, h);
                correctionRun(raster, t.x, t.y, o.correctionLines,
                              step.kind == FinishStep::Kind::Blur, o.tolerancePx, ink, random,
                              &progress);
                break;
            }
            case FinishStep::Kind::AutoCorrection: {
                const AutoCorrectionTargets t = chooseAutoCorrectionTargets(w, h, random);
                correctionRun(raster, t.blur.x, t.blur.y, o.correctionLines, true, o.tolerancePx,
                              ink, random, &progress);
                correctionRun(raster, t.inaccuracy.x, t.inaccuracy.y, o.correctionLines, false,
                              o.tolerancePx, ink, random, &progress);
                break;
            }
            case FinishStep::Kind::Fill: {
                Canvas canvas(raster);
                canvas.setBrushColor(ink);
                canvas.floodFill(step.x, step.y, raster.pixel(step.x, step.y));
                break;
            }
            case FinishStep::Kind::Rotate:
                if (o.ghosted) {
                    rotateGhosted(raster, step.angle, random, &progress);
                } else {
                    rotatePlain(raster, step.angle, &progress);
                }
                break;
            case FinishStep::Kind::Negative:
                negative(raster, &progress);
                break;
            case FinishStep::Kind::Mirror:
                mirror(raster, &progress);
                break;
        }
        progress.clear();
    }
    progress.setEnabled(false);
}

}  // namespace velund::cli
