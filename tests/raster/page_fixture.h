// A raster page with its services over a private temporary folder.
#pragma once

#include <string>
#include <vector>

#include "platform/system/progress.h"
#include "platform/system/random.h"
#include "platform/system/temp_folder.h"
#include "raster/raster_page.h"
#include "raster/snapshots.h"
#include "test_seal.h"

namespace velund::testing {

// A page with everything it needs; `texts` records the status bar.
struct PageFixture {
    TempFolder folder;
    RecordingSink messages;
    std::vector<std::string> texts;
    ProgressReporter progress{[this](const std::string& t) { texts.push_back(t); }};
    RandomGenerator random{12345};
    UndoSnapshots snapshots{folder};
    RasterPage page{{messages, progress, random, snapshots}};
    Color ink = 0x000000;
    CorrectionSettings settings;

    void create(int n) {
        page.Edit13Change(std::to_string(n));
        ASSERT_EQ(page.SpeedButton3Click(true, drawSeal), CreateResult::Created);
    }
};

}  // namespace velund::testing
