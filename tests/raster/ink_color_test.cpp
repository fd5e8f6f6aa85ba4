#include "raster/ink_color.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace velund {
namespace {

struct ScriptedDialog : ColorDialog {
    std::optional<Color> answer;
    Color initial = 0;
    std::optional<Color> choose(Color current) override {
        initial = current;
        return answer;
    }
};

struct InkFixture {
    std::vector<std::string> status;
    std::vector<Color> changes;
    InkColorPanel panel{{[this](const std::string& t) { status.push_back(t); },
                         [this](Color c) { changes.push_back(c); }}};
    Color ink = 0;
};

TEST(InkColor, SlidersSetTheColourAndTheStatus) {
    InkFixture f;
    f.panel.setSlider(InkChannel::Red, 255, f.ink);
    EXPECT_EQ(f.ink, 0x0000FFu);
    EXPECT_EQ(f.status, (std::vector<std::string>{"R: 255, G: 0, B: 0"}));
    EXPECT_EQ(f.changes, (std::vector<Color>{0x0000FF}));
    f.panel.setSlider(InkChannel::Red, 255, f.ink);  // unchanged: no handler
    EXPECT_EQ(f.status.size(), 1u);
    f.panel.setSlider(InkChannel::Blue, 300, f.ink);  // kept within 0..255
    EXPECT_EQ(f.panel.slider(InkChannel::Blue), 255);
    EXPECT_EQ(f.ink, 0xFF00FFu);
    EXPECT_EQ(f.status.back(), "R: 255, G: 0, B: 255");
}

TEST(InkColor, DialogMovesTheSlidersInOrder) {
    InkFixture f;
    ScriptedDialog dialog;
    dialog.answer = 0x804020;  // R 0x20, G 0x40, B 0x80
    f.panel.SpeedButton33Click(dialog, f.ink);
    EXPECT_EQ(f.status, (std::vector<std::string>{"R: 32, G: 0, B: 0", "R: 32, G: 64, B: 0",
                                                  "R: 32, G: 64, B: 128"}));
    EXPECT_EQ(f.ink, 0x804020u);

    dialog.answer.reset();  // Cancel
    f.panel.SpeedButton33Click(dialog, f.ink);
    EXPECT_EQ(f.status.size(), 3u);

    // The smear changed the ink behind the sliders; choosing the colour the
    // sliders show makes it the ink colour again.
    f.ink = 0xFDFDFD;
    dialog.answer = 0x804020;
    f.panel.SpeedButton33Click(dialog, f.ink);
    EXPECT_EQ(dialog.initial, 0xFDFDFDu);
    EXPECT_EQ(f.ink, 0x804020u);
    EXPECT_EQ(f.status.back(), "R: 32, G: 64, B: 128");
}

}  // namespace
}  // namespace velund
