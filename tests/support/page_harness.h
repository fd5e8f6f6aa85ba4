// PageHarness: what the main window gives a page, for testing one page on
// its own: the start-up design, a render state, scripted services, a
// registry, the status bar and its progress reporter, a seeded random
// generator, a counter of preview requests and a render function that the
// test may replace (by default it fills the target with the background). As
// the render pipeline does, a full-resolution render marks the render state's
// `rasterRendered`, whichever function draws.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "controls/entry_box.h"
#include "controls/image.h"
#include "controls/ranged_int.h"
#include "controls/registry.h"
#include "controls/rich_edit.h"
#include "controls/speed_button.h"
#include "controls/up_down.h"
#include "controls/user_input.h"
#include "model/page_context.h"
#include "model/render_state.h"
#include "model/seal_design.h"
#include "platform/pixels/canvas.h"
#include "platform/system/progress.h"
#include "platform/system/random.h"
#include "tests/support/scripted_services.h"

namespace velund::testing {

struct PageHarness {
    TSealDesign design = startupDesign();
    TRenderState render;
    TSealTexts texts = startupTexts();
    ScriptedServices scripted;
    ControlRegistry registry;
    StatusBar status{"StatusBar1"};
    ProgressReporter progress{[this](const std::string& text) { status.setText(text); }};
    RandomGenerator random;
    int showrCalls = 0;
    std::function<void(Bitmap&, bool)> render_ = [](Bitmap& target, bool) {
        Canvas canvas(target);
        canvas.setBrushColor(0xFDFDFD);
        canvas.fillRect(0, 0, target.width(), target.height());
    };
    // The window's side of the pages: counts the redraw requests and draws
    // through render_.
    struct Host : PageHost {
        explicit Host(PageHarness& h) : harness(h) {}
        void showr() override { ++harness.showrCalls; }
        void renderSeal(Bitmap& target, bool full) override {
            if (full) harness.render.rasterRendered = true;
            harness.render_(target, full);
        }
        PageHarness& harness;
    } host{*this};
    PageContext context{design,   render, texts, scripted.services, registry, status,
                        progress, random, host};

    PageHarness() {
        random.seed(1);
        registry.add(status);
    }
    RecordedMessages& messages() { return scripted.messages; }
};

// A page test's base: the harness and the user's input through the
// registry. Each input runs as the window's event loop runs it: false when
// it failed and its message was shown.
struct PageDriver {
    PageHarness h;

    template <class T>
    T& get(std::string_view name) {
        return h.registry.get<T>(name);
    }
    EntryBox& box(std::string_view name) { return get<EntryBox>(name); }
    RichEdit& editor(std::string_view name) { return get<RichEdit>(name); }

    bool act(const std::function<void()>& action) { return runUserAction(h.messages(), action); }
    bool user(const std::function<void()>& action) { return act(action); }
    bool type(std::string_view name, std::string text) {
        return act([&] { box(name).setText(std::move(text)); });
    }
    bool click(std::string_view button) {
        return act([&] { get<SpeedButton>(button).click(); });
    }
    bool arrow(std::string_view upDown, UpDownButton button) {
        return act([&] { get<UpDown>(upDown).click(button); });
    }
    bool slide(std::string_view bar, int position) {
        return act([&] { get<TrackBar>(bar).setPosition(position); });
    }
    bool scroll(std::string_view bar, int position) {
        return act([&] { get<ScrollBar>(bar).setPosition(position); });
    }
};

}  // namespace velund::testing
