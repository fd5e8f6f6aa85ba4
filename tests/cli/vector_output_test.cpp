// Vector seals against the raster: the SVG and the PDF of a seal, rasterised
// by independent renderers (rsvg-convert, pdftoppm) at the raster's size,
// cover the same ink as the one-bit raster render; the page is the drawing
// area; no text element and no font. The smooth raster keeps the layout.
#include "cli/vector_output.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <regex>
#include <string>

#include "cli/finishing.h"
#include "cli_seal.h"
#include "platform/draw/pdf_writer.h"
#include "platform/draw/smooth_raster.h"
#include "platform/draw/svg_writer.h"
#include "platform/pixels/picture_file.h"
#include "platform/system/temp_folder.h"
#include "tests/support/readme_seal.h"

namespace velund::cli {
namespace {

// The grid the seals are rendered on, and rasterised back at.
constexpr int kSide = 2000;

bool haveTool(const std::string& name) {
    return std::system(("command -v " + name + " >/dev/null 2>&1").c_str()) == 0;
}

bool ink(Color c) {
    return !isPaper(c) && toMono(c) == kBlack;
}

// Intersection over union of the ink of two pictures of one size.
double inkIoU(const Bitmap& a, const Bitmap& b) {
    long long both = 0, either = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const bool p = ink(a.pixel(x, y)), q = ink(b.pixel(x, y));
            both += p && q;
            either += p || q;
        }
    return either == 0 ? 1 : static_cast<double>(both) / static_cast<double>(either);
}

struct SealCase {
    std::string name;
    std::vector<std::string> args;
    bool mirrored = false;  // --mirror: compared with the raster flipped about its centre
};

void PrintTo(const SealCase& c, std::ostream* os) {
    *os << c.name;
}

class VectorSeals : public ::testing::TestWithParam<SealCase> {
  protected:
    TempFolder folder;
};

TEST_P(VectorSeals, AgreeWithTheRasterRender) {
    if (!haveTool("rsvg-convert") || !haveTool("pdftoppm"))
        GTEST_SKIP() << "rsvg-convert or pdftoppm missing (scripts/install-deps installs them)";
    std::vector<std::string> args = GetParam().args;
    args.insert(args.begin(), {"-o", "seal.svg", "--size", std::to_string(kSide)});
    CliSeal seal(args);
    const double area = seal.window->design.sizeMm;
    const RecordingSurface recording = recordSeal(*seal.window);
    const VectorPage page = finishedPage(recording, seal.options, area);
    const InkRegion ink = inkRegionOf(page);
    createRaster(*seal.window, seal.services);
    Bitmap raster = seal.window->rasterPage.raster();
    ASSERT_EQ(raster.width(), kSide);
    if (GetParam().mirrored) {
        // Pixel [x, x + 1) to [n - 1 - x, n - x): about the seal's centre line.
        const Bitmap unflipped = raster;
        for (int y = 0; y < kSide; ++y)
            for (int x = 0; x < kSide; ++x)
                raster.setPixel(kSide - 1 - x, y, unflipped.pixel(x, y));
    }

    const std::string svg = encodeSvg(ink);
    EXPECT_EQ(svg.find("<text"), std::string::npos);
    EXPECT_EQ(svg.find("font"), std::string::npos);
    std::smatch size;
    ASSERT_TRUE(
        std::regex_search(svg, size, std::regex("width=\"([0-9.]+)mm\" height=\"([0-9.]+)mm\"")));
    EXPECT_NEAR(std::stod(size[1]), area, 0.01);
    EXPECT_NEAR(std::stod(size[2]), area, 0.01);

    const auto pdf = encodePdf(ink);
    const std::string pdfText(pdf.begin(), pdf.end());
    EXPECT_EQ(pdfText.find("/Font"), std::string::npos);
    std::smatch box;
    ASSERT_TRUE(
        std::regex_search(pdfText, box, std::regex("/MediaBox \\[0 0 ([0-9.]+) ([0-9.]+)\\]")));
    EXPECT_NEAR(std::stod(box[1]) * 25.4 / 72, area, 0.01);
    EXPECT_NEAR(std::stod(box[2]) * 25.4 / 72, area, 0.01);

    const auto svgPath = folder.file("seal.svg"), pdfPath = folder.file("seal.pdf");
    writeSvgFile(ink, {}, svgPath);
    writePdfFile(ink, {}, pdfPath);
    const auto svgPng = folder.file("svg.png"), pdfPng = folder.file("pdf");
    const std::string side = std::to_string(kSide);
    ASSERT_EQ(std::system(("rsvg-convert -w " + side + " -h " + side + " -b white -o '" +
                           svgPng.string() + "' '" + svgPath.string() + "'")
                              .c_str()),
              0);
    ASSERT_EQ(std::system(("pdftoppm -singlefile -png -scale-to " + side + " '" + pdfPath.string() +
                           "' '" + pdfPng.string() + "'")
                              .c_str()),
              0);
    const Bitmap fromSvg = readPictureFile(svgPng);
    const Bitmap fromPdf = readPictureFile(pdfPng.string() + ".png");
    ASSERT_EQ(fromSvg.width(), kSide);
    ASSERT_EQ(fromPdf.width(), kSide);
    const double svgIoU = inkIoU(raster, fromSvg), pdfIoU = inkIoU(raster, fromPdf);
    RecordProperty("svg_iou", std::to_string(svgIoU));
    RecordProperty("pdf_iou", std::to_string(pdfIoU));
    std::printf("%s: IoU svg %.4f pdf %.4f, svg %zu bytes, pdf %zu bytes\n",
                GetParam().name.c_str(), svgIoU, pdfIoU, svg.size(), pdf.size());
    EXPECT_GE(svgIoU, 0.95);
    EXPECT_GE(pdfIoU, 0.95);

    // The smooth raster: the same layout, only the edges soften.
    const SmoothRaster smooth = renderSmooth(ink, {}, false);
    EXPECT_GE(inkIoU(raster, smooth.color), 0.95);
}

INSTANTIATE_TEST_SUITE_P(
    Seals, VectorSeals,
    ::testing::Values(SealCase{"StartUp", {}}, SealCase{"Readme", testing::readmeSealOptions()},
                      SealCase{"PolygonBySides",
                               {"--shape", "polygon:6,18", "--split-sides", "--upper",
                                "ОБЩЕСТВО С ОГРАНИЧЕННОЙ ОТВЕТСТВЕННОСТЬЮ РОМАШКА", "--lower",
                                "ГОРОД ТВЕРЬ", "--no-picture", "--center", "ПЕЧАТЬ"}},
                      SealCase{
                          "PictureFrame",
                          {"--frame-pictures", "40,2", "--upper",
                           "ОБЩЕСТВО С ОГРАНИЧЕННОЙ ОТВЕТСТВЕННОСТЬЮ", "--lower", "* МОСКВА *"}},
                      SealCase{"MirroredPlate",
                               {"--upper", "ОБЩЕСТВО С ОГРАНИЧЕННОЙ ОТВЕТСТВЕННОСТЬЮ", "--mirror"},
                               true}),
    [](const ::testing::TestParamInfo<SealCase>& info) { return info.param.name; });

}  // namespace
}  // namespace velund::cli
