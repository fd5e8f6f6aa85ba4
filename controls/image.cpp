#include "controls/image.h"

namespace velund {

Image::Image(std::string name, int width, int height, PixelFormat format)
    : Control(std::move(name), ControlKind::Image), bitmap_(width, height, format) {}

void Image::setBitmap(Bitmap bitmap) {
    // The same picture again tells the views nothing.
    if (bitmap == bitmap_) return;
    bitmap_ = std::move(bitmap);
    notify();
}

void Image::setStretch(bool on) {
    setProperty(stretch_, on);
}

void Image::setCursor(CursorShape cursor) {
    setProperty(cursor_, cursor);
}

}  // namespace velund
