// The "Форма" page over a page harness, brought to the state the start-up
// sequence leaves it in, with a comma as the decimal separator. Controls are
// reached through the registry, as the window, the parameter file and the
// command line reach them.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "controls/user_input.h"
#include "outline/form_page.h"
#include "outline/geometry.h"
#include "platform/text/numbers.h"
#include "tests/support/page_harness.h"

namespace velund::test_support {

// Numbers in boxes with a comma, as under Russian settings, for the
// object's lifetime.
struct CommaSeparator {
    CommaSeparator() { setDecimalSeparator(','); }
    ~CommaSeparator() { setDecimalSeparator(saved); }
    CommaSeparator(const CommaSeparator&) = delete;
    CommaSeparator& operator=(const CommaSeparator&) = delete;
    char saved = decimalSeparator();
};

// One page after start-up; tables of cases make one per case.
struct FormPageDriver : testing::PageDriver {
    FormPageDriver() { startUp(); }

    // What the window's start-up sequence does with this page's controls.
    void startUp() {
        TSealDesign& d = h.design;
        get<UpDown>("UpDown5").setPosition(40);
        page.showFrameColor();
        d.sizeMm = get<SpinEdit>("SpinEdit1").value();
        for (const char* name : {"Edit6", "Edit7"})
            box(name).setText(formatDecimal(d.radiusMm));
        box("Edit4").setText(formatDecimal(1.5));
        box("Edit5").setText("40");
        box("Edit1").setText(formatDecimal(0.4));
        box("Edit2").setText(formatDecimal(0.2));
        box("Edit3").setText(formatDecimal(0.4));
        d.outlineSet = true;
        d.cornerCount = get<SpinEdit>("spinedit2").value();
        d.outlineKind = TOutlineKind::Circle;
        d.editorRadiusPx = mmtop(d, 150, d.radiusMm);
        page.clearform();
        page.showform();
        h.status.setText("");
        h.showrCalls = 0;
    }

    Image& sform() { return get<Image>("sform"); }

    void press(const std::string& button) { get<SpeedButton>(button).click(); }
    // A click on the schematic: the mouse moves there, then the button is
    // released.
    void click(int x, int y, MouseButton button = MouseButton::Left) {
        move(x, y);
        release(x, y, button);
    }
    void move(int x, int y) { sform().mouseMove(mouse(x, y, MouseButton::Left)); }
    void release(int x, int y, MouseButton button) { sform().mouseUp(mouse(x, y, button)); }
    static MouseEvent mouse(int x, int y, MouseButton button) {
        MouseEvent e;
        e.x = x;
        e.y = y;
        e.button = button;
        return e;
    }
    // A value as a box shows it and its handler reads it back.
    static double shown(double value) { return parseDecimal(formatDecimal(value)); }

    FormPage page{h.context};
};

struct FormPageFixture : ::testing::Test, CommaSeparator, FormPageDriver {};

}  // namespace velund::test_support
