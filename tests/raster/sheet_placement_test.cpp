// "Распечатка": the sheet boxes, the miniature and its cross through the
// page's controls. Numbers are typed with the decimal separator in use.
#include "raster/sheet_placement.h"

#include <gtest/gtest.h>

#include "page_fixture.h"
#include "platform/text/numbers.h"

namespace velund {
namespace {

struct SheetFixture : testing::PageFixture {
    bool typeNumber(std::string_view box, double v) { return type(box, formatDecimal(v)); }
    double shown(std::string_view box) { return parseDecimal(get<EntryBox>(box).text()); }
    Bounds miniature() { return get<Panel>("Panel7").bounds(); }
    // The crossing point, from the two lines of the cross.
    Point cross() {
        const Bounds v = get<Shape>("Shape1").bounds(), h = get<Shape>("Shape2").bounds();
        EXPECT_EQ(v.left, h.left + 8);
        EXPECT_EQ(h.top, v.top + 8);
        return {v.left, h.top};
    }
    void clickMiniature(int x, int y) {
        act([&] { get<Panel>("Panel7").click({x, y, MouseButton::Left, {}}); });
    }
    const TSealDesign& design() { return h.design; }
};

TEST(SheetPlacement, StartUpMiniatureAndCross) {
    SheetFixture s;
    EXPECT_EQ(s.miniature(), (Bounds{26, 96, 69, 97}));
    EXPECT_EQ(s.get<Panel>("Panel7").caption(), "Лист");
    EXPECT_EQ(s.get<Panel>("Panel7").hint(), "Размещение печати на листе");
    EXPECT_DOUBLE_EQ(s.design().sheetWidthCm, 21.0);
    EXPECT_DOUBLE_EQ(s.design().sheetHeightCm, 29.7);
    EXPECT_EQ(s.get<EntryBox>("LabeledEdit18").text(), "21");
    EXPECT_EQ(s.get<EntryBox>("LabeledEdit19").text(), formatDecimal(29.7));
    EXPECT_EQ(s.get<EntryBox>("LabeledEdit20").text(), formatDecimal(10.5));
    EXPECT_EQ(s.get<EntryBox>("LabeledEdit21").text(), "10");
    // round(69 * 10.5 / 21) = round(34.5) = 34 (half to even), round(97 * 10 / 29.7) = 33.
    EXPECT_EQ(s.cross(), (Point{34, 33}));
    EXPECT_EQ(s.get<Shape>("Shape1").bounds(), (Bounds{34, 25, 1, 17}));
    EXPECT_EQ(s.get<Shape>("Shape2").bounds(), (Bounds{26, 33, 17, 1}));
}

TEST(SheetPlacement, MiniatureKeepsTheSheetsProportions) {
    struct Case {
        double width, height;
        Bounds miniature;
    };
    for (const Case c : {Case{29.7, 21, {12, 96, 97, 69}}, Case{21, 29.7, {26, 96, 69, 97}},
                         Case{10, 10, {12, 96, 97, 97}}, Case{1, 100, {60, 96, 1, 97}},
                         Case{1, 500, {60, 96, 0, 97}}}) {
        SheetFixture s;
        s.typeNumber("LabeledEdit19", c.height);
        s.typeNumber("LabeledEdit18", c.width);
        EXPECT_EQ(s.miniature(), c.miniature) << c.width << " x " << c.height;
        EXPECT_EQ(miniatureBounds(c.width, c.height), c.miniature);
    }
}

TEST(SheetPlacement, TypedValuesAreClampedAndWrittenBack) {
    SheetFixture s;
    s.typeNumber("LabeledEdit18", 0.5);
    EXPECT_DOUBLE_EQ(s.design().sheetWidthCm, 1.0);
    EXPECT_EQ(s.get<EntryBox>("LabeledEdit18").text(), "1");
    s.typeNumber("LabeledEdit19", -4);
    EXPECT_DOUBLE_EQ(s.design().sheetHeightCm, 1.0);
    s.typeNumber("LabeledEdit20", -3);
    EXPECT_DOUBLE_EQ(s.design().placeXCm, 0.0);
    EXPECT_EQ(s.get<EntryBox>("LabeledEdit20").text(), "0");
    s.type("LabeledEdit20", "-0");
    EXPECT_EQ(s.get<EntryBox>("LabeledEdit20").text(), "0");
    // No upper limit for a typed position: the cross leaves the miniature.
    s.typeNumber("LabeledEdit21", 50);
    EXPECT_DOUBLE_EQ(s.design().placeYCm, 50.0);
    EXPECT_EQ(s.cross().y, 97 * 50);
    EXPECT_TRUE(s.messages().empty());
}

TEST(SheetPlacement, TextThatIsNotANumberKeepsTheValueAndShowsIt) {
    SheetFixture s;
    const std::pair<const char*, const char*> boxes[] = {{"LabeledEdit18", "UpDown35"},
                                                         {"LabeledEdit19", "UpDown36"},
                                                         {"LabeledEdit20", "UpDown37"},
                                                         {"LabeledEdit21", "UpDown38"}};
    for (const auto& [box, arrows] : boxes) {
        const TSealDesign before = s.design();
        const std::string shown = s.get<EntryBox>(box).text();
        EXPECT_FALSE(s.type(box, "12 cm")) << box;
        EXPECT_EQ(s.messages().back(), "'12 cm' is not a valid floating point value");
        EXPECT_EQ(s.design(), before) << box;
        EXPECT_EQ(s.get<EntryBox>(box).text(), shown);   // the value in use again
        EXPECT_TRUE(s.arrow(arrows, UpDownButton::Up));  // so the arrow steps from it
        EXPECT_NE(s.get<EntryBox>(box).text(), shown) << box;
    }
}

TEST(SheetPlacement, ClicksMapToTwoDecimalsAndTheFarEdgeIsTheSheetSize) {
    SheetFixture s;  // 21 x 29.7 on 69 x 97
    s.clickMiniature(68, 96);
    EXPECT_DOUBLE_EQ(s.design().placeXCm, 21.0);
    EXPECT_DOUBLE_EQ(s.design().placeYCm, 29.7);
    EXPECT_EQ(s.cross(), (Point{69, 97}));  // one beyond the last column and row
    s.clickMiniature(10, 33);
    // 10 * 21 / 68 = 3.0882..., 33 * 29.7 / 96 = 10.209375
    EXPECT_DOUBLE_EQ(s.design().placeXCm, 3.09);
    EXPECT_DOUBLE_EQ(s.design().placeYCm, 10.21);
    EXPECT_EQ(s.get<EntryBox>("LabeledEdit20").text(), formatDecimal(3.09));
    s.clickMiniature(-5, 0);  // a release left of the panel: the box makes it 0
    EXPECT_DOUBLE_EQ(s.design().placeXCm, 0.0);
}

TEST(SheetPlacement, OnePixelMiniatureKeepsThatCoordinate) {
    SheetFixture s;
    s.typeNumber("LabeledEdit19", 100);
    s.typeNumber("LabeledEdit18", 1);  // 1 x 97 pixels
    ASSERT_EQ(s.miniature().width, 1);
    s.typeNumber("LabeledEdit20", 0.7);
    s.clickMiniature(0, 48);
    EXPECT_DOUBLE_EQ(s.design().placeXCm, 0.7);
    EXPECT_DOUBLE_EQ(s.design().placeYCm, 50.0);
    s.typeNumber("LabeledEdit19", 500);  // 0 pixels wide
    ASSERT_EQ(s.miniature().width, 0);
    s.clickMiniature(0, 0);
    EXPECT_DOUBLE_EQ(s.design().placeXCm, 0.7);
    EXPECT_EQ(s.cross().x, 0);
    EXPECT_TRUE(s.messages().empty());
}

TEST(SheetPlacement, ShrinkingTheSheetPullsThePositionBackWhenTheMiniatureChanges) {
    SheetFixture s;
    s.typeNumber("LabeledEdit20", 21);
    s.typeNumber("LabeledEdit18", 20.98);  // still 69 pixels wide: X stays beyond
    EXPECT_EQ(s.miniature().width, 69);
    EXPECT_DOUBLE_EQ(s.design().placeXCm, 21.0);
    s.typeNumber("LabeledEdit18", 19);  // 62 pixels: X pulled back
    EXPECT_EQ(s.miniature().width, 62);
    EXPECT_DOUBLE_EQ(s.design().placeXCm, 19.0);
    EXPECT_EQ(s.get<EntryBox>("LabeledEdit20").text(), "19");
    s.typeNumber("LabeledEdit21", 40);
    s.typeNumber("LabeledEdit19", 25);
    EXPECT_DOUBLE_EQ(s.design().placeYCm, 25.0);
    EXPECT_EQ(s.cross(), (Point{s.miniature().width, 97}));
}

TEST(SheetPlacement, StepArrows) {
    SheetFixture s;
    s.typeNumber("LabeledEdit20", 0.05);
    s.arrow("UpDown37", UpDownButton::Down);
    EXPECT_EQ(s.get<EntryBox>("LabeledEdit20").text(), "0");  // not -0.05
    EXPECT_DOUBLE_EQ(s.design().lastStepValue, 0.0);
    s.arrow("UpDown37", UpDownButton::Up);
    EXPECT_DOUBLE_EQ(s.design().placeXCm, 0.1);
    s.arrow("UpDown38", UpDownButton::Up);
    EXPECT_DOUBLE_EQ(s.design().placeYCm, 10.1);
    s.typeNumber("LabeledEdit18", 1);
    s.arrow("UpDown35", UpDownButton::Down);  // 0.9, then the sheet's limit
    EXPECT_DOUBLE_EQ(s.design().sheetWidthCm, 1.0);
    EXPECT_EQ(s.get<EntryBox>("LabeledEdit18").text(), "1");
    s.arrow("UpDown36", UpDownButton::Up);
    EXPECT_DOUBLE_EQ(s.design().sheetHeightCm, 29.8);
    EXPECT_DOUBLE_EQ(s.design().lastStepValue, 29.8);
    // Through the box's 15 digits: 0.2 + 0.1 shows as, and becomes, 0.3.
    s.typeNumber("LabeledEdit20", 0.2);
    s.arrow("UpDown37", UpDownButton::Up);
    EXPECT_EQ(s.design().placeXCm, 0.3);
}

TEST(SheetPlacement, PrintButtonRunsTheWindowsCommand) {
    SheetFixture s;
    int prints = 0;
    s.click("SpeedButton18");  // nothing wired yet: nothing happens
    s.page.onPrint = [&] { ++prints; };
    s.click("SpeedButton18");
    EXPECT_EQ(prints, 1);
    EXPECT_EQ(s.get<SpeedButton>("SpeedButton18").caption(), "Распечатать");
    EXPECT_EQ(s.get<CheckBox>("CheckBox16").caption(), "EX-метод");
}

}  // namespace
}  // namespace velund
