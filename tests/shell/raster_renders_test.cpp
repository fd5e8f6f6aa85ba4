// Whole raster renders without text, pinned by a hash of their pixels: ring
// lines and picture bands on round and segment outlines, with a centre
// picture. The layers draw through a drawing surface; the hashes of the
// cases with the triangle in the centre were taken before that seam existed
// and show that the raster it draws is unchanged, pixel for pixel. The two
// cases that show the built-in emblem were taken after it, when the emblem
// came to be drawn from its paths where it is enlarged; they pin that too.
// (No font is drawn: glyph rasterising may differ between FreeType versions.)
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>

#include "model/builtin_pictures.h"
#include "outline/shapes.h"
#include "shell/seal_renderer.h"

namespace velund {
namespace {

std::uint64_t pixelHash(const Bitmap& b) {
    std::uint64_t h = 1469598103934665603ull;
    for (Color c : b.pixels()) {
        for (int i = 0; i < 4; ++i) {
            h ^= (c >> (8 * i)) & 0xFF;
            h *= 1099511628211ull;
        }
    }
    return h;
}

struct RenderCase {
    std::string name;
    int sizePx;
    std::function<void(TSealDesign&)> setUp;
    std::uint64_t hash;
};

void triangleInCentre(TSealDesign& d) {
    for (TCenterPicture& p : d.pictures)
        p.inCenter = false;
    d.pictures[1].bitmap = builtinFramePicture();
    d.pictures[1].inCenter = true;
    d.pictures[1].widthPct = 60;
    d.pictures[1].heightPct = 40;
}

void picturesFrame(TSealDesign& d) {
    d.frameOfPictures = true;
    d.pictureFrame.count = 40;
    d.pictureFrame.thicknessMm = 2;
}

void PrintTo(const RenderCase& c, std::ostream* os) {
    *os << c.name;
}

class RasterRenders : public ::testing::TestWithParam<RenderCase> {};

TEST_P(RasterRenders, DrawTheSamePixelsAsBefore) {
    const RenderCase& c = GetParam();
    TSealDesign design = startupDesign();
    c.setUp(design);
    const TSealTexts texts = startupTexts();
    SealRenderer seal(design, texts);
    Bitmap raster(c.sizePx, c.sizePx, PixelFormat::Rgb16);
    seal.render(raster, true);
    EXPECT_EQ(pixelHash(raster), c.hash) << std::hex << pixelHash(raster);
}

INSTANTIATE_TEST_SUITE_P(Seals, RasterRenders,
                         ::testing::Values(RenderCase{"CircleLinesTriangle", 1000,
                                                      [](TSealDesign& d) { triangleInCentre(d); },
                                                      0xdacfe11def569ab3ull},
                                           RenderCase{"CirclePictures", 1000,
                                                      [](TSealDesign& d) {
                                                          picturesFrame(d);
                                                          triangleInCentre(d);
                                                      },
                                                      0x84f3eafa0be9c678ull},
                                           RenderCase{"EllipsePictures", 700,
                                                      [](TSealDesign& d) {
                                                          d.outlineKind = TOutlineKind::Ellipse;
                                                          d.radiusXMm = 19;
                                                          d.radiusYMm = 13;
                                                          picturesFrame(d);
                                                      },
                                                      0x55ba955eb6742183ull},
                                           RenderCase{"HexagonLines", 900,
                                                      [](TSealDesign& d) {
                                                          d.outlineKind = TOutlineKind::Polygon;
                                                          buildRegularPolygon(d, 6, 18, 0);
                                                          triangleInCentre(d);
                                                      },
                                                      0xc473c6bc14b71298ull},
                                           RenderCase{"RectanglePictures", 800,
                                                      [](TSealDesign& d) {
                                                          d.outlineKind = TOutlineKind::Rectangle;
                                                          d.radiusXMm = 18;
                                                          d.radiusYMm = 12;
                                                          buildRectangle(d, 18, 12);
                                                          picturesFrame(d);
                                                          d.pictureFrame.perSide = true;
                                                          d.pictureFrame.count = 9;
                                                      },
                                                      0xc7e3e3cda9186a78ull}),
                         [](const ::testing::TestParamInfo<RenderCase>& info) {
                             return info.param.name;
                         });

}  // namespace
}  // namespace velund
