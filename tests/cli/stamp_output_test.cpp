// The window's seal stamped onto real documents: the PDF's ink, rendered by
// pdftoppm, is centred where asked at the seal's own width (the width of its
// smooth raster at the same resolution); a scan gets the same seal at its
// own resolution.
#include <gtest/gtest.h>

#include "cli/options.h"
#include "cli/vector_output.h"
#include "cli_seal.h"
#include "platform/pixels/picture_file.h"
#include "platform/system/temp_folder.h"
#include "shell/seal_artwork.h"
#include "stamp/stamp_document.h"
#include "tests/support/documents.h"

namespace velund::cli {
namespace {

constexpr int kDpi = 300;
constexpr double kMmPerPx = 25.4 / kDpi;

// The ink's width and height in mm, from the artwork's own coverage at kDpi.
std::pair<double, double> inkSize(const SealArtwork& art) {
    const double s = kDpi / 25.4;
    const int w = static_cast<int>(std::ceil(art.widthMm * s));
    const int h = static_cast<int>(std::ceil(art.heightMm * s));
    const InkRaster ink = art.rasterize(Affine::scale(s, s), w, h);
    int left = w, right = -1, top = h, bottom = -1;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (ink.alpha[static_cast<std::size_t>(y) * w + x] > 127) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    return {(right - left + 1) / s, (bottom - top + 1) / s};
}

struct Case {
    std::string name, document;
    int page;
    double x, y;
};

void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

class StampedSeal : public ::testing::TestWithParam<Case> {};

TEST_P(StampedSeal, InkCentredAtItsOwnWidth) {
    const std::filesystem::path docs = ::velund::test::documentsFolder();
    if (!test::haveTool("pdftoppm")) GTEST_SKIP() << "pdftoppm missing (scripts/install-deps)";
    const Case& c = GetParam();
    TempFolder folder;
    const auto out = folder.file("stamped.pdf");
    CliSeal seal({"--stamp-onto", (docs / c.document).string(), "--at",
                  std::to_string(c.x) + "," + std::to_string(c.y), "-o", out.string(), "--ink",
                  "1f3fbf", "--size", "1000"});
    const SealArtwork art = sealArtwork(*seal.window);
    const auto [inkW, inkH] = inkSize(art);
    ASSERT_GT(inkW, 10);
    stampDocument(docs / c.document, out, art, PageSpan{c.page, c.page}, Placement{c.x, c.y, 0, 1});
    const test::Changed box =
        test::changedBox(test::renderPage(docs / c.document, c.page, kDpi, folder.path()),
                         test::renderPage(out, c.page, kDpi, folder.path()));
    ASSERT_GT(box.count, 0);
    // The seal is symmetric: its ink's centre is the box's.
    EXPECT_NEAR((box.left + box.right + 1) / 2.0 * kMmPerPx, c.x, 0.2);
    EXPECT_NEAR((box.top + box.bottom + 1) / 2.0 * kMmPerPx, c.y, 0.2);
    EXPECT_NEAR((box.right - box.left + 1) * kMmPerPx, inkW, 0.2);
    EXPECT_NEAR((box.bottom - box.top + 1) * kMmPerPx, inkH, 0.2);
}

INSTANTIATE_TEST_SUITE_P(Documents, StampedSeal,
                         ::testing::Values(Case{"portrait", "contract.pdf", 1, 150, 250},
                                           Case{"landscape", "landscape.pdf", 2, 200, 120},
                                           Case{"rotated_page", "rotated-page2.pdf", 2, 80, 60},
                                           Case{"crop_box", "cropbox-page1.pdf", 1, 60, 60}),
                         [](const auto& info) { return info.param.name; });

TEST(StampOptions, ReadTheirValues) {
    const Options o =
        parseOptions({"--stamp-onto", "in.pdf", "--page", "2-3", "--at", "10.5,20", "--opacity",
                      "0.5", "--rotate", "10", "--rotate", "-40", "--dpi", "200",
                      "--allow-breaking-signatures", "-o", "out.pdf"});
    ASSERT_TRUE(o.stamp.wanted());
    EXPECT_EQ(o.stamp.documentPath, "in.pdf");
    EXPECT_EQ(o.stamp.pages, "2-3");
    EXPECT_EQ(o.stamp.xMm, 10.5);
    EXPECT_EQ(o.stamp.yMm, 20);
    // With --stamp-onto, --dpi is the scan's resolution, not the raster's.
    EXPECT_EQ(o.stamp.scanDpi, 200);
    EXPECT_FALSE(o.dpi);
    EXPECT_TRUE(o.stamp.allowBreakingSignatures);
    EXPECT_EQ(o.opacity, 0.5);
    EXPECT_EQ(stampTurn(o), -30);
    EXPECT_FALSE(parseOptions({"-o", "b.png"}).stamp.wanted());
}

TEST(StampOptions, BadCombinationsAreUsageErrors) {
    const std::vector<std::vector<std::string>> bad = {
        {"--stamp-onto", "a.pdf", "-o", "b.pdf"},               // no --at
        {"--stamp-onto", "a.pdf", "--at", "1", "-o", "b.pdf"},  // one number
        {"--stamp-onto", "a.pdf", "--at", "1,x", "-o", "b.pdf"},
        {"--stamp-onto", "a.pdf", "--at", "1,2"},  // no output
        {"--stamp-onto", "a.pdf", "--at", "1,2", "--page", "0", "-o", "b.pdf"},
        {"--stamp-onto", "a.pdf", "--at", "1,2", "--page", "3-1", "-o", "b.pdf"},
        {"--stamp-onto", "a.pdf", "--at", "1,2", "--page", "first", "-o", "b.pdf"},
        {"--stamp-onto", "a.pdf", "--at", "1,2", "--opacity", "1.5", "-o", "b.pdf"},
        {"--stamp-onto", "a.pdf", "--at", "1,2", "--opacity", "-0.1", "-o", "b.pdf"},
        {"--stamp-onto", "a.pdf", "--at", "1,2", "--opacity", "0", "-o", "b.pdf"},
        {"--stamp-onto", "a.png", "--at", "1,2", "--dpi", "0", "-o", "b.png"},
        {"--stamp-onto", "a.pdf", "--at", "1,2", "--blur", "top", "-o", "b.pdf"},
        {"--stamp-onto", "a.pdf", "--at", "1,2", "--smooth", "-o", "b.pdf"},
        {"--stamp-onto", "a.pdf", "--at", "1,2", "--rotate", "5", "--ghosted", "-o", "b.pdf"},
        {"--at", "1,2", "-o", "b.png"},       // without a document
        {"--opacity", "0.5", "-o", "b.jpg"},  // without a document: a JPEG has no alpha
        {"--allow-breaking-signatures", "-o", "b.pdf"},
    };
    for (const auto& args : bad) {
        std::string line;
        for (const auto& a : args)
            line += a + ' ';
        EXPECT_THROW(parseOptions(args), UsageError) << line;
    }
}

}  // namespace
}  // namespace velund::cli
