#include "raster/sheet_placement.h"

#include <gtest/gtest.h>

namespace velund {
namespace {

TEST(SheetPlacement, StartUpMiniatureAndCross) {
    SheetPlacement s;
    EXPECT_EQ(s.miniature(), (PixelRect{26, 96, 69, 97}));
    EXPECT_DOUBLE_EQ(s.settings().sheetWidthCm, 21.0);
    EXPECT_DOUBLE_EQ(s.settings().sheetHeightCm, 29.7);
    EXPECT_DOUBLE_EQ(s.boxValue(SheetBox::X), 10.5);
    EXPECT_DOUBLE_EQ(s.boxValue(SheetBox::Y), 10.0);
    // round(69 * 10.5 / 21) = round(34.5) = 34 (half to even), round(97 * 10 / 29.7) = 33.
    EXPECT_EQ(s.cross(), (Point{34, 33}));
    EXPECT_EQ(s.verticalLine(), (PixelRect{34, 25, 1, 17}));
    EXPECT_EQ(s.horizontalLine(), (PixelRect{26, 33, 17, 1}));
}

TEST(SheetPlacement, MiniatureKeepsTheSheetsProportions) {
    struct Case {
        double width, height;
        PixelRect miniature;
    };
    for (const Case c : {Case{29.7, 21, {12, 96, 97, 69}}, Case{21, 29.7, {26, 96, 69, 97}},
                         Case{10, 10, {12, 96, 97, 97}}, Case{1, 100, {60, 96, 1, 97}},
                         Case{1, 500, {60, 96, 0, 97}}}) {
        SheetPlacement s;
        s.setBox(SheetBox::Height, c.height);
        s.setBox(SheetBox::Width, c.width);
        EXPECT_EQ(s.miniature(), c.miniature) << c.width << " x " << c.height;
    }
}

TEST(SheetPlacement, TypedValuesAreClampedAndWrittenBack) {
    SheetPlacement s;
    s.setBox(SheetBox::Width, 0.5);
    EXPECT_DOUBLE_EQ(s.settings().sheetWidthCm, 1.0);
    EXPECT_DOUBLE_EQ(s.boxValue(SheetBox::Width), 1.0);  // the box shows "1"
    s.setBox(SheetBox::Height, -4);
    EXPECT_DOUBLE_EQ(s.settings().sheetHeightCm, 1.0);
    s.setBox(SheetBox::X, -3);
    EXPECT_DOUBLE_EQ(s.settings().placeXCm, 0.0);
    EXPECT_DOUBLE_EQ(s.boxValue(SheetBox::X), 0.0);  // the box shows "0"
    // No upper limit for a typed position: the cross leaves the miniature.
    s.setBox(SheetBox::Y, 50);
    EXPECT_DOUBLE_EQ(s.settings().placeYCm, 50.0);
    EXPECT_EQ(s.cross().y, 97 * 50);
}

TEST(SheetPlacement, ClicksMapToTwoDecimalsAndTheFarEdgeIsTheSheetSize) {
    SheetPlacement s;  // 21 x 29.7 on 69 x 97
    s.Panel7MouseUp(68, 96);
    EXPECT_DOUBLE_EQ(s.settings().placeXCm, 21.0);
    EXPECT_DOUBLE_EQ(s.settings().placeYCm, 29.7);
    EXPECT_EQ(s.cross(), (Point{69, 97}));  // one beyond the last column and row
    s.Panel7MouseUp(10, 33);
    // 10 * 21 / 68 = 3.0882..., 33 * 29.7 / 96 = 10.209375
    EXPECT_DOUBLE_EQ(s.settings().placeXCm, 3.09);
    EXPECT_DOUBLE_EQ(s.settings().placeYCm, 10.21);
    s.Panel7MouseUp(-5, 0);  // a release left of the panel: the box makes it 0
    EXPECT_DOUBLE_EQ(s.settings().placeXCm, 0.0);
}

TEST(SheetPlacement, OnePixelMiniatureKeepsThatCoordinate) {
    SheetPlacement s;
    s.setBox(SheetBox::Height, 100);
    s.setBox(SheetBox::Width, 1);  // 1 x 97 pixels
    ASSERT_EQ(s.miniature().width, 1);
    s.setBox(SheetBox::X, 0.7);
    s.Panel7MouseUp(0, 48);
    EXPECT_DOUBLE_EQ(s.settings().placeXCm, 0.7);
    EXPECT_DOUBLE_EQ(s.settings().placeYCm, 50.0);
    s.setBox(SheetBox::Height, 500);  // 0 pixels wide
    ASSERT_EQ(s.miniature().width, 0);
    s.Panel7MouseUp(0, 0);
    EXPECT_DOUBLE_EQ(s.settings().placeXCm, 0.7);
    EXPECT_EQ(s.cross().x, 0);
}

TEST(SheetPlacement, ShrinkingTheSheetPullsThePositionBackWhenTheMiniatureChanges) {
    SheetPlacement s;
    s.setBox(SheetBox::X, 21);
    s.setBox(SheetBox::Width, 20.98);  // still 69 pixels wide: X stays beyond
    EXPECT_EQ(s.miniature().width, 69);
    EXPECT_DOUBLE_EQ(s.settings().placeXCm, 21.0);
    s.setBox(SheetBox::Width, 19);  // 62 pixels: X pulled back
    EXPECT_EQ(s.miniature().width, 62);
    EXPECT_DOUBLE_EQ(s.settings().placeXCm, 19.0);
    EXPECT_DOUBLE_EQ(s.boxValue(SheetBox::X), 19.0);
    s.setBox(SheetBox::Y, 40);
    s.setBox(SheetBox::Height, 25);
    EXPECT_DOUBLE_EQ(s.settings().placeYCm, 25.0);
    EXPECT_EQ(s.cross(), (Point{s.miniature().width, 97}));
}

TEST(SheetPlacement, StepArrows) {
    SheetPlacement s;
    s.setBox(SheetBox::X, 0.05);
    s.UpDownClick(SheetBox::X, -1);
    EXPECT_DOUBLE_EQ(s.boxValue(SheetBox::X), 0.0);  // not -0.05
    s.UpDownClick(SheetBox::X, +1);
    EXPECT_DOUBLE_EQ(s.settings().placeXCm, 0.1);
    s.UpDownClick(SheetBox::Y, +1);
    EXPECT_DOUBLE_EQ(s.settings().placeYCm, 10.1);
    s.setBox(SheetBox::Width, 1);
    s.UpDownClick(SheetBox::Width, -1);  // 0.9, then the sheet's limit
    EXPECT_DOUBLE_EQ(s.settings().sheetWidthCm, 1.0);
    EXPECT_DOUBLE_EQ(s.boxValue(SheetBox::Width), 1.0);
    // Through the box's 15 digits: 0.2 + 0.1 shows as, and becomes, 0.3.
    s.setBox(SheetBox::X, 0.2);
    s.UpDownClick(SheetBox::X, +1);
    EXPECT_EQ(s.settings().placeXCm, 0.3);
}

}  // namespace
}  // namespace velund
