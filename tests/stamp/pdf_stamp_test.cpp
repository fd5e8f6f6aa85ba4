// Seals stamped onto real PDF documents, checked with independent tools:
// qpdf --check passes, the pages and their text stay, and pdftoppm's render
// at 300 dpi shows the ink centred at the asked position at its true size,
// with every pixel outside the seal's box as it was.
#include "stamp/pdf_stamp.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/system/temp_folder.h"
#include "stamp/stamp_document.h"
#include "stamp/stamp_error.h"
#include "tests/support/documents.h"

namespace velund {
namespace {

using test::changedBox;
using test::quoted;
using test::readAll;
using test::renderPage;
using test::run;

// Pages are rendered at 300 dpi, so one pixel is 25.4 / 300 ≈ 0.0847 mm. The 0.2 mm tolerance is
// therefore about 2.4 pixels.
constexpr int kDpi = 300;
constexpr double kMmPerPx = 25.4 / kDpi;
constexpr double kToleranceMm = 0.2;

// Each test that calls this skips when any of the three command-line tools is missing. The refusal
// tests and the last two stamping tests do not call it and run regardless.
bool haveTools() {
    return test::haveTool("qpdf") && test::haveTool("pdftoppm") && test::haveTool("pdftotext");
}

// Positions and sizes are in millimetres in the frame the viewer shows. A 40 × 20 seal turned 90
// degrees is therefore expected to show as 20 wide and 40 high.
struct PlacementCase {
    std::string name;
    std::string document;
    int page;               // 1-based
    double xMm, yMm;        // from the top-left corner as shown
    double turn;            // degrees clockwise
    double shownW, shownH;  // the seal's ink as shown, mm
};

void PrintTo(const PlacementCase& c, std::ostream* os) {
    *os << c.name;
}

class PdfPlacement : public ::testing::TestWithParam<PlacementCase> {
  protected:
    TempFolder folder;
};

// Pages 1 and 2 of every listed document are compared and rendered, so each document needs at
// least two pages. The render of page 1 must not be empty.
TEST_P(PdfPlacement, InkLandsAtThePositionAtTrueSize) {
    const std::filesystem::path docs = ::velund::test::documentsFolder();
    if (!haveTools()) GTEST_SKIP() << "qpdf or poppler-utils missing (scripts/install-deps)";
    const PlacementCase& c = GetParam();
    const auto in = docs / c.document;
    const auto out = folder.file("stamped.pdf");
    const std::string before = readAll(in);
    const SealArtwork seal = test::rectangleSeal(40, 20, rgb(0, 0, 255));
    stampDocument(in, out, seal, PageSpan{c.page, c.page}, Placement{c.xMm, c.yMm, c.turn, 1});
    EXPECT_EQ(readAll(in), before) << "the input changed";

    int status = -1;
    // run stores the shell's exit status through its second argument; a status of 0 means qpdf
    // found no damage.
    run("qpdf --check " + quoted(out) + " >/dev/null 2>&1", &status);
    EXPECT_EQ(status, 0) << "qpdf --check fails on the stamped file";
    EXPECT_EQ(run("qpdf --show-npages " + quoted(out)), run("qpdf --show-npages " + quoted(in)));
    // The pdftotext output must match page for page, so the seal adds no extractable text and
    // drops none.
    for (int p = 1; p <= 2; ++p) {
        const std::string range = " -f " + std::to_string(p) + " -l " + std::to_string(p) + " ";
        EXPECT_EQ(run("pdftotext" + range + quoted(out) + " -"),
                  run("pdftotext" + range + quoted(in) + " -"))
            << "text of page " << p;
    }

    for (int p = 1; p <= 2; ++p) {
        const Bitmap a = renderPage(in, p, kDpi, folder.path());
        const Bitmap b = renderPage(out, p, kDpi, folder.path());
        ASSERT_FALSE(a.empty());
        ASSERT_EQ(a.width(), b.width());
        ASSERT_EQ(a.height(), b.height());
        // changedBox gives the bounding box, in inclusive pixel coordinates, of the pixels that
        // differ between the two renders, along with their count.
        const test::Changed box = changedBox(a, b);
        if (p != c.page) {
            EXPECT_EQ(box.count, 0) << "page " << p << " was not to be stamped";
            continue;
        }
        ASSERT_GT(box.count, 0) << "no ink on page " << p;
        // Centre in mm from inclusive pixel edges. For example, left 1536 and right 2007 give
        // (1536 + 2007 + 1) / 2 = 1772 px, and 1772 × 0.0847 ≈ 150.03 mm, within 0.2 mm of the
        // portrait case's 150.
        const double cx = (box.left + box.right + 1) / 2.0 * kMmPerPx;
        const double cy = (box.top + box.bottom + 1) / 2.0 * kMmPerPx;
        EXPECT_NEAR(cx, c.xMm, kToleranceMm);
        EXPECT_NEAR(cy, c.yMm, kToleranceMm);
        // Width counts both edge pixels. A 40 mm seal covers about 472 px, and 472 × 0.0847 ≈
        // 39.96 mm.
        EXPECT_NEAR((box.right - box.left + 1) * kMmPerPx, c.shownW, kToleranceMm);
        EXPECT_NEAR((box.bottom - box.top + 1) * kMmPerPx, c.shownH, kToleranceMm);
        // Every changed pixel lies in the seal's box: the box of the changed
        // pixels is the seal's, so nothing outside it moved.
        EXPECT_GE(box.left * kMmPerPx, c.xMm - c.shownW / 2 - kToleranceMm);
        // Checking the bounding box's edges against the seal's rectangle is enough, because every
        // changed pixel lies inside that box.
        EXPECT_LE((box.right + 1) * kMmPerPx, c.xMm + c.shownW / 2 + kToleranceMm);
        EXPECT_GE(box.top * kMmPerPx, c.yMm - c.shownH / 2 - kToleranceMm);
        EXPECT_LE((box.bottom + 1) * kMmPerPx, c.yMm + c.shownH / 2 + kToleranceMm);
    }
}

// For the turned cases, shownW and shownH are swapped relative to the 40 × 20 seal. The
// across_the_edge case, centred at 30 mm, spans 10 to 50 mm.
INSTANTIATE_TEST_SUITE_P(
    Documents, PdfPlacement,
    ::testing::Values(PlacementCase{"portrait", "contract.pdf", 1, 150, 240, 0, 40, 20},
                      PlacementCase{"portrait_page2_turned", "contract.pdf", 2, 60, 50, 90, 20, 40},
                      PlacementCase{"landscape", "landscape.pdf", 1, 230, 150, 0, 40, 20},
                      PlacementCase{"rotated_page", "rotated-page2.pdf", 2, 200, 60, 0, 40, 20},
                      PlacementCase{"rotated_page_turned", "rotated-page2.pdf", 2, 100, 150, 90, 20,
                                    40},
                      PlacementCase{"crop_box", "cropbox-page1.pdf", 1, 40, 30, 0, 40, 20},
                      PlacementCase{"across_the_edge", "contract.pdf", 1, 30, 100, 0, 40, 20}),
    [](const auto& info) { return info.param.name; });

// A seal across the left edge: the part on the page is drawn and the
// position is kept (the half on the page ends at x + 20 mm).
TEST(PdfStamp, SealAcrossAnEdgeKeepsItsPosition) {
    // Centred at x = 5 mm, the 40 mm seal spans -15 to 25 mm. The changed box must start at pixel
    // column 0 and end about 25 mm in (roughly 295 px), which shows the centre was not moved onto
    // the page.
    const std::filesystem::path docs = ::velund::test::documentsFolder();
    if (!haveTools()) GTEST_SKIP() << "qpdf or poppler-utils missing";
    TempFolder folder;
    const auto out = folder.file("edge.pdf");
    stampDocument(docs / "contract.pdf", out, test::rectangleSeal(40, 20, rgb(0, 0, 255)),
                  PageSpan{1, 1}, Placement{5, 100, 0, 1});
    const test::Changed box = changedBox(renderPage(docs / "contract.pdf", 1, kDpi, folder.path()),
                                         renderPage(out, 1, kDpi, folder.path()));
    EXPECT_EQ(box.left, 0);
    EXPECT_NEAR((box.right + 1) * kMmPerPx, 25, kToleranceMm);
}

// Stamping the span "all" must put the seal's centre at x = 100 mm on both pages of contract.pdf.
TEST(PdfStamp, EveryPageOfASpanAndOneSharedSeal) {
    const std::filesystem::path docs = ::velund::test::documentsFolder();
    if (!haveTools()) GTEST_SKIP() << "qpdf or poppler-utils missing";
    TempFolder folder;
    const auto out = folder.file("all.pdf");
    stampDocument(docs / "contract.pdf", out, test::rectangleSeal(30, 30, rgb(0, 0, 255)),
                  parsePageSpan("all"), Placement{100, 100, 0, 1});
    for (int p = 1; p <= 2; ++p) {
        const test::Changed box =
            changedBox(renderPage(docs / "contract.pdf", p, kDpi, folder.path()),
                       renderPage(out, p, kDpi, folder.path()));
        EXPECT_NEAR((box.left + box.right + 1) / 2.0 * kMmPerPx, 100, kToleranceMm) << p;
    }
    // One form XObject, drawn by both pages.
    const std::string qdf = run("qpdf --qdf --object-streams=disable " + quoted(out) + " -");
    std::size_t forms = 0;
    // After each match the search resumes one character further on. The count includes every form
    // in the file, so contract.pdf itself must contain no form XObject.
    for (std::size_t at = 0; (at = qdf.find("/Subtype /Form", at)) != std::string::npos; ++at)
        ++forms;
    EXPECT_EQ(forms, 1u);
}

// Half-opaque ink: the ExtGState says 0.5, and the text under the seal still
// shows: inside the seal there are pixels darker than the ink alone.
TEST(PdfStamp, HalfOpaqueInkLetsTheTextShow) {
    const std::filesystem::path docs = ::velund::test::documentsFolder();
    if (!haveTools()) GTEST_SKIP() << "qpdf or poppler-utils missing";
    TempFolder folder;
    const auto out = folder.file("half.pdf");
    // Over the first lines of the contract's text.
    const Placement at{105, 40, 0, 0.5};
    stampDocument(docs / "contract.pdf", out, test::rectangleSeal(120, 30, rgb(0, 0, 255)),
                  PageSpan{1, 1}, at);
    const std::string qdf = run("qpdf --qdf --object-streams=disable " + quoted(out) + " -");
    EXPECT_NE(qdf.find("/ca 0.5"), std::string::npos);
    EXPECT_NE(qdf.find("/CA 0.5"), std::string::npos);

    const Bitmap b = renderPage(out, 1, kDpi, folder.path());
    const Bitmap blank = renderPage(docs / "contract.pdf", 1, kDpi, folder.path());
    // Half of pure blue over white paper: (127, 127, 255).
    long darker = 0, inkAlone = 0;
    // The scanned region, x from 50 to 160 mm and y from 28 to 52 mm, lies inside the 120 × 30
    // seal, which spans 45 to 165 mm by 25 to 55 mm.
    for (int y = static_cast<int>(28 / kMmPerPx); y < static_cast<int>(52 / kMmPerPx); ++y)
        for (int x = static_cast<int>(50 / kMmPerPx); x < static_cast<int>(160 / kMmPerPx); ++x) {
            const Color p = b.pixel(x, y);
            // Where the unstamped page is white, a pixel must look like the ink alone: red within
            // 8 of 128 and blue above 245. Where the page already had marks, a pixel that is
            // darker than the ink (red below 100, blue below 160) counts as text showing through.
            if (blank.pixel(x, y) == kWhite) {
                inkAlone += std::abs(redOf(p) - 128) < 8 && blueOf(p) > 245;
            } else if (redOf(p) < 100 && blueOf(p) < 160) {
                ++darker;
            }
        }
    EXPECT_GT(inkAlone, 1000) << "the half-opaque ink itself";
    EXPECT_GT(darker, 100) << "text under the seal";
}

// Content that names resources of its own (an ExtGState here) gets them in
// its form: the stamped file is sound and draws the seal with them.
TEST(PdfStamp, TheSealsOwnResourcesGoWithIt) {
    const std::filesystem::path docs = ::velund::test::documentsFolder();
    if (!haveTools()) GTEST_SKIP() << "qpdf or poppler-utils missing";
    TempFolder folder;
    const auto out = folder.file("resources.pdf");
    SealArtwork seal = test::rectangleSeal(40, 20, rgb(0, 0, 255));
    // The content selects its graphics state by the name /SealAlpha. The 1000-pixel quarter-blue
    // check only passes if that ExtGState from pdfResources is resolvable inside the form.
    seal.pdfContent = "/SealAlpha gs\n" + seal.pdfContent;
    seal.pdfResources = "/ExtGState << /SealAlpha << /Type /ExtGState /ca 0.25 >> >>";
    stampDocument(docs / "contract.pdf", out, seal, PageSpan{1, 1}, Placement{100, 100, 0, 1});
    int status = -1;
    run("qpdf --check " + quoted(out) + " >/dev/null 2>&1", &status);
    EXPECT_EQ(status, 0);
    const Bitmap blank = renderPage(docs / "contract.pdf", 1, kDpi, folder.path());
    const Bitmap b = renderPage(out, 1, kDpi, folder.path());
    // A quarter of pure blue over white paper: (191, 191, 255).
    long quarter = 0;
    for (int y = static_cast<int>(92 / kMmPerPx); y < static_cast<int>(108 / kMmPerPx); ++y)
        for (int x = static_cast<int>(82 / kMmPerPx); x < static_cast<int>(118 / kMmPerPx); ++x)
            quarter += blank.pixel(x, y) == kWhite && std::abs(redOf(b.pixel(x, y)) - 191) < 8 &&
                       blueOf(b.pixel(x, y)) > 245;
    EXPECT_GT(quarter, 1000);
}

// Each case names an input that stampDocument must refuse, together with a fragment its StampError
// message must contain.
struct BadCase {
    std::string name;
    std::string document;  // in the documents folder; "" for a file of `content`
    std::string content;
    PageSpan pages;
    Placement at;
    bool outputIsInput = false;
    std::string says;  // part of the message
};

void PrintTo(const BadCase& c, std::ostream* os) {
    *os << c.name;
}

class PdfRefusal : public ::testing::TestWithParam<BadCase> {};

// The input is always a copy in a fresh temporary folder, either written from content or copied
// from the documents folder, so the shared documents are never stamped in place.
TEST_P(PdfRefusal, ChangesNothingAndSaysWhy) {
    const std::filesystem::path docs = ::velund::test::documentsFolder();
    const BadCase& c = GetParam();
    TempFolder folder;
    std::filesystem::path in;
    if (c.document.empty()) {
        in = folder.file("input.pdf");
        std::ofstream(in, std::ios::binary) << c.content;
    } else {
        in = folder.file(c.document);
        std::filesystem::copy_file(docs / c.document, in);
    }
    const std::string before = readAll(in);
    const auto out = c.outputIsInput ? in : folder.file("out.pdf");
    // stampDocument must throw StampError; returning normally fails the case.
    try {
        stampDocument(in, out, test::rectangleSeal(40, 40, rgb(0, 0, 255)), c.pages, c.at);
        FAIL() << "stamped " << c.name;
    } catch (const StampError& e) {
        const std::string message = e.what();
        EXPECT_NE(message.find(c.says), std::string::npos) << message;
        // The message must fit on one line.
        EXPECT_EQ(message.find('\n'), std::string::npos) << message;
    }
    EXPECT_EQ(readAll(in), before);
    if (!c.outputIsInput) {
        EXPECT_FALSE(std::filesystem::exists(out));
    }
    // Nothing else in the folder either (no temporary file left).
    int files = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(folder.path()))
        ++files;
    // The only entry left in the folder is the input itself: no output and no temporary file.
    EXPECT_EQ(files, 1);
}

// The wholly_off case centres the 40-wide seal at -30 mm, so it spans -50 to -10. The
// below_the_page case puts the 40-high seal from 310 to 350 mm down, so page 2 must be shorter
// than 310 mm. Pages 3 and 1-5 exceed contract.pdf's page count.
INSTANTIATE_TEST_SUITE_P(
    Inputs, PdfRefusal,
    ::testing::Values(
        BadCase{"not_a_pdf",
                "",
                "Dear sir,\nthis is plain text.\n",
                {1, 1},
                {100, 100},
                false,
                "is not a PDF"},
        BadCase{"damaged", "damaged.pdf", "", {1, 1}, {100, 100}, false, "damaged"},
        BadCase{"encrypted", "encrypted.pdf", "", {1, 1}, {100, 100}, false, "password"},
        BadCase{"page_out_of_range",
                "contract.pdf",
                "",
                {3, 3},
                {100, 100},
                false,
                "page 3 is out of range"},
        BadCase{"span_out_of_range", "contract.pdf", "", {1, 5}, {100, 100}, false, "out of range"},
        BadCase{"wholly_off_the_page", "contract.pdf", "", {1, 1}, {-30, 100}, false, "wholly off"},
        BadCase{"below_the_page", "contract.pdf", "", {2, 2}, {100, 330}, false, "wholly off"},
        BadCase{"output_is_input", "contract.pdf", "", {1, 1}, {100, 100}, true, "is the input"},
        BadCase{
            "signed", "signed.pdf", "", {1, 1}, {100, 100}, false, "invalidate its signatures"}),
    [](const auto& info) { return info.param.name; });

// The same signed.pdf that the refusal table rejects is stamped once allowBreakingSignatures is
// set.
TEST(PdfStamp, SignedDocumentStampedWhenTheUserAccepts) {
    const std::filesystem::path docs = ::velund::test::documentsFolder();
    TempFolder folder;
    const auto out = folder.file("signed-stamped.pdf");
    StampOptions options;
    options.allowBreakingSignatures = true;
    stampDocument(docs / "signed.pdf", out, test::rectangleSeal(40, 40, rgb(0, 0, 255)),
                  PageSpan{1, 1}, Placement{100, 100, 0, 1}, options);
    EXPECT_TRUE(std::filesystem::exists(out));
}

// An output path named .png is refused, and no file is created at that path.
TEST(PdfStamp, OutputOfAnotherKindIsRefused) {
    const std::filesystem::path docs = ::velund::test::documentsFolder();
    TempFolder folder;
    EXPECT_THROW(
        stampDocument(docs / "contract.pdf", folder.file("out.png"), test::rectangleSeal(40, 40, 0),
                      PageSpan{1, 1}, Placement{100, 100, 0, 1}),
        StampError);
    EXPECT_FALSE(std::filesystem::exists(folder.file("out.png")));
}

}  // namespace
}  // namespace velund
