#include "gui/bindings/image_binding.h"

#include "gui/qt_conversions.h"

namespace velund::gui {

ImageBinding::ImageBinding(Image& image, BitmapView& widget, ModelInput& input)
    : Binding(image, widget, input), image_(image) {
    widget.onPress = [this](const MouseEvent& e) { input_.run([&] { image_.mouseDown(e); }); };
    // A move is no deliberate input: a box being typed into stays as it is.
    widget.onMove = [this](const MouseEvent& e) { input_.runOnly([&] { image_.mouseMove(e); }); };
    widget.onRelease = [this](const MouseEvent& e) { input_.run([&] { image_.mouseUp(e); }); };
    refresh();
}

void ImageBinding::pull() {
    const Qt::CursorShape shape = toQtCursor(image_.cursor());
    if (widget_.cursor().shape() != shape) widget_.setCursor(shape);
    widget_.update();
}

}  // namespace velund::gui
