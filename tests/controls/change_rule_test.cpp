// The change-only rule of every control kind that has a value: writing the
// value held runs nothing; a new value runs the handler exactly once and
// tells the observers.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "controls/check_box.h"
#include "controls/entry_box.h"
#include "controls/ranged_int.h"
#include "controls/spin_edit.h"
#include "controls/up_down.h"

namespace velund {
namespace {

// One kind of control under test: a control, a way to write a value, and a
// way to hook its handler.
struct Case {
    const char* kind;
    std::function<std::unique_ptr<Control>()> make;
    std::function<void(Control&, int)> write;  // writes value number 0, 1, 2...
    std::function<void(Control&, std::function<void()>)> hook;
};

template <class T>
std::function<void(Control&, std::function<void()>)> hookOnChange() {
    return [](Control& c, std::function<void()> h) { static_cast<T&>(c).onChange = std::move(h); };
}

const Case kCases[] = {
    {"entry box", [] { return std::make_unique<EntryBox>("Edit1", "a"); },
     [](Control& c, int v) {
         static_cast<EntryBox&>(c).setText(std::string(1, static_cast<char>('a' + v)));
     },
     hookOnChange<EntryBox>()},
    {"check box", [] { return std::make_unique<CheckBox>("CheckBox1", "", false); },
     [](Control& c, int v) { static_cast<CheckBox&>(c).setChecked(v % 2 == 1); },
     hookOnChange<CheckBox>()},
    {"spin edit", [] { return std::make_unique<SpinEdit>("SpinEdit1", 0, 200, 0); },
     [](Control& c, int v) { static_cast<SpinEdit&>(c).setValue(v); }, hookOnChange<SpinEdit>()},
    {"track bar", [] { return std::make_unique<TrackBar>("TrackBar1", 0, 255, 0); },
     [](Control& c, int v) { static_cast<TrackBar&>(c).setPosition(v); }, hookOnChange<TrackBar>()},
    {"scroll bar", [] { return std::make_unique<ScrollBar>("ScrollBar1", 0, 800, 0, 5, 20); },
     [](Control& c, int v) { static_cast<ScrollBar&>(c).setPosition(v); },
     hookOnChange<ScrollBar>()},
    {"up-down", [] { return std::make_unique<UpDown>("UpDown5", 0, 1000, 0); },
     [](Control& c, int v) { static_cast<UpDown&>(c).setPosition(v); }, hookOnChange<UpDown>()},
};

TEST(ChangeRule, SameValueRunsNothingNewValueRunsHandlerOnce) {
    for (const Case& k : kCases) {
        SCOPED_TRACE(k.kind);
        auto control = k.make();
        int handled = 0;
        int observed = 0;
        k.hook(*control, [&] { ++handled; });
        control->addObserver([&] { ++observed; });

        k.write(*control, 0);  // the value it starts with
        EXPECT_EQ(handled, 0);
        EXPECT_EQ(observed, 0);

        k.write(*control, 1);
        EXPECT_EQ(handled, 1);
        EXPECT_EQ(observed, 1);

        k.write(*control, 1);
        EXPECT_EQ(handled, 1);
        EXPECT_EQ(observed, 1);

        k.write(*control, 0);
        EXPECT_EQ(handled, 2);
    }
}

TEST(ChangeRule, AHandlerThatWritesBackRunsOnceMoreOnlyIfItChangesTheValue) {
    EntryBox box("LabeledEdit18", "21");
    int runs = 0;
    box.onChange = [&] {
        ++runs;
        box.setText("1");  // a box that shows the value it stored
    };
    box.setText("0,5");
    EXPECT_EQ(box.text(), "1");
    EXPECT_EQ(runs, 2);  // "0,5", then "1", whose write-back finds nothing to change
}

TEST(ChangeRule, AFailingHandlerLeavesTheValueWrittenAndReachesTheCaller) {
    EntryBox box("Edit6", "19");
    box.onChange = [] { throw std::runtime_error("'abc' is not a valid floating point value"); };
    EXPECT_THROW(box.setText("abc"), std::runtime_error);
    EXPECT_EQ(box.text(), "abc");
}

TEST(ChangeRule, RangedWritesLandOnTheNearestBoundAndCountOnlyRealChanges) {
    TrackBar bar("TrackBar2", 0, 255, 255);
    int runs = 0;
    bar.onChange = [&] { ++runs; };
    bar.setPosition(300);  // clamps to 255, the value held
    EXPECT_EQ(runs, 0);
    bar.setPosition(-5);
    EXPECT_EQ(bar.position(), 0);
    EXPECT_EQ(runs, 1);
}

}  // namespace
}  // namespace velund
