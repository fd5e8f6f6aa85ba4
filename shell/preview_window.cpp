/*
 * Keeps the preview window's form, its image and the toolbar button in step. The form starts
 * around a 140-pixel client with no frame and is resized by setFrame once the frame is known.
 * Creating or showing places it beside the main window. A resize gives the image a fresh bitmap,
 * and closing hides the form and releases the button.
 */
#include "shell/preview_window.h"

namespace velund {

PreviewWindow::PreviewWindow(SpeedButton& previewButton, std::function<void()> redraw)
    : form("Form2", kCaption, outerBounds(kClientSize, kClientSize, FrameExtent{})),
      previewButton_(&previewButton),
      redraw_(std::move(redraw)) {}

void PreviewWindow::setFrame(FrameExtent frame) {
    const Bounds outer = outerBounds(kClientSize, kClientSize, frame);
    form.resize(outer.width, outer.height);
}

void PreviewWindow::FormCreate(const Bounds& main) {
    paintbox1.setBitmap(Bitmap(kClientSize, kClientSize, PixelFormat::Rgb16));
    FormShow(main);
}

void PreviewWindow::FormShow(const Bounds& main) {
    // The left edge meets the main window's right edge and the centres line up: main top 100,
    // height 400 and own height 180 give 100 + 200 − 90 = 210.
    form.moveTo(main.left + main.width, main.top + main.height / 2 - bounds().height / 2);
}

void PreviewWindow::show(const Bounds& main) {
    FormShow(main);
    form.setVisible(true);
}

void PreviewWindow::FormResize(int clientWidth, int clientHeight) {
    // A client below one pixel keeps the current bitmap and skips the redraw.
    if (clientWidth < 1 || clientHeight < 1) return;
    paintbox1.setBitmap(Bitmap(clientWidth, clientHeight, PixelFormat::Rgb16));
    if (redraw_) redraw_();
}

void PreviewWindow::FormClose() {
    form.setVisible(false);
    // Only the button's down state changes, through the kept pointer, so the button must outlive
    // this window.
    previewButton_->setDown(false);
}

}  // namespace velund
