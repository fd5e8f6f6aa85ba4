/*
 * Builds the Qt window for the model's preview window: a fixed square of the model's client size
 * filled by one bitmap view of paintbox1. An image binding and a form binding connect the view and
 * the window to the model, both through the shared ModelInput. Closing the window runs the model's
 * FormClose as user input.
 */
#include "gui/preview_frame.h"

#include <QCloseEvent>

#include "gui/bindings/form_binding.h"
#include "gui/bindings/image_binding.h"
#include "shell/main_window.h"

namespace velund::gui {

PreviewFrame::PreviewFrame(ModelInput& input, QWidget* owner)
    : QWidget(owner, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                         Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint |
                         Qt::WindowDoesNotAcceptFocus),
      input_(input) {
    // Shown beside the main window without taking the keyboard from it.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    PreviewWindow& preview = input_.model().previewWindow;
    setFixedSize(PreviewWindow::kClientSize, PreviewWindow::kClientSize);
    auto* view = new BitmapView(preview.paintbox1, this);
    view->setGeometry(0, 0, PreviewWindow::kClientSize, PreviewWindow::kClientSize);
    new ImageBinding(preview.paintbox1, *view, input_);
    new FormBinding(preview.form, *this, input_);
}

void PreviewFrame::closeEvent(QCloseEvent* event) {
    // Runs through run(), so a box still being typed into is committed first. The close is
    // accepted even when FormClose fails and its message is shown.
    input_.run([this] { input_.model().previewWindow.FormClose(); });
    event->accept();
}

}  // namespace velund::gui
