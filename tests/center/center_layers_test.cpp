#include "center/center_layers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "center_test_support.h"
#include "outline/lineit.h"
#include "platform/pixels/png_writer.h"

namespace velund {
namespace {

using center_test::InkBox;
using center_test::inkBox;
using center_test::kPaper;

// The start-up seal with the outline's and the centre's layers.
struct CenterSeal : ::testing::Test {
    CenterSeal() {
        addOutlineLayers(renderer.layers());
        addCenterLayers(renderer.layers(), texts);
        renderer.setPreviewWindowVisible(true);
        reporter.setSink([this](const std::string& t) { status.push_back(t); });
    }

    void typeLines(const std::vector<std::u32string>& lines, int sizePt) {
        CharFormat f;
        f.sizePt = sizePt;
        std::u32string all;
        for (const auto& line : lines)
            all += line + U"\n";
        texts.centerLines = RichTextDocument::fromPlainText(all, f);
    }

    // Ink of the area strictly inside the frame's inner ring: a square well
    // within the circle of radius r pixels around the centre.
    static InkBox centreInk(const Bitmap& b, int r) {
        Bitmap inner(2 * r, 2 * r, PixelFormat::Rgb32, kWhite);
        const int cx = b.width() / 2, cy = b.height() / 2;
        for (int y = 0; y < 2 * r; ++y)
            for (int x = 0; x < 2 * r; ++x) {
                const int dx = x - r, dy = y - r;
                if (dx * dx + dy * dy < r * r)
                    inner.setPixel(x, y, b.pixel(cx - r + x, cy - r + y));
            }
        InkBox box = inkBox(inner, kWhite);
        if (box.empty()) return box;
        box.left += cx - r;
        box.right += cx - r;
        box.top += cy - r;
        box.bottom += cy - r;
        return box;
    }

    TSealDesign design = startupDesign();
    TSealTexts texts = startupTexts();
    TRenderState render;
    ProgressReporter reporter;
    RenderProgress progress{render, reporter};
    Renderer renderer{design, render, progress};
    std::vector<std::string> status;
};

TEST_F(CenterSeal, TheEmblemFillsTheFreeCentreAndReportsItsProgress) {
    Bitmap seal(400, 400, PixelFormat::Rgb16);
    renderer.preview(seal, true);
    // The frame ends 1 mm inside the 19 mm circle: D = 360 px, the emblem
    // 324 × 324 from (38, 38).
    const InkBox ink = centreInk(seal, 170);
    ASSERT_FALSE(ink.empty());
    EXPECT_GE(ink.left, 38);
    EXPECT_LE(ink.right, 38 + 323);
    EXPECT_GE(ink.top, 38);
    EXPECT_LE(ink.bottom, 38 + 323);
    EXPECT_GT(ink.width(), 250);
    EXPECT_GT(ink.height(), 250);
    const std::string done = std::string(kCenterPicturesPrefix) + "100%";
    EXPECT_NE(std::find(status.begin(), status.end(), done), status.end());
    EXPECT_EQ(status.back(), "");
}

TEST_F(CenterSeal, CentreLinesComeFromTheTextsAsTheyAreAtEachRender) {
    design.pictures[1].inCenter = false;
    Bitmap seal(400, 400, PixelFormat::Rgb16);
    renderer.preview(seal, false);
    EXPECT_TRUE(centreInk(seal, 170).empty());

    // Typed after the layers were added: the next render draws it.
    typeLines({U"ИНН 7701234567"}, 6);
    renderer.preview(seal, false);
    const InkBox ink = centreInk(seal, 170);
    ASSERT_FALSE(ink.empty());
    EXPECT_NEAR((ink.left + ink.right) / 2.0, 200, 4);
    // 6 pt = 3 mm = 30 px, its bottom 15 px below the centre.
    EXPECT_LE(ink.bottom, 215);
    EXPECT_GE(ink.top, 185);
}

// The seal of docs/center-seal.png: the start-up frame, the built-in emblem
// at 30 % in the middle, two lines above it and one below, kept apart by a
// line of one large space; the star of line 4 is edge row 4's, set to the
// Wingdings star. 2800 pixels, written where VELUND_CENTER_SEAL_PNG names a
// file:
//   VELUND_CENTER_SEAL_PNG=docs/center-seal.png
//       build/tests/test_center --gtest_filter=CenterSeal.DocsPicture
TEST_F(CenterSeal, DocsPicture) {
    typeLines({U"ОГРН 1234567890123", U"ИНН 7701234567", U" ", U"* ДЛЯ ДОКУМЕНТОВ *"}, 5);
    FormatChange spacer;
    spacer.sizePt = 24;  // 12 mm: room for the emblem
    texts.centerLines.setFormat(texts.centerLines.lineStart(2), 1, spacer);
    design.rows[4].starKind = 2;
    design.pictures[1].widthPct = 30;
    design.pictures[1].heightPct = 30;
    design.pictures[1].offsetYMm = 1.3;  // the middle of the spacer line
    Bitmap seal(2800, 2800, PixelFormat::Rgb16);
    renderer.preview(seal, true);
    // Rows of the inner disc (radius 1200 px) that hold ink, in runs.
    int bands = 0;
    bool inBand = false;
    for (int y = 1400 - 1200; y < 1400 + 1200; ++y) {
        const int dy = y - 1400;
        const int half = static_cast<int>(std::sqrt(1200.0 * 1200 - dy * dy));
        bool ink = false;
        for (int x = 1400 - half; x < 1400 + half && !ink; ++x)
            ink = seal.pixel(x, y) != kWhite;
        bands += ink && !inBand;
        inBand = ink;
    }
    EXPECT_EQ(bands, 4);
    if (const char* path = std::getenv("VELUND_CENTER_SEAL_PNG")) writePngFile(seal, path);
}

}  // namespace
}  // namespace velund
