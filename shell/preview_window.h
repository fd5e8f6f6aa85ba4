// PreviewWindow: the small window "Просмотр" that shows the seal as it is
// being designed.
//
// Its image `paintbox1` fills the client area (140 × 140) and holds a 16-bit
// bitmap of that size. The window sits right of the main window, centred on
// its height, whenever it is created or shown. Closing it with its own close
// button hides it and releases the preview button without running the
// button's handler; the preview switch (render.previewOn) keeps its value,
// and the delayed refresh then draws nothing because the window is hidden.
#pragma once

#include <functional>
#include <string>

#include "controls/form.h"
#include "controls/image.h"
#include "controls/speed_button.h"
#include "shell/window_bounds.h"

namespace velund {

class PreviewWindow {
  public:
    static constexpr int kClientSize = 140;
    static constexpr const char* kCaption = "Просмотр";

    // `previewButton` is the toolbar's SpeedButton35; `redraw` runs
    // preview(paintbox1, false).
    PreviewWindow(SpeedButton& previewButton, std::function<void()> redraw);

    Form form;
    Image paintbox1{"paintbox1", kClientSize, kClientSize, PixelFormat::Rgb16};

    bool visible() const { return form.visible(); }
    const Bounds& bounds() const { return form.bounds(); }
    void setFrame(FrameExtent frame);

    void FormCreate(const Bounds& mainWindow);
    void show(const Bounds& mainWindow);
    void hide() { form.setVisible(false); }
    void FormShow(const Bounds& mainWindow);
    // The client area took this size: the image and its bitmap follow, then
    // the preview is redrawn.
    void FormResize(int clientWidth, int clientHeight);
    // The window's own close button.
    void FormClose();

  private:
    SpeedButton* previewButton_;
    std::function<void()> redraw_;
};

}  // namespace velund
