// The page's controls as the window, the parameter file and the recorder find
// them: by name and kind, in their design-time state.
#include <gtest/gtest.h>

#include <string>

#include "page_fixture.h"

namespace velund {
namespace {

using testing::PageFixture;

// Each button is checked for both caption and visibility, with its name streamed into the failure
// message so a mismatch names the control.
TEST(RasterPageControls, ButtonsAndBoxesByNameWithTheirTexts) {
    PageFixture f;
    struct Case {
        const char* name;
        const char* text;  // a button's or check box's caption, a box's label
        bool visible;
    };
    const Case buttons[] = {
        {"SpeedButton17", "+", false},          {"SpeedButton15", "C", false},
        {"SpeedButton3", "Создать", true},      {"SpeedButton28", "Размытие", true},
        {"SpeedButton29", "Неточность", true},  {"SpeedButton31", "Авто. кор.", true},
        {"SpeedButton30", "Повернуть", true},   {"SpeedButton34", "Негатив", true},
        {"SpeedButton40", "Зеркало", true},     {"SpeedButton33", "Выбрать", true},
        {"SpeedButton18", "Распечатать", true}, {"SpeedButton32", "Undo", false},
    };
    for (const Case& c : buttons) {
        const SpeedButton& b = f.get<SpeedButton>(c.name);
        EXPECT_EQ(b.caption(), c.text) << c.name;
        EXPECT_EQ(b.visible(), c.visible) << c.name;
    }
    // SpeedButton19 through SpeedButton27, nine buttons, are only required to be visible; their
    // captions are not checked here.
    for (int n = 19; n <= 27; ++n)
        EXPECT_TRUE(f.get<SpeedButton>("SpeedButton" + std::to_string(n)).visible()) << n;
    EXPECT_EQ(f.get<CheckBox>("CheckBox17").caption(), "С размытием");
    EXPECT_FALSE(f.get<CheckBox>("CheckBox17").checked());
    EXPECT_EQ(f.get<CheckBox>("CheckBox16").caption(), "EX-метод");

    // Entry boxes hold their design-time texts; Edit13's "1000" matches the start position of
    // UpDown22 in the next test, even though UpDown22 has no associate box.
    const Case boxes[] = {
        {"Edit13", "1000", true},
        {"Edit14", "0", true},
        {"Edit17", "1000", true},
        {"Edit18", "3", true},
    };
    for (const Case& c : boxes)
        EXPECT_EQ(f.get<EntryBox>(c.name).text(), c.text) << c.name;
    // Labels get their own table because a box's label and its text are different things; Edit17
    // and Edit18 appear in both tables, while LabeledEdit18 to LabeledEdit21 appear only here.
    const std::pair<const char*, const char*> labels[] = {
        {"Edit17", "Кол-во линий"},
        {"Edit18", "Допуск"},
        {"LabeledEdit18", "Ширина листа в см"},
        {"LabeledEdit19", "Высота листа в см"},
        {"LabeledEdit20", "Размещение по X"},
        {"LabeledEdit21", "Размещение по Y"},
    };
    for (const auto& [name, label] : labels)
        EXPECT_EQ(f.get<EntryBox>(name).label(), label) << name;
}

TEST(RasterPageControls, RangesAndStartPositions) {
    PageFixture f;
    struct Case {
        const char* name;
        int min, max, position;
        const char* associate;  // the box an up-down writes, or nullptr
    };
    const Case upDowns[] = {
        {"UpDown22", 250, 2800, 1000, nullptr}, {"UpDown39", -360, 360, 0, "Edit14"},
        {"UpDown40", 1, 10000, 1000, "Edit17"}, {"UpDown41", 1, 20, 3, "Edit18"},
        {"UpDown35", 0, 100, 0, nullptr},       {"UpDown36", 0, 100, 0, nullptr},
        {"UpDown37", 0, 100, 0, nullptr},       {"UpDown38", 0, 100, 0, nullptr},
    };
    for (const Case& c : upDowns) {
        const UpDown& u = f.get<UpDown>(c.name);
        EXPECT_EQ(u.min(), c.min) << c.name;
        EXPECT_EQ(u.max(), c.max) << c.name;
        EXPECT_EQ(u.position(), c.position) << c.name;
        // The associate is compared by address, so the up-down must point at the very object the
        // registry returns under that name, not at an equal copy.
        EXPECT_EQ(u.associate(), c.associate ? &f.get<EntryBox>(c.associate) : nullptr) << c.name;
    }
    // All three track bars run over 0..255 and start at 0, so in the ink tests sliding one of them
    // to 255 changes a single channel.
    for (const char* name : {"TrackBar2", "TrackBar3", "TrackBar4"}) {
        const TrackBar& t = f.get<TrackBar>(name);
        EXPECT_EQ(t.min(), 0);
        EXPECT_EQ(t.max(), 255);
        EXPECT_EQ(t.position(), 0);
    }
    // Shape1 is 1 by 17 and Shape2 is 17 by 1: one vertical and one horizontal stroke.
    EXPECT_EQ(f.get<Shape>("Shape1").bounds().width, 1);
    EXPECT_EQ(f.get<Shape>("Shape1").bounds().height, 17);
    EXPECT_EQ(f.get<Shape>("Shape2").bounds().width, 17);
    EXPECT_EQ(f.get<Shape>("Shape2").bounds().height, 1);
    const Image& view = f.get<Image>("Image5");
    // The view bitmap is 201 square; the view tests treat it as a drawn window plus a last row and
    // column left white.
    EXPECT_EQ(view.bitmap().width(), 201);
    EXPECT_EQ(view.bitmap().height(), 201);
    EXPECT_FALSE(f.get<ScrollBar>("ScrollBar1").visible());
    // The zoom button is a toggle; the two correction modes one group.
    EXPECT_TRUE(f.get<SpeedButton>("SpeedButton17").group()->allowAllUp());
    EXPECT_EQ(f.get<SpeedButton>("SpeedButton28").group(),
              f.get<SpeedButton>("SpeedButton29").group());
}

}  // namespace
}  // namespace velund
