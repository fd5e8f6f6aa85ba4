// Seals stamped onto scanned pages: at the page's own resolution, in the
// page's own format, with smooth edges and the asked opacity; a page that
// declares no resolution needs one from the caller.
#include "stamp/scan_stamp.h"

#include <gtest/gtest.h>

#include "platform/pixels/picture_file.h"
#include "platform/system/temp_folder.h"
#include "stamp/scan_resolution.h"
#include "stamp/stamp_document.h"
#include "stamp/stamp_error.h"
#include "tests/support/documents.h"

namespace velund {
namespace {

// One placement case: fallbackDpi is set only for the page that declares no resolution, turn is in
// degrees, and shownW × shownH is the expected extent in mm of the ink on the page.
struct ScanCase {
    std::string name;
    std::string document, output;
    std::optional<double> fallbackDpi;
    double turn;
    double shownW, shownH;
};

// Lets gtest name a failing case by its name instead of dumping the struct's bytes.
void PrintTo(const ScanCase& c, std::ostream* os) {
    *os << c.name;
}

// Each case gets its own temporary folder for the stamped copy.
class ScanPlacement : public ::testing::TestWithParam<ScanCase> {
  protected:
    TempFolder folder;
};

// Ink at least this much away from the page's pixel counts as the seal's (a
// re-encoded JPEG moves a page's pixels by less).
bool inked(Color before, Color after) {
    // Blue ink over white drops red by 255 with blue unchanged; over the grey words (40,40,40) red
    // drops only 40, so covered words do not count as ink.
    return redOf(before) - redOf(after) > 100 && blueOf(after) >= blueOf(before) - 40;
}

TEST_P(ScanPlacement, InkAtThePositionAtThePagesResolution) {
    const std::filesystem::path docs = ::velund::test::documentsFolder();
    const ScanCase& c = GetParam();
    const auto in = docs / c.document;
    const auto out = folder.file(c.output);
    // The source file's bytes before stamping, to check that stamping writes only to the output.
    const std::string before = test::readAll(in);
    StampOptions options;
    options.fallbackDpi = c.fallbackDpi;
    const StampOutcome done =
        stampDocument(in, out, test::rectangleSeal(40, 20, rgb(0, 0, 255)), PageSpan{1, 1},
                      Placement{100, 150, c.turn, 1}, options);
    EXPECT_EQ(test::readAll(in), before);
    // A note comes back exactly when the caller's fallback resolution was used.
    EXPECT_EQ(done.note.empty(), !c.fallbackDpi) << done.note;

    const DocumentFile written = readDocument(out);
    EXPECT_EQ(written.kind, readDocument(in).kind);
    // The copy declares 150 dpi, also in the case where the page had none and the fallback was
    // written.
    ASSERT_TRUE(declaredDpi(written).has_value());
    EXPECT_NEAR(*declaredDpi(written), 150, 0.05);

    const Bitmap a = readPictureFile(in), b = readPictureFile(out);
    ASSERT_EQ(a.width(), b.width());
    ASSERT_EQ(a.height(), b.height());
    // Extremes that any inked pixel narrows; with no ink, right stays at -1 and the next assert
    // fails.
    int left = a.width(), right = -1, top = a.height(), bottom = -1;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (inked(a.pixel(x, y), b.pixel(x, y))) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    ASSERT_GE(right, left);
    // At 150 dpi one pixel is about 0.1693 mm.
    const double mmPerPx = 25.4 / 150;
    // The centre of the inclusive span in pixel edges; the seal's centre at 100 mm lies near pixel
    // 590.6.
    EXPECT_NEAR((left + right + 1) / 2.0 * mmPerPx, 100, 0.2);
    EXPECT_NEAR((top + bottom + 1) / 2.0 * mmPerPx, 150, 0.2);
    // 40 mm is about 236 px; the 0.3 mm tolerance allows about 1.8 px.
    EXPECT_NEAR((right - left + 1) * mmPerPx, c.shownW, 0.3);
    EXPECT_NEAR((bottom - top + 1) * mmPerPx, c.shownH, 0.3);
}

// A 90° turn of the 40 × 20 mm seal shows 20 mm wide and 40 mm high.
INSTANTIATE_TEST_SUITE_P(
    Scans, ScanPlacement,
    ::testing::Values(
        ScanCase{"png", "scan-150dpi.png", "out.png", std::nullopt, 0, 40, 20},
        ScanCase{"png_turned", "scan-150dpi.png", "out.png", std::nullopt, 90, 20, 40},
        ScanCase{"jpeg", "scan-150dpi.jpg", "out.jpg", std::nullopt, 0, 40, 20},
        ScanCase{"no_density_given_dpi", "scan-nodensity.png", "out.png", 150.0, 0, 40, 20}),
    [](const auto& info) { return info.param.name; });

// Pixels outside the seal's box keep their exact values; a turned seal's
// edges are smooth (partly covered pixels between page and ink); half
// opacity over white gives half the ink.
TEST(ScanStamp, OnlyTheSealsBoxChangesWithSmoothEdgesAndOpacity) {
    const std::filesystem::path docs = ::velund::test::documentsFolder();
    TempFolder folder;
    const auto out = folder.file("half.png");
    // Centred at (100, 250) mm, turned 30°, at half opacity.
    stampDocument(docs / "scan-150dpi.png", out, test::rectangleSeal(40, 40, rgb(0, 0, 255)),
                  PageSpan{1, 1}, Placement{100, 250, 30, 0.5});
    const Bitmap a = readPictureFile(docs / "scan-150dpi.png"), b = readPictureFile(out);
    const double pxPerMm = 150 / 25.4;
    // The turned square's box: 40 × (cos 30° + sin 30°) mm wide.
    const double half = 20 * (std::cos(std::numbers::pi / 6) + std::sin(std::numbers::pi / 6));
    long partial = 0, halfInk = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            // Each pixel's centre in mm.
            const double mx = (x + 0.5) / pxPerMm, my = (y + 0.5) / pxPerMm;
            // A 0.5 mm margin keeps partly covered edge pixels inside the box.
            const bool inBox = std::abs(mx - 100) < half + 0.5 && std::abs(my - 250) < half + 0.5;
            const Color p = a.pixel(x, y), q = b.pixel(x, y);
            if (!inBox) {
                ASSERT_EQ(p, q) << x << "," << y;
                continue;
            }
            // Only pixels that were white are judged, so the words do not disturb the counts.
            if (p != kWhite) continue;
            // Half-opacity blue over white: red is about 255 × 0.5 ≈ 128 and blue stays 255.
            halfInk += std::abs(redOf(q) - 128) <= 1 && blueOf(q) == 255;
            // Red between half ink and white, away from both, marks a pixel that the square only
            // partly covers.
            partial += redOf(q) > 135 && redOf(q) < 250;
        }
    // The full square covers about 1600 mm² × 34.9 px/mm² ≈ 55800 px, so 10000 is a loose floor
    // even after the words are left out.
    EXPECT_GT(halfInk, 10000);
    // The square's 160 mm outline is about 945 px long, so smooth edges give well over 200 partly
    // covered pixels.
    EXPECT_GT(partial, 200) << "edges are not smooth";
}

TEST(ScanStamp, RefusesWhatCannotBeStamped) {
    const std::filesystem::path docs = ::velund::test::documentsFolder();
    struct Case {
        const char* name;
        std::string document;
        PageSpan pages;
        Placement at;
        const char* says;
    };
    // A page with no resolution and no fallback given; page 2 of a one-page scan; a seal centred
    // at 300 mm, which spans 280 to 320 mm on a page 210 mm wide.
    for (const Case& c :
         {Case{"no resolution", "scan-nodensity.png", {1, 1}, {100, 100, 0, 1}, "no resolution"},
          Case{"page 2", "scan-150dpi.png", {2, 2}, {100, 100, 0, 1}, "out of range"},
          Case{"off the page", "scan-150dpi.jpg", {1, 1}, {300, 100, 0, 1}, "wholly off"}}) {
        TempFolder folder;
        const auto out = folder.file("out.png");
        const std::string before = test::readAll(docs / c.document);
        try {
            stampDocument(docs / c.document, folder.file(c.document),
                          test::rectangleSeal(40, 20, 0), c.pages, c.at);
            // Reached only when stamping threw nothing.
            ADD_FAILURE() << c.name << " stamped";
        } catch (const StampError& e) {
            EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
        }
        // A refusal leaves no output file behind, not even a partial one.
        EXPECT_TRUE(std::filesystem::is_empty(folder.path())) << c.name;
        EXPECT_EQ(test::readAll(docs / c.document), before);
    }
}

}  // namespace
}  // namespace velund
