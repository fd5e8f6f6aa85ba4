// The transforms of the whole raster (rotation, negative, mirror) and the ink
// colour (the three sliders and the colour dialog).
#include <optional>
#include <string>

#include "platform/text/numbers.h"
#include "raster/ink_color.h"
#include "raster/negative_mirror.h"
#include "raster/progress_scope.h"
#include "raster/raster_page.h"
#include "raster/rotation.h"

namespace velund {

void RasterPage::Edit14Change() {
    UpDown39.setPosition(parseInteger(Edit14.text()));
}

void RasterPage::SpeedButton30Click() {
    const int angle = UpDown39.position();
    if (angle == 0) return;
    Edit14.setText(std::to_string(angle));
    if (checkm()) return;
    keepSnapshot();
    {
        ProgressScope progress(ctx_.progress);
        if (CheckBox17.checked()) {
            rotateGhosted(raster(), angle, ctx_.random, progress.get());
        } else {
            rotatePlain(raster(), angle, progress.get());
        }
    }
    rasterChanged();
}

void RasterPage::SpeedButton34Click() {
    if (checkm()) return;
    keepSnapshot();
    {
        ProgressScope progress(ctx_.progress);
        negative(raster(), progress.get());
    }
    rasterChanged();
}

void RasterPage::SpeedButton40Click() {
    if (checkm()) return;
    keepSnapshot();
    {
        ProgressScope progress(ctx_.progress);
        mirror(raster(), progress.get());
    }
    rasterChanged();
}

void RasterPage::TrackBar2Change() {
    const int r = TrackBar2.position(), g = TrackBar3.position(), b = TrackBar4.position();
    const Color ink = inkColorOf(r, g, b);
    ctx_.design.inkColor = ink;
    Shape3.setBrushColor(ink);
    Shape1.setPenColor(ink);
    Shape2.setPenColor(ink);
    ctx_.status.setText(inkStatusText(r, g, b));
    ctx_.showr();
}

void RasterPage::SpeedButton33Click() {
    const std::optional<Color> chosen = ctx_.services.colors.choose(ctx_.design.inkColor);
    if (!chosen) return;
    bool moved = false;
    moved |= TrackBar2.setPosition(redOf(*chosen));
    moved |= TrackBar3.setPosition(greenOf(*chosen));
    moved |= TrackBar4.setPosition(blueOf(*chosen));
    // The smear may have changed the ink colour behind the sliders' back:
    // choosing the colour they already show still makes it the ink colour.
    if (!moved) TrackBar2Change();
}

}  // namespace velund
