// Raster creation and the view: "Создать", the size box, the zoom and
// centring buttons, the scroll bars.
#include <string>

#include "model/render_pipeline.h"
#include "platform/text/numbers.h"
#include "raster/messages.h"
#include "raster/raster_page.h"

namespace velund {

void RasterPage::SpeedButton3Click() {
    try {
        snapshots_.deleteAll();
    } catch (const SnapshotError&) {
        updateUndoButton();  // the count names the files that are left
        throw;
    }
    updateUndoButton();
    if (!outlineReady(ctx_.design)) {
        ctx_.services.messages.show(kSetOutlineFirst);
        return;
    }
    Image5.setVisible(true);
    SpeedButton17.setVisible(true);

    const int n = UpDown22.position();
    Edit13.setText(std::to_string(n));
    const int max = scrollMaxFor(n);
    for (ScrollBar* bar : {&ScrollBar1, &ScrollBar2}) {
        bar->setRange(0, max);
        bar->setPosition(scrollStart(max));
    }
    // The render paints every pixel (the outline is ready).
    ctx_.renderSeal(Image3.bitmapForRepaint(n, n), true);
    rasterChanged();
}

ViewWindow RasterPage::viewWindow() const {
    return {SpeedButton17.down(), ScrollBar1.position(), ScrollBar2.position()};
}

void RasterPage::showim() {
    if (viewOff_) return;
    drawView(Image5.bitmap(), raster(), viewWindow());
    Image5.invalidate();
}

void RasterPage::SpeedButton17Click() {
    const bool down = SpeedButton17.down();
    ScrollBar1.setVisible(down);
    ScrollBar2.setVisible(down);
    SpeedButton15.setVisible(down);
    showim();
}

void RasterPage::SpeedButton15Click() {
    ScrollBar1.setPosition(scrollCentre(ScrollBar1.max()));
    ScrollBar2.setPosition(scrollCentre(ScrollBar2.max()));
    showim();
}

void RasterPage::ScrollBar1Change() {
    showim();
}

void RasterPage::Edit13Change() {
    UpDown22.setPosition(parseInteger(Edit13.text()));
}

void RasterPage::UpDown22Click(UpDownButton) {
    Edit13.setText(std::to_string(UpDown22.position()));
}

}  // namespace velund
