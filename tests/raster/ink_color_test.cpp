// The ink colour through the page's sliders and colour dialog.
#include "raster/ink_color.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "page_fixture.h"

namespace velund {
namespace {

using testing::PageFixture;

// The colours the ink took, one per run of the sliders' handler.
struct InkFixture : PageFixture {
    std::vector<Color> samples;
    InkFixture() {
        get<Shape>("Shape3").addObserver([this] {
            const Color c = get<Shape>("Shape3").brushColor();
            if (samples.empty() || samples.back() != c) samples.push_back(c);
        });
    }
};

TEST(InkColor, SlidersSetTheColourTheSampleTheCrossAndTheStatus) {
    InkFixture f;
    f.slide("TrackBar2", 255);
    EXPECT_EQ(f.ink(), 0x0000FFu);
    EXPECT_EQ(f.texts, (std::vector<std::string>{"R: 255, G: 0, B: 0"}));
    EXPECT_EQ(f.samples, (std::vector<Color>{0x0000FF}));
    EXPECT_EQ(f.get<Shape>("Shape1").penColor(), 0x0000FFu);
    EXPECT_EQ(f.get<Shape>("Shape2").penColor(), 0x0000FFu);
    EXPECT_EQ(f.h.showrCalls, 1);
    f.slide("TrackBar2", 255);  // unchanged: no handler
    EXPECT_EQ(f.h.showrCalls, 1);
    f.slide("TrackBar4", 300);  // kept within 0..255
    EXPECT_EQ(f.get<TrackBar>("TrackBar4").position(), 255);
    EXPECT_EQ(f.ink(), 0xFF00FFu);
    EXPECT_EQ(f.h.status.text(), "R: 255, G: 0, B: 255");
    f.slide("TrackBar3", 1);
    EXPECT_EQ(f.ink(), inkColorOf(255, 1, 255));
}

TEST(InkColor, DialogMovesTheSlidersInOrder) {
    InkFixture f;
    f.h.scripted.colors.answers.push_back(0x804020);  // R 0x20, G 0x40, B 0x80
    f.click("SpeedButton33");
    EXPECT_EQ(f.texts, (std::vector<std::string>{"R: 32, G: 0, B: 0", "R: 32, G: 64, B: 0",
                                                 "R: 32, G: 64, B: 128"}));
    EXPECT_EQ(f.samples, (std::vector<Color>{0x000020, 0x004020, 0x804020}));
    EXPECT_EQ(f.ink(), 0x804020u);

    f.click("SpeedButton33");  // Cancel
    EXPECT_EQ(f.texts.size(), 3u);

    // The smear changed the ink behind the sliders; choosing the colour the
    // sliders show makes it the ink colour again.
    f.h.design.inkColor = 0xFDFDFD;
    f.h.scripted.colors.answers.push_back(0x804020);
    f.click("SpeedButton33");
    EXPECT_EQ(f.h.scripted.colors.initials.back(), 0xFDFDFDu);
    EXPECT_EQ(f.ink(), 0x804020u);
    EXPECT_EQ(f.h.status.text(), "R: 32, G: 64, B: 128");
}

TEST(InkColor, SmearWritesTheInkButLeavesTheSliders) {
    PageFixture f;
    f.slide("TrackBar3", 200);
    f.h.render_ = [](Bitmap& b, bool) {
        b.fill(kWhite);
        Canvas c(b);
        c.setBrushColor(0x123456);
        c.fillRect(0, 0, b.width() / 2, b.height());
    };
    f.create(250);
    f.type("Edit17", "200");
    f.click("SpeedButton22");  // toward the right edge, across the ink's border
    EXPECT_EQ(f.ink(), 0x123456u);
    EXPECT_EQ(f.get<TrackBar>("TrackBar3").position(), 200);
    EXPECT_EQ(f.get<Shape>("Shape3").brushColor(), inkColorOf(0, 200, 0));
}

}  // namespace
}  // namespace velund
