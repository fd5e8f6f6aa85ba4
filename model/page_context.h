// PageContext: what the main window hands to each of its pages.
//
// A page (one tab of the main window, in its subsystem's folder) owns its
// controls, registers them by name and wires their handlers, which read and
// write the design through this context:
//  - `design`, `render`: the one design and the one render state;
//  - `texts`: the documents of the three rich-text editors;
//  - `services`: message boxes, dialogs, the opener, the clipboard;
//  - `registry`: every control of the window, for the few handlers that
//    reach a control of another page;
//  - `status`: the status bar StatusBar1; `progress` writes the status texts
//    of long work into it;
//  - `random`: the program's one pseudo-random generator;
//  - `host`: the window that holds the page (PageHost below), reached
//    through `showr()` and `renderSeal()`.
#pragma once

#include "controls/image.h"
#include "controls/registry.h"
#include "model/render_state.h"
#include "model/seal_design.h"
#include "model/seal_texts.h"
#include "platform/pixels/bitmap.h"
#include "platform/services/services.h"
#include "platform/system/progress.h"
#include "platform/system/random.h"

namespace velund {

// What a page asks of the window that holds it.
class PageHost {
  public:
    // Requests the delayed preview redraw.
    virtual void showr() = 0;
    // Draws the design into `target` at its size (the render pipeline with
    // every layer), at full resolution or as a preview; at full resolution
    // with the outline ready it paints every pixel, first filling the bitmap
    // with the background.
    virtual void renderSeal(Bitmap& target, bool fullResolution) = 0;

  protected:
    ~PageHost() = default;
};

struct PageContext {
    TSealDesign& design;
    TRenderState& render;
    TSealTexts& texts;
    Services& services;
    ControlRegistry& registry;
    StatusBar& status;
    ProgressReporter& progress;
    RandomGenerator& random;
    PageHost& host;

    void showr() { host.showr(); }
    void renderSeal(Bitmap& target, bool fullResolution) {
        host.renderSeal(target, fullResolution);
    }
};

}  // namespace velund
