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

#include "controls/image.h"
#include "controls/registry.h"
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
    PageContext context{design,
                        render,
                        texts,
                        scripted.services,
                        registry,
                        status,
                        progress,
                        random,
                        [this] { ++showrCalls; },
                        [this](Bitmap& target, bool full) {
                            if (full) render.rasterRendered = true;
                            render_(target, full);
                        }};

    PageHarness() {
        random.seed(1);
        registry.add(status);
    }
    RecordedMessages& messages() { return scripted.messages; }
};

}  // namespace velund::testing
