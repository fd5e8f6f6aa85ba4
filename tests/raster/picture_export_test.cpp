// Where and how the finished seal is saved as a picture.
#include "raster/picture_export.h"

#include <gtest/gtest.h>

namespace velund {
namespace {

// A known extension (bmp, jpg and jpeg in any letter case, png) picks the format whatever the
// filter, except that filter 3 makes png ink-only. Without an extension, the filter picks the
// format and its extension is appended. With an unknown extension such as ".seal" and filter -1,
// ".png" is appended.
TEST(PictureTarget, AKnownExtensionDecidesTheFilterOnlyWhetherInkOnly) {
    struct Case {
        const char* path;
        int filter;
        const char* saved;
        PictureFormat format;
    };
    const Case cases[] = {
        {"/t/a.bmp", 2, "/t/a.bmp", PictureFormat::Bmp16},
        {"/t/a.JPG", -1, "/t/a.JPG", PictureFormat::Jpeg},
        {"/t/a.jpeg", 0, "/t/a.jpeg", PictureFormat::Jpeg},
        {"/t/a.png", -1, "/t/a.png", PictureFormat::Png},
        {"/t/a.png", 3, "/t/a.png", PictureFormat::PngInkOnly},
        {"/t/a", 0, "/t/a.bmp", PictureFormat::Bmp16},
        {"/t/a", 1, "/t/a.jpg", PictureFormat::Jpeg},
        {"/t/a", 3, "/t/a.png", PictureFormat::PngInkOnly},
        {"/t/a.seal", -1, "/t/a.seal.png", PictureFormat::Png},
    };
    for (const Case& c : cases) {
        const PictureTarget t = pictureTargetOf(c.path, c.filter);
        EXPECT_EQ(t.path.string(), c.saved) << c.path;
        EXPECT_EQ(t.format, c.format) << c.path;
    }
}

TEST(PictureTarget, PixelsPerMetreComeFromTheSideAndTheDrawingArea) {
    // Each expected value is the first argument times 1000 over the second, rounded: 1000 * 1000 /
    // 40 = 25000, and 250000 / 33 = 7575.76 becomes 7576. A zero second argument gives 0.
    EXPECT_EQ(pixelsPerMetre(1000, 40), 25000);
    EXPECT_EQ(pixelsPerMetre(2800, 40), 70000);
    EXPECT_EQ(pixelsPerMetre(250, 33), 7576);  // 7575.76, rounded
    EXPECT_EQ(pixelsPerMetre(250, 0), 0);      // no size: none recorded
}

TEST(PictureTarget, AnEmptyRasterIsRefused) {
    // An empty bitmap throws PictureExportError instead of being encoded.
    EXPECT_THROW(encodePicture(Bitmap(), 40, PictureFormat::Png), PictureExportError);
}

}  // namespace
}  // namespace velund
