#include "model/stepping.h"

#include <gtest/gtest.h>

#include "platform/text/numbers.h"

namespace velund {
namespace {

struct PointSeparator : ::testing::Test {
    char saved = decimalSeparator();
    PointSeparator() { setDecimalSeparator('.'); }
    ~PointSeparator() override { setDecimalSeparator(saved); }
};

using Stepper = void (*)(EntryBox&, int, double&);

struct StepCase {
    const char* name;
    Stepper stepper;
    const char* text;
    int step;
    const char* shown;
    double last;
};

TEST_F(PointSeparator, SteppingRoutines) {
    const StepCase cases[] = {
        {"incr2 0.05 down", incr2, "0.05", -1, "0", 0},
        {"incr2 -0.05 up", incr2, "-0.05", 1, "0.15", 0.15},
        {"incr2 0.3 up", incr2, "0.3", 1, "0.4", 0.4},
        {"incr3 0.05 down", incr3, "0.05", -1, "0", 0},
        {"incr 0.1 down", incr, "0.1", -1, "0", 0.1 - 0.1},
        {"incr -0.05 down", incr, "-0.05", -1, "-0.15", -0.15},
        {"incr 0.000005 up", incr, "-0.099996", 1, "0", -0.099996 + 0.1},
    };
    for (const StepCase& c : cases) {
        SCOPED_TRACE(c.name);
        EntryBox box("Edit1", c.text);
        double last = -99;
        c.stepper(box, c.step, last);
        EXPECT_EQ(box.text(), c.shown);
        EXPECT_DOUBLE_EQ(last, c.last);
    }
}

TEST_F(PointSeparator, NearZeroIncrShowsZeroIncr4ShowsTheRemainder) {
    double last = 0;
    EntryBox coordinate("Edit6", "0.100001");
    incr(coordinate, -1, last);
    EXPECT_EQ(coordinate.text(), "0");
    EntryBox offset("LabeledEdit15", "0.100001");
    incr4(offset, -1, last);
    EXPECT_EQ(offset.text(), "1.000000000001E-6");
}

TEST_F(PointSeparator, StepsRunTheBoxHandlerAndStopOnText) {
    EntryBox box("Edit1", "0.4");
    int runs = 0;
    box.onChange = [&] { ++runs; };
    double last = 0;
    incr2(box, 1, last);
    EXPECT_EQ(runs, 1);
    box.setText("abc");
    EXPECT_THROW(incr2(box, 1, last), ConversionError);
    EXPECT_DOUBLE_EQ(last, 0.5);
}

}  // namespace
}  // namespace velund
