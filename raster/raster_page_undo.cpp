// Undo of raster changes: the snapshots that every finishing tool keeps, and
// the button that takes the last one back.
#include "raster/raster_page.h"

namespace velund {

void RasterPage::keepSnapshot() {
    snapshots_.push(raster());
    updateUndoButton();
}

void RasterPage::updateUndoButton() {
    SpeedButton32.setVisible(snapshots_.count() > 0);
}

void RasterPage::SpeedButton32Click() {
    const bool restored = snapshots_.undo(raster());
    updateUndoButton();
    if (restored) rasterChanged();
}

}  // namespace velund
