// The seal as artwork for stamping: its box is the bounds of its ink, not the
// drawing area, so a seal is placed by its ink's centre and kept on the page
// by its ink.
#include "shell/seal_artwork.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/system/temp_folder.h"
#include "stamp/stamp_document.h"
#include "stamp/stamp_error.h"
#include "tests/support/documents.h"

namespace velund {
namespace {

// A 40 mm drawing area (10 px a mm) with an 8 mm disc of ink in its
// bottom-right corner: 30..38 mm across and down.
SealArtwork cornerDisc() {
    auto recording = std::make_shared<RecordingSurface>(400, 400);
    recording->fill(kWhite);
    recording->ellipse(300, 300, 380, 380, rgb(0, 0, 255));
    return sealArtwork(recording, VectorPage(*recording, 40, 40));
}

TEST(SealArtworkBox, IsTheInksBoundsWithItsCoverage) {
    const SealArtwork art = cornerDisc();
    EXPECT_NEAR(art.widthMm, 8, 0.11);
    EXPECT_NEAR(art.heightMm, 8, 0.11);
    // The box's own grid at 10 px a mm: the disc fills it edge to edge.
    const int n = static_cast<int>(std::ceil(art.widthMm * 10));
    const InkRaster ink = art.rasterize(Affine::scale(10, 10), n, n);
    auto alpha = [&](int x, int y) { return ink.alpha[static_cast<std::size_t>(y) * n + x]; };
    EXPECT_EQ(alpha(n / 2, n / 2), 255);
    EXPECT_EQ(alpha(0, 0), 0);  // a corner of the disc's square
    EXPECT_GT(alpha(n / 2, 0), 0);
    EXPECT_GT(alpha(0, n / 2), 0);
    EXPECT_GT(alpha(n / 2, n - 1), 0);
    EXPECT_GT(alpha(n - 1, n / 2), 0);
    EXPECT_EQ(ink.color.pixel(n / 2, n / 2) & 0xFFFFFF, rgb(0, 0, 255) & 0xFFFFFF);
}

struct Case {
    const char* name;
    double xMm, yMm;
    bool placed;  // false: refused as wholly off the page
};

// A4 portrait: the disc's centre placed at X,Y lands there (pdftoppm at
// 300 dpi); a disc wholly off the page is refused even where the drawing
// area around it would reach the page.
TEST(SealArtworkBox, PlacesAndKeepsTheSealOnThePageByItsInk) {
    if (!test::haveTool("pdftoppm")) GTEST_SKIP() << "pdftoppm missing (scripts/install-deps)";
    const std::filesystem::path docs = test::documentsFolder();
    const SealArtwork art = cornerDisc();
    constexpr double kMmPerPx = 25.4 / 300;
    for (const Case& c :
         {Case{"inside", 100, 120, true}, Case{"across the left edge", -3, 50, true},
          Case{"off the left, the area reaching in", -10, 50, false},
          Case{"off the bottom, the area reaching in", 100, 305, false}}) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        const auto out = folder.file("out.pdf");
        try {
            stampDocument(docs / "contract.pdf", out, art, PageSpan{1, 1},
                          Placement{c.xMm, c.yMm, 0, 1});
            EXPECT_TRUE(c.placed) << "stamped";
        } catch (const StampError& e) {
            EXPECT_FALSE(c.placed) << e.what();
            EXPECT_NE(std::string(e.what()).find("wholly off"), std::string::npos) << e.what();
            EXPECT_FALSE(std::filesystem::exists(out));
            continue;
        }
        const test::Changed box =
            test::changedBox(test::renderPage(docs / "contract.pdf", 1, 300, folder.path()),
                             test::renderPage(out, 1, 300, folder.path()));
        ASSERT_GT(box.count, 0);
        if (c.xMm > 5) {
            EXPECT_NEAR((box.left + box.right + 1) / 2.0 * kMmPerPx, c.xMm, 0.2);
            EXPECT_NEAR((box.right - box.left + 1) * kMmPerPx, 8, 0.2);
        } else {
            EXPECT_EQ(box.left, 0);
            EXPECT_NEAR((box.right + 1) * kMmPerPx, c.xMm + 4, 0.2);
        }
        EXPECT_NEAR((box.top + box.bottom + 1) / 2.0 * kMmPerPx, c.yMm, 0.2);
    }
}

}  // namespace
}  // namespace velund
