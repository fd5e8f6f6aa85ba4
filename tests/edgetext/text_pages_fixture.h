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

struct EdgePagesFixture : ::testing::Test, testing::PageDriver {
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

    TLineParams& row(int r) { return h.design.rows[r]; }

    char savedSeparator = decimalSeparator();
    RowsPage rows{h.context};
    RowParametersPage params{h.context};
};

}  // namespace velund::test_support
