// A raster page over the page harness and a private temporary folder, driven
// through the registry as the user drives it: every piece of input goes
// through runUserAction, so a handler's error ends up in the recorded
// message boxes. The render draws the small test seal.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "controls/user_input.h"
#include "platform/system/temp_folder.h"
#include "raster/raster_page.h"
#include "raster/snapshots.h"
#include "test_seal.h"
#include "tests/support/page_harness.h"

namespace velund::testing {

struct PageFixture : PageDriver {
    TempFolder folder;
    std::vector<std::string> texts;  // every status text shown, in order
    RasterPage page;

    explicit PageFixture(SnapshotCodec codec = SnapshotCodec::bmp24())
        : page(h.context, folder, std::move(codec)) {
        h.render_ = [](Bitmap& b, bool) { drawSeal(b); };
        h.status.addObserver([this] { texts.push_back(h.status.text()); });
        page.startUp();
    }

    void chooseClickMode(int index) { get<ComboBox>("ComboBox2").select(index); }
    bool mouseDown(int x, int y, MouseState state) {
        return act([&] { get<Image>("Image5").mouseDown({x, y, MouseButton::Left, state}); });
    }
    bool mouseMove(int x, int y, MouseState state) {
        return act([&] { get<Image>("Image5").mouseMove({x, y, MouseButton::Left, state}); });
    }
    bool mouseUp(int x, int y, MouseState state = {}) {
        return act([&] { get<Image>("Image5").mouseUp({x, y, MouseButton::Left, state}); });
    }

    // "Создать" at n pixels.
    void create(int n) {
        ASSERT_TRUE(type("Edit13", std::to_string(n)));
        ASSERT_TRUE(click("SpeedButton3"));
        ASSERT_EQ(raster().width(), n);
    }

    const Bitmap& raster() { return get<Image>("Image3").bitmap(); }
    const Bitmap& view() { return get<Image>("Image5").bitmap(); }
    const std::vector<std::string>& messages() { return h.messages().shown; }
    Color ink() const { return h.design.inkColor; }
};

}  // namespace velund::testing
