// Behaviour of the control kinds beyond the change-only rule: up-downs and
// their boxes, spin edits, button groups, combo boxes, panels, the registry
// and user actions.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "controls/check_box.h"
#include "controls/combo_box.h"
#include "controls/entry_box.h"
#include "controls/panel.h"
#include "controls/registry.h"
#include "controls/speed_button.h"
#include "controls/spin_edit.h"
#include "controls/up_down.h"
#include "controls/user_input.h"
#include "platform/text/numbers.h"
#include "tests/support/scripted_services.h"

namespace velund {
namespace {

TEST(UpDownControl, TiedUpDownWritesItsBoxOncePerChange) {
    EntryBox box("Edit13", "1000");
    UpDown upDown("UpDown22", 250, 2800, 1000, &box);
    std::vector<std::string> seen;
    box.onChange = [&] { seen.push_back(box.text()); };

    upDown.setPosition(1000);  // unchanged: nothing written
    EXPECT_TRUE(seen.empty());
    upDown.setPosition(5000);  // lands on 2800
    EXPECT_EQ(upDown.position(), 2800);
    EXPECT_EQ(seen, (std::vector<std::string>{"2800"}));
}

TEST(UpDownControl, ClickStepsWithinTheRangeAndAlwaysRunsTheClickHandler) {
    EntryBox box("Edit5", "1000");
    UpDown upDown("UpDown5", 1, 1000, 1000, &box);
    std::vector<UpDownButton> clicks;
    upDown.onClick = [&](UpDownButton b) { clicks.push_back(b); };

    upDown.click(UpDownButton::Up);  // at the end of the range
    EXPECT_EQ(upDown.position(), 1000);
    upDown.click(UpDownButton::Down);
    EXPECT_EQ(upDown.position(), 999);
    EXPECT_EQ(box.text(), "999");
    EXPECT_EQ(clicks, (std::vector<UpDownButton>{UpDownButton::Up, UpDownButton::Down}));
}

TEST(UpDownControl, PositionFollowsAnIntegerTypedIntoTheBox) {
    EntryBox box("Edit5", "40");
    UpDown upDown("UpDown5", 1, 1000, 40, &box);
    box.setText("100");
    EXPECT_EQ(upDown.position(), 100);
    upDown.click(UpDownButton::Up);
    EXPECT_EQ(box.text(), "101");
    box.setText("abc");  // no number: the position stays, the arrows step from it
    EXPECT_EQ(upDown.position(), 101);
    upDown.click(UpDownButton::Up);
    EXPECT_EQ(box.text(), "102");
    box.setText("5000");  // beyond the range: the position stays until a click
    EXPECT_EQ(upDown.position(), 102);
    upDown.click(UpDownButton::Down);
    EXPECT_EQ(box.text(), "999");
}

TEST(UpDownControl, FreeUpDownCountsClicksWithinItsDefaultRange) {
    UpDown upDown("UpDown6");
    int steps = 0;
    upDown.onClick = [&](UpDownButton b) { steps += stepOf(b); };
    upDown.click(UpDownButton::Down);
    upDown.click(UpDownButton::Up);
    upDown.click(UpDownButton::Up);
    EXPECT_EQ(steps, 1);
    EXPECT_EQ(upDown.position(), 2);  // the first click stopped at 0
}

TEST(SpinEditControl, ValueIsTheTextWithinTheRange) {
    SpinEdit spin("spinedit2", 3, 100, 3);
    EXPECT_EQ(spin.text(), "3");
    spin.setValue(500);
    EXPECT_EQ(spin.text(), "100");
    spin.setText("7");
    EXPECT_EQ(spin.value(), 7);
    spin.setText("2");
    EXPECT_EQ(spin.value(), 3);
    spin.setText("x");
    EXPECT_THROW(spin.value(), ConversionError);
    spin.setRange(0, 0);  // no limit
    spin.setValue(-4);
    EXPECT_EQ(spin.value(), -4);
}

TEST(SpeedButtonControl, GroupActsLikeRadioButtonsAndToggleGroupsRelease) {
    ButtonGroup kinds;
    SpeedButton circle("SpeedButton7", "", &kinds), ellipse("SpeedButton6", "", &kinds);
    int clicks = 0;
    circle.onClick = [&] {
        ++clicks;
        EXPECT_TRUE(circle.down());  // flipped before the handler
    };
    circle.click();
    circle.click();  // stays down in a group that needs one button down
    EXPECT_TRUE(circle.down());
    EXPECT_EQ(clicks, 2);
    ellipse.setDown(true);  // from code: releases the other, runs nothing
    EXPECT_FALSE(circle.down());
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(kinds.down(), &ellipse);

    ButtonGroup toggle(true);
    SpeedButton preview("SpeedButton35", "", &toggle);
    preview.click();
    EXPECT_TRUE(preview.down());
    preview.click();
    EXPECT_FALSE(preview.down());

    SpeedButton plain("SpeedButton3", "Создать");
    plain.setDown(true);  // outside every group a button stays up
    plain.click();
    EXPECT_FALSE(plain.down());
}

TEST(ComboBoxControl, CodeRunsNoHandlerTheUserDoes) {
    ComboBox box("ComboBox1", false);
    box.setItems({"Снизу", "Сверху", "Посередине"});
    int runs = 0;
    box.onChange = [&] { ++runs; };
    box.setItemIndex(1);
    EXPECT_EQ(box.text(), "Сверху");
    box.setText("Посередине");
    EXPECT_EQ(box.itemIndex(), 2);
    EXPECT_EQ(runs, 0);
    box.select(0);
    EXPECT_EQ(runs, 1);
    box.type("typed");  // a list box takes no typing
    EXPECT_EQ(box.text(), "Снизу");

    ComboBox fonts("FontName", true);
    fonts.setItems({"Arial", "Times New Roman"});
    fonts.type("No Such Font");
    EXPECT_EQ(fonts.itemIndex(), -1);
    EXPECT_EQ(fonts.text(), "No Such Font");
    EXPECT_EQ(runs, 1);
}

TEST(PanelControl, ResizeHandlerRunsOnlyWhenTheSizeChanges) {
    Panel panel("Panel7", "Лист");
    int resized = 0;
    panel.onResize = [&] { ++resized; };
    panel.setBounds({26, 96, 69, 97});
    panel.setBounds({12, 96, 69, 97});  // moved, same size
    panel.setBounds({12, 96, 97, 69});
    EXPECT_EQ(resized, 2);
}

TEST(Registry, FindsByNameAndKindAndNamesTheControlInErrors) {
    EntryBox edit6("Edit6");
    CheckBox check1("CheckBox1");
    ControlRegistry registry;
    registry.addAll(edit6, check1);
    EXPECT_EQ(&registry.get<EntryBox>("Edit6"), &edit6);
    EXPECT_EQ(registry.find("Edit7"), nullptr);
    EXPECT_THROW(registry.get<EntryBox>("Edit7"), std::out_of_range);
    try {
        registry.get<EntryBox>("CheckBox1");
        FAIL();
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "control CheckBox1 is a check box");
    }
    EntryBox again("Edit6");
    EXPECT_THROW(registry.add(again), std::logic_error);
    EXPECT_EQ(registry.all().size(), 2u);
}

TEST(UserAction, AFailureIsShownAndTheProgramGoesOn) {
    testing::RecordedMessages messages;
    EntryBox box("Edit1", "0.4");
    double stored = 0.4;
    box.onChange = [&] { stored = parseDecimal(box.text()); };
    EXPECT_FALSE(runUserAction(messages, [&] { box.setText("abc"); }));
    EXPECT_EQ(stored, 0.4);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_NE(messages.shown[0].find("'abc'"), std::string::npos);
    EXPECT_TRUE(runUserAction(messages, [&] { box.setText("2"); }));
    EXPECT_EQ(stored, 2);
}

}  // namespace
}  // namespace velund
