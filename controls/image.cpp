#include "controls/image.h"

namespace velund {

Image::Image(std::string name, int width, int height, PixelFormat format)
    : Control(std::move(name), ControlKind::Image), bitmap_(width, height, format) {}

void Image::setBitmap(Bitmap bitmap) {
    bitmap_ = std::move(bitmap);
    notify();
}

void Image::setStretch(bool on) {
    if (stretch_ == on) return;
    stretch_ = on;
    notify();
}

void Image::setCursor(CursorShape cursor) {
    if (cursor_ == cursor) return;
    cursor_ = cursor;
    notify();
}

}  // namespace velund
