// The README's output pictures, written by a disabled test:
//   test_cli --gtest_also_run_disabled_tests --gtest_filter='*OutputPictures*'
// docs/seal-over-text.png: the README's seal as a smooth transparent PNG laid
// over a line of text, as a word processor shows it; docs/seal.svg: the same
// seal as a vector page.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "cli/vector_output.h"
#include "cli_seal.h"
#include "platform/draw/smooth_raster.h"
#include "platform/draw/svg_writer.h"
#include "platform/pixels/png_writer.h"
#include "platform/text/numbers.h"
#include "platform/type/font_engine.h"

namespace velund::cli {
namespace {

// VELUND_TEST_DATA is <repo>/tests/data.
const std::filesystem::path kDocs =
    std::filesystem::path(VELUND_TEST_DATA).parent_path().parent_path() / "docs";

// The test is disabled, so it runs only when asked for, and it writes into the docs folder of the
// source tree instead of a temporary one. The single-space centre lines leave empty rows between
// the ОГРН line and the ИНН and КПП lines.
TEST(OutputPictures, DISABLED_Write) {
    CliSeal cli(std::vector<std::string>{"-o",
                                         "seal.svg",
                                         "--size",
                                         "420",
                                         "--upper",
                                         "ОБЩЕСТВО С ОГРАНИЧЕННОЙ ОТВЕТСТВЕННОСТЬЮ «ВЕЛУНД»",
                                         "--lower",
                                         "* МОСКВА *",
                                         "--center",
                                         "ОГРН 1027700000000",
                                         "--center",
                                         " ",
                                         "--center",
                                         " ",
                                         "--center",
                                         " ",
                                         "--center",
                                         " ",
                                         "--center",
                                         " ",
                                         "--center",
                                         "ИНН 7701234567",
                                         "--center",
                                         "КПП 770101001",
                                         "--center-size",
                                         "4",
                                         "--picture-size",
                                         "34,34,0,-1.2",
                                         "--ink",
                                         "1F3FA0",
                                         "--rotate",
                                         "-4"});
    MainWindow* window = cli.window.get();
    const double area = window->design.sizeMm;
    // The recorded seal becomes a vector page at the design's size in mm. Its ink region is
    // written as the SVG, then rendered smooth into a colour raster with an alpha plane.
    const RecordingSurface recording = recordSeal(*window);
    const VectorPage page = finishedPage(recording, cli.options, area);
    const InkRegion ink = inkRegionOf(page);
    writeSvgFile(ink, {}, kDocs / "seal.svg");
    const SmoothRaster seal = renderSmooth(ink, {}, true);

    // A signature line, the seal laid over its right half.
    Bitmap sheet(760, 460, PixelFormat::Rgb32, kWhite);
    LogFont font;
    font.faceName = "Times New Roman";
    font.height = -30;
    FontEngine::instance().draw(sheet, font, 30, 200,
                                U"Генеральный директор  _______________  И. И. Иванов", kBlack);
    // The offsets are not checked against the sheet, so the seal's raster must fit in 460 × 440
    // pixels from there.
    const int ox = 300, oy = 20;
    for (int y = 0; y < seal.color.height(); ++y)
        for (int x = 0; x < seal.color.width(); ++x) {
            // The alpha plane is one byte per pixel, row by row, `width` bytes to a row.
            const int a = seal.alpha[static_cast<std::size_t>(y) * seal.color.width() + x];
            const Color s = seal.color.pixel(x, y), d = sheet.pixel(ox + x, oy + y);
            // This is straight alpha over the sheet, rounded by adding 127 before the division.
            // For example, ink 31 over white 255 at alpha 153 gives (4743 + 26010 + 127) / 255 =
            // 121. Alpha 255 gives the seal's value and alpha 0 the sheet's.
            auto mix = [&](int sc, int dc) { return (sc * a + dc * (255 - a) + 127) / 255; };
            sheet.setPixel(ox + x, oy + y,
                           rgb(mix(redOf(s), redOf(d)), mix(greenOf(s), greenOf(d)),
                               mix(blueOf(s), blueOf(d))));
        }
    writePngFile(sheet, kDocs / "seal-over-text.png");
}

}  // namespace
}  // namespace velund::cli
