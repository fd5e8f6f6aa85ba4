// Picture bands recorded as vectors: each grid of a band goes to the
// recording as the outlines of its inked cells' union, on the band's exact
// corners. Against the cells one by one on their pixel corners (reference
// mode): on a circle, a rectangle whose sides overlap at the corners, a
// zigzag whose sides are shorter than the band is thick, the same zigzag run
// the other way round, and an underline of pictures.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "cli_seal.h"
#include "outline/band.h"
#include "platform/draw/ink_region.h"
#include "platform/draw/smooth_raster.h"
#include "shell/seal_vectors.h"

namespace velund::cli {
namespace {

std::string zigzag(int points, double outer, double inner, bool backwards) {
    std::string s = "polyline:";
    for (int k = 0; k < points; ++k) {
        const int i = backwards ? points - 1 - k : k;
        const double a = 2 * 3.141592653589793 * i / points, r = i % 2 ? outer : inner;
        s += std::to_string(r * std::cos(a)) + "," + std::to_string(r * std::sin(a));
        if (k + 1 < points) s += ";";
    }
    return s;
}

struct Drawn {
    InkRegion ink;
    std::size_t points = 0;  // of all the recorded shapes
};

Drawn draw(const std::vector<std::string>& args, bool reference) {
    CliSeal seal(args);
    band::setReferenceMode(reference);
    const RecordingSurface recording = recordSeal(*seal.window);
    band::setReferenceMode(false);
    Drawn out;
    for (const RecordedShape& s : recording.shapes())
        out.points += s.path.points().size();
    const double area = seal.window->design.sizeMm;
    out.ink = inkRegionOf(VectorPage(recording, area, area));
    return out;
}

// Share of the pixels either covers at least half that both do.
double inkIoU(const SmoothRaster& a, const SmoothRaster& b) {
    long long both = 0, either = 0;
    for (std::size_t i = 0; i < a.alpha.size(); ++i) {
        const bool x = a.alpha[i] >= 128, y = b.alpha[i] >= 128;
        both += x && y;
        either += x || y;
    }
    return either == 0 ? 1 : static_cast<double>(both) / static_cast<double>(either);
}

TEST(PictureBandVectors, CoverWhatTheCellsCover) {
    const std::vector<std::vector<std::string>> cases = {
        {"--frame-pictures", "40,2"},
        {"--shape", "rect:19,12", "--frame-pictures", "30,2.5", "--no-uniform"},
        {"--shape", zigzag(60, 18, 15, false), "--frame-pictures", "120,1.5"},
        {"--shape", zigzag(60, 18, 15, true), "--frame-pictures", "120,1.5"},
        {"--upper", "ABC", "--underline-pictures", "1,36,1.6", "--frame-pictures", "48,2.2"},
    };
    for (std::vector<std::string> args : cases) {
        SCOPED_TRACE(args[1].substr(0, 40));
        args.insert(args.end(), {"--size", "1000", "-o", "unused.svg"});
        const Drawn cells = draw(args, true), outlines = draw(args, false);
        const double area = cells.ink.areaPx();
        ASSERT_GT(area, 1000);
        // The exact corners lie within a pixel of the rounded ones (the raster
        // truncates them towards the inner edge); the zigzag's pictures,
        // stretched thin along its short sides, differ most (IoU 0.956).
        EXPECT_NEAR(outlines.ink.areaPx(), area, 0.02 * area);
        EXPECT_GT(inkIoU(renderSmooth(cells.ink, {}, true), renderSmooth(outlines.ink, {}, true)),
                  0.94);
        // The outlines hold the border of the union, not every cell.
        EXPECT_LT(outlines.points * 4, cells.points);
    }
}

}  // namespace
}  // namespace velund::cli
