// Vector seals against the raster: the SVG and the PDF of a seal, rasterised
// by independent renderers (rsvg-convert, pdftoppm) at the raster's size,
// cover the same ink as the one-bit raster render; the page is the drawing
// area; no text element and no font. The smooth raster keeps the layout.
#include "cli/vector_output.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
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

// The private folder's names hold no quote.
std::string shellQuoted(const std::filesystem::path& p) {
    std::string quoted = p.string();
    quoted.insert(quoted.begin(), '\'');
    quoted.push_back('\'');
    return quoted;
}

std::size_t occurrences(const std::string& text, const std::string& what) {
    std::size_t n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++n;
    return n;
}

bool run(const std::string& command) {
    return std::system(command.c_str()) == 0;
}

// How far colour c lies from the nearest mix of colours a and b (0..255 a
// channel).
double offMix(Color c, Color a, Color b) {
    const double ar = redOf(a), ag = greenOf(a), ab = blueOf(a);
    const double dr = redOf(b) - ar, dg = greenOf(b) - ag, db = blueOf(b) - ab;
    const double len2 = dr * dr + dg * dg + db * db;
    double t = len2 > 0
                   ? ((redOf(c) - ar) * dr + (greenOf(c) - ag) * dg + (blueOf(c) - ab) * db) / len2
                   : 0;
    t = std::clamp(t, 0.0, 1.0);
    return std::max({std::abs(redOf(c) - (ar + t * dr)), std::abs(greenOf(c) - (ag + t * dg)),
                     std::abs(blueOf(c) - (ab + t * db))});
}

// Pixels that are neither the background, the ink nor a mix of the two.
long long strayPixels(const Bitmap& picture, Color background, Color ink) {
    long long stray = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            stray += offMix(picture.pixel(x, y), background, ink) > 24;
    return stray;
}

// A page of the ink region's size in one colour, as a PDF.
std::vector<std::uint8_t> colouredPage(const InkRegion& like, Color colour) {
    InkRegion page = like;
    const double w = page.widthPx, h = page.heightPx;
    page.inks = {{colour, {{{0, 0}, {w, 0}, {w, h}, {0, h}}}}};
    return encodePdf(page);
}

void writeBytes(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

constexpr Color kYellow = rgb(255, 230, 0);

struct VectorSealCase {
    std::string name;
    std::vector<std::string> args;
    bool mirrored = false;  // compared with the raster flipped about its centre
    bool negative = false;  // compared with the raster's negative
};

void PrintTo(const VectorSealCase& c, std::ostream* os) {
    *os << c.name;
}

class VectorSeals : public ::testing::TestWithParam<VectorSealCase> {
  protected:
    TempFolder folder;
};

TEST_P(VectorSeals, AreTheRasterRendersInkAndNothingElse) {
    if (!haveTool("rsvg-convert") || !haveTool("pdftoppm") || !haveTool("qpdf"))
        GTEST_SKIP()
            << "rsvg-convert, pdftoppm or qpdf missing (scripts/install-deps installs them)";
    std::vector<std::string> args = GetParam().args;
    args.insert(args.begin(), {"-o", "seal.svg", "--size", std::to_string(kSide)});
    CliSeal seal(args);
    const double area = seal.window->design.sizeMm;
    const RecordingSurface recording = recordSeal(*seal.window);
    const VectorPage page = finishedPage(recording, seal.options, area);
    const InkRegion ink = sealInk(page, seal.options);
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
    if (GetParam().negative) {
        for (int y = 0; y < kSide; ++y)
            for (int x = 0; x < kSide; ++x)
                raster.setPixel(x, y, ~raster.pixel(x, y) & 0xFFFFFF);
    }

    // Nothing is painted in the paper's colour.
    ASSERT_FALSE(ink.inks.empty());
    for (const InkArea& a : ink.inks) {
        EXPECT_FALSE(isPaper(a.color));
        EXPECT_NE(a.color, ink.paper);
    }
    const std::string svg = encodeSvg(ink);
    EXPECT_EQ(svg.find("<text"), std::string::npos);
    EXPECT_EQ(svg.find("font"), std::string::npos);
    EXPECT_EQ(svg.find("<rect"), std::string::npos);
    EXPECT_EQ(svg.find("fill=\"#FFFFFF\""), std::string::npos);
    EXPECT_EQ(svg.find("fill=\"#FDFDFD\""), std::string::npos);
    std::smatch size;
    ASSERT_TRUE(
        std::regex_search(svg, size, std::regex("width=\"([0-9.]+)mm\" height=\"([0-9.]+)mm\"")));
    EXPECT_NEAR(std::stod(size[1]), area, 0.01);
    EXPECT_NEAR(std::stod(size[2]), area, 0.01);
    // One compound path per ink colour, its rule stated.
    EXPECT_EQ(occurrences(svg, "<path"), ink.inks.size());
    EXPECT_NE(svg.find("fill-rule=\"evenodd\""), std::string::npos);

    const auto pdf = encodePdf(ink);
    const std::string pdfText(pdf.begin(), pdf.end());
    EXPECT_EQ(pdfText.find("/Font"), std::string::npos);
    const std::string content = pdfInkOf(ink).content;
    EXPECT_EQ(content.find("1 1 1 rg"), std::string::npos);
    EXPECT_EQ(content.find(" re f"), std::string::npos);
    EXPECT_EQ(occurrences(content, "f*\n"), ink.inks.size());
    std::smatch box;
    ASSERT_TRUE(
        std::regex_search(pdfText, box, std::regex("/MediaBox \\[0 0 ([0-9.]+) ([0-9.]+)\\]")));
    EXPECT_NEAR(std::stod(box[1]) * 25.4 / 72, area, 0.01);
    EXPECT_NEAR(std::stod(box[2]) * 25.4 / 72, area, 0.01);

    const std::string side = std::to_string(kSide);
    const auto svgPath = folder.file("seal.svg"), pdfPath = folder.file("seal.pdf");
    writeSvgFile(ink, {}, svgPath);
    writePdfFile(ink, {}, pdfPath);

    // Over a coloured background: only that background, the ink and their
    // mixes at the edges; no paper anywhere.
    const Color inkColour = ink.inks.front().color;
    const auto svgOver = folder.file("svg-over.png");
    ASSERT_TRUE(run("rsvg-convert -w " + side + " -h " + side + " -b '#FFE600' -o " +
                    shellQuoted(svgOver) + " " + shellQuoted(svgPath)));
    const auto background = folder.file("background.pdf"), overlaid = folder.file("over.pdf");
    const auto bytes = colouredPage(ink, kYellow);
    writeBytes(background, std::string(bytes.begin(), bytes.end()));
    ASSERT_TRUE(run("qpdf " + shellQuoted(background) + " --overlay " + shellQuoted(pdfPath) +
                    " -- " + shellQuoted(overlaid)));
    const auto pdfOver = folder.file("pdf-over");
    ASSERT_TRUE(run("pdftoppm -singlefile -png -scale-to " + side + " " + shellQuoted(overlaid) +
                    " " + shellQuoted(pdfOver)));
    if (ink.inks.size() == 1) {
        EXPECT_EQ(strayPixels(readPictureFile(svgOver), kYellow, inkColour), 0);
        EXPECT_EQ(strayPixels(readPictureFile(pdfOver.string() + ".png"), kYellow, inkColour), 0);
    }

    // Every fill forced black, on white: the ink is the raster's.
    const InkRegion black = inOneColor(ink, kBlack);
    const auto svgBlack = folder.file("black.svg"), pdfBlack = folder.file("black.pdf");
    writeBytes(svgBlack,
               std::regex_replace(svg, std::regex("fill=\"#[0-9A-F]{6}\""), "fill=\"#000000\""));
    writePdfFile(black, {}, pdfBlack);
    const auto svgPng = folder.file("svg.png"), pdfPng = folder.file("pdf");
    ASSERT_TRUE(run("rsvg-convert -w " + side + " -h " + side + " -b white -o " +
                    shellQuoted(svgPng) + " " + shellQuoted(svgBlack)));
    ASSERT_TRUE(run("pdftoppm -singlefile -png -scale-to " + side + " " + shellQuoted(pdfBlack) +
                    " " + shellQuoted(pdfPng)));
    const Bitmap fromSvg = readPictureFile(svgPng);
    const Bitmap fromPdf = readPictureFile(pdfPng.string() + ".png");
    ASSERT_EQ(fromSvg.width(), kSide);
    ASSERT_EQ(fromPdf.width(), kSide);
    const double svgIoU = inkIoU(raster, fromSvg), pdfIoU = inkIoU(raster, fromPdf);
    RecordProperty("svg_iou", std::to_string(svgIoU));
    RecordProperty("pdf_iou", std::to_string(pdfIoU));
    std::printf("%s: IoU svg %.4f pdf %.4f, svg %zu bytes, pdf %zu bytes\n",
                GetParam().name.c_str(), svgIoU, pdfIoU, svg.size(), pdf.size());
    EXPECT_GE(svgIoU, 0.97);
    EXPECT_GE(pdfIoU, 0.97);

    // The smooth raster: the same layout, only the edges soften.
    const SmoothRaster smooth = renderSmooth(black, {}, false);
    EXPECT_GE(inkIoU(raster, smooth.color), 0.97);
}

INSTANTIATE_TEST_SUITE_P(
    Seals, VectorSeals,
    ::testing::Values(
        VectorSealCase{"StartUp", {}}, VectorSealCase{"Readme", testing::readmeSealOptions()},
        VectorSealCase{"PolygonBySides",
                       {"--shape", "polygon:6,18", "--split-sides", "--upper",
                        "ОБЩЕСТВО С ОГРАНИЧЕННОЙ ОТВЕТСТВЕННОСТЬЮ РОМАШКА", "--lower",
                        "ГОРОД ТВЕРЬ", "--no-picture", "--center", "ПЕЧАТЬ"}},
        VectorSealCase{"PictureFrame",
                       {"--frame-pictures", "40,2", "--upper",
                        "ОБЩЕСТВО С ОГРАНИЧЕННОЙ ОТВЕТСТВЕННОСТЬЮ", "--lower", "* МОСКВА *"}},
        VectorSealCase{"MirroredPlate",
                       {"--upper", "ОБЩЕСТВО С ОГРАНИЧЕННОЙ ОТВЕТСТВЕННОСТЬЮ", "--mirror"},
                       true},
        VectorSealCase{"Negative",
                       {"--upper", "ОБЩЕСТВО С ОГРАНИЧЕННОЙ ОТВЕТСТВЕННОСТЬЮ", "--negative"},
                       false,
                       true},
        VectorSealCase{
            "Plate",
            {"--upper", "ОБЩЕСТВО С ОГРАНИЧЕННОЙ ОТВЕТСТВЕННОСТЬЮ", "--ink", "1F3FA0", "--plate"},
            true}),
    [](const ::testing::TestParamInfo<VectorSealCase>& info) { return info.param.name; });

}  // namespace
}  // namespace velund::cli
