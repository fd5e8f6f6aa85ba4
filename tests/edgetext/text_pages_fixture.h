// The "Строки" and "Параметры строк" pages over a page harness, brought to
// the state the start-up sequence leaves them in. Controls are reached
// through the registry, as the window, the parameter file and the command
// line reach them; input goes through runUserAction, as the window's event
// loop handles it.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controls/check_box.h"
#include "controls/combo_box.h"
#include "controls/entry_box.h"
#include "controls/panel.h"
#include "controls/rich_edit.h"
#include "controls/speed_button.h"
#include "controls/up_down.h"
#include "controls/user_input.h"
#include "edgetext/row_parameters_page.h"
#include "edgetext/rows_page.h"
#include "platform/text/numbers.h"
#include "tests/support/page_harness.h"

namespace velund::test_support {

// Family names as fontconfig might report them, unsorted and repeated.
inline const std::vector<std::string> kFontFamilies = {
    "Liberation Serif", "DejaVu Sans", "arial narrow", "Liberation Sans", "DejaVu Sans"};

struct EdgePagesFixture : ::testing::Test {
    explicit EdgePagesFixture(char separator = '.') {
        setDecimalSeparator(separator);
        rows.fillCharsetList();
        params.loadFirstRow();
        rows.getfonts(kFontFamilies);
        rows.showMmPerPoint();
        rows.setStartupFont(2);
        rows.setStartupFont(1);
        params.takeLayoutSettings();
        h.showrCalls = 0;
    }
    ~EdgePagesFixture() override { setDecimalSeparator(savedSeparator); }

    template <class T>
    T& get(const std::string& name) {
        return h.registry.get<T>(name);
    }
    EntryBox& box(const std::string& name) { return get<EntryBox>(name); }
    RichEdit& editor(const std::string& name) { return get<RichEdit>(name); }

    // One piece of user input: false when it failed and its message was shown.
    bool user(const std::function<void()>& action) { return runUserAction(h.messages(), action); }
    bool type(const std::string& name, const std::string& text) {
        return user([&] { box(name).setText(text); });
    }
    bool click(const std::string& name) {
        return user([&] { get<SpeedButton>(name).click(); });
    }
    bool arrow(const std::string& name, UpDownButton button) {
        return user([&] { get<UpDown>(name).click(button); });
    }
    TLineParams& row(int r) { return h.design.rows[r]; }

    char savedSeparator = decimalSeparator();
    testing::PageHarness h;
    RowsPage rows{h.context};
    RowParametersPage params{h.context};
};

}  // namespace velund::test_support
