// The raster files velund-render writes: true resolution, few palette
// entries, transparent paper.
#include "cli/raster_output.h"

#include <gtest/gtest.h>
#include <png.h>

#include <cstdio>
#include <memory>

#include "cli/finishing.h"
#include "cli/vector_output.h"
#include "cli_seal.h"
#include "platform/pixels/bmp.h"
#include "platform/pixels/png_writer.h"
#include "platform/system/file_io.h"
#include "platform/system/temp_folder.h"
#include "platform/text/numbers.h"
#include "raster/picture_export.h"

namespace velund::cli {
namespace {

struct RasterSeal : ::testing::Test {
    TempFolder folder;
    std::unique_ptr<CliSeal> seal;
    MainWindow* window = nullptr;

    Options render(const std::vector<std::string>& args) {
        seal = std::make_unique<CliSeal>(args);
        window = seal->window.get();
        createRaster(*window, seal->services);
        return seal->options;
    }
};

struct PngFacts {
    png_uint_32 ppm = 0;
    int unit = -1;
    int colorType = -1;
    int palette = 0;
    std::vector<std::uint8_t> rgba;
};

PngFacts readPng(const std::filesystem::path& path) {
    PngFacts f;
    FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) return f;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    if (setjmp(png_jmpbuf(png)) == 0) {
        png_init_io(png, file);
        png_read_info(png, info);
        png_uint_32 y = 0;
        png_get_pHYs(png, info, &f.ppm, &y, &f.unit);
        f.colorType = png_get_color_type(png, info);
        png_colorp palette = nullptr;
        png_get_PLTE(png, info, &palette, &f.palette);
        png_set_expand(png);
        png_set_gray_to_rgb(png);
        png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
        png_read_update_info(png, info);
        const png_uint_32 w = png_get_image_width(png, info), h = png_get_image_height(png, info);
        f.rgba.resize(static_cast<std::size_t>(w) * h * 4);
        std::vector<png_bytep> rows(h);
        for (png_uint_32 r = 0; r < h; ++r)
            rows[r] = &f.rgba[static_cast<std::size_t>(r) * w * 4];
        png_read_image(png, rows.data());
    }
    png_destroy_read_struct(&png, &info, nullptr);
    std::fclose(file);
    return f;
}

TEST_F(RasterSeal, PngCarriesTheTrueSizeInAFewPaletteEntriesAndTransparentPaper) {
    const Options o =
        render({"-o", folder.file("seal.png").string(), "--size", "1000", "--transparent"});
    const Bitmap& raster = window->rasterPage.raster();
    ASSERT_EQ(window->design.sizeMm, 40);
    const double ppm = pixelsPerMetre(raster.width(), window->design.sizeMm);
    writeRasterFile(o, raster, paperTransparency(raster), ppm);
    const PngFacts f = readPng(o.outputPath);
    EXPECT_EQ(f.unit, PNG_RESOLUTION_METER);
    EXPECT_NEAR(f.ppm, 25000, 1);
    EXPECT_EQ(f.colorType, PNG_COLOR_TYPE_PALETTE);
    EXPECT_GE(f.palette, 2);
    EXPECT_LE(f.palette, 4);
    ASSERT_EQ(f.rgba.size(), 1000u * 1000u * 4u);
    long long ink = 0;
    for (int y = 0; y < 1000; ++y)
        for (int x = 0; x < 1000; ++x) {
            const std::uint8_t a = f.rgba[(static_cast<std::size_t>(y) * 1000 + x) * 4 + 3];
            const bool paper = isPaper(raster.pixel(x, y));
            ASSERT_EQ(a, paper ? 0 : 255) << x << "," << y;
            ink += !paper;
        }
    EXPECT_GT(ink, 10000);
}

TEST_F(RasterSeal, BmpCarriesTheTrueSize) {
    const Options o = render({"-o", folder.file("seal.bmp").string(), "--size", "500"});
    const Bitmap& raster = window->rasterPage.raster();
    writeRasterFile(o, raster, {}, pixelsPerMetre(raster.width(), window->design.sizeMm));
    const std::string text = readFileBytes(o.outputPath);
    const std::vector<std::uint8_t> bytes(text.begin(), text.end());
    ASSERT_GT(bytes.size(), 54u);
    const auto le32 = [&](std::size_t at) {
        return bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 | bytes[at + 3] << 24;
    };
    EXPECT_EQ(le32(14 + 24), 12500);  // 500 px over 40 mm
    EXPECT_EQ(le32(14 + 28), 12500);
    EXPECT_EQ(readBmp(bytes).width(), 500);
}

}  // namespace
}  // namespace velund::cli
