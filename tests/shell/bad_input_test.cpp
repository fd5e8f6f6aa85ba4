// Text that is not a number, typed into any box of the window: the
// conversion error is shown, the design keeps every value, nothing crashes.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "tests/shell/window_fixture.h"

namespace velund {
namespace {

using testing::WindowFixture;

// Boxes whose text is not a number.
const std::set<std::string> kTextBoxes = {"LabeledEdit8"};

// A box the user can type a number into.
bool typedNumberBox(Control* c) {
    if (kTextBoxes.count(c->name())) return false;
    if (auto* box = dynamic_cast<EntryBox*>(c)) return !box->readOnly();
    return dynamic_cast<SpinEdit*>(c) != nullptr;
}

TEST_F(WindowFixture, NonNumericTextInAnyBoxShowsTheErrorAndKeepsTheDesign) {
    window->FormCreate();
    int boxes = 0;
    for (Control* c : window->registry.all()) {
        auto* box = dynamic_cast<EntryBox*>(c);
        auto* spin = dynamic_cast<SpinEdit*>(c);
        if (!typedNumberBox(c)) continue;
        SCOPED_TRACE(c->name());
        ++boxes;
        const TSealDesign before = window->design;
        const std::string shown = box ? box->text() : spin->text();
        messages().shown.clear();
        EXPECT_FALSE(window->userAction([&] {
            if (box) box->setText("abc");
            if (spin) spin->setText("abc");
        }));
        ASSERT_EQ(messages().shown.size(), 1u);
        // The box by its title and the text refused; the box shows the value
        // in use again.
        EXPECT_NE(messages().shown[0].find(": «abc» — не"), std::string::npos)
            << messages().shown[0];
        EXPECT_EQ(messages().shown[0].rfind(box ? box->title() : spin->title(), 0), 0u)
            << messages().shown[0];
        EXPECT_EQ(box ? box->text() : spin->text(), shown);
        EXPECT_TRUE(window->design == before);
    }
    EXPECT_GT(boxes, 30);  // the sweep reached the pages' boxes
}

TEST_F(WindowFixture, AbsurdNumbersInAnyBoxNeverCrash) {
    window->FormCreate();
    for (const char* text : {"1E308", "-1E308", "0", "-0", "2147483648", "1E-300"}) {
        for (Control* c : window->registry.all()) {
            if (!typedNumberBox(c)) continue;
            SCOPED_TRACE(c->name() + " = " + text);
            window->userAction([&] {
                if (auto* box = dynamic_cast<EntryBox*>(c)) box->setText(text);
                if (auto* spin = dynamic_cast<SpinEdit*>(c)) spin->setText(text);
            });
        }
    }
    window->SpeedButton35.click();
    window->rasterPage.Edit13.setText("250");
    window->userAction([&] { window->rasterPage.SpeedButton3.click(); });
    SUCCEED();
}

}  // namespace
}  // namespace velund
