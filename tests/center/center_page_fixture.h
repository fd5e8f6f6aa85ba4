// The three text pages ("Строки", "Параметры строк", "Центр") and the
// "Подрисунок" group over one page harness, brought to the state the
// start-up sequence leaves them in. Controls are reached through the
// registry; input goes through runUserAction, as the window's event loop
// handles it.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "center/center_page.h"
#include "center/sub_picture_group.h"
#include "controls/user_input.h"
#include "edgetext/row_parameters_page.h"
#include "edgetext/rows_page.h"
#include "platform/text/numbers.h"
#include "tests/support/page_harness.h"

namespace velund::test_support {

struct CenterPageFixture : ::testing::Test, testing::PageDriver {
    CenterPageFixture() {
        setDecimalSeparator('.');
        rows.fillCharsetList();
        center.fillCharsetList();
        center.showSpacing();
        center.showOutlineLine();
        center.showPicture();
        params.loadFirstRow();
        const std::vector<std::string> fonts = {"Liberation Serif", "DejaVu Sans",
                                                "Liberation Sans"};
        rows.getfonts(fonts);
        center.getfonts(fonts);
        rows.showMmPerPoint();
        center.showMmPerPoint();
        rows.setStartupFont(2);
        center.setStartupFont();
        rows.setStartupFont(1);
        params.takeLayoutSettings();
        h.showrCalls = 0;
    }
    ~CenterPageFixture() override { setDecimalSeparator(savedSeparator); }

    TCenterPicture& picture(int n) { return h.design.pictures[n]; }

    char savedSeparator = decimalSeparator();
    RowsPage rows{h.context};
    RowParametersPage params{h.context};
    CenterPage center{h.context};
    SubPictureGroup subPicture{h.context};
};

}  // namespace velund::test_support
