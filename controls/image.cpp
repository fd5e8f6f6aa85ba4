/*
 * An image starts with only the size and format of its blank picture in blank_ and builds the
 * white bitmap the first time bitmap() is read. setBitmap() and bitmapForRepaint() drop that
 * pending size without ever building it, and isBlank() answers from it without scanning pixels.
 * The setters go through setProperty like the other controls.
 */
#include "controls/image.h"

#include <algorithm>

namespace velund {

namespace {

// Whether `b` holds every pixel white, `width` × `height` in `format`: what
// a blank picture of that size holds.
bool whiteOfSize(const Bitmap& b, int width, int height, PixelFormat format) {
    // Pixels are compared with white as this bitmap stores it in its own format.
    return b.width() == width && b.height() == height && b.format() == format &&
           std::all_of(b.pixels().begin(), b.pixels().end(),
                       [&](Color c) { return c == b.store(kWhite); });
}

}  // namespace

Image::Image(std::string name, int width, int height, PixelFormat format)
    : Control(std::move(name), ControlKind::Image),
      blank_(BlankSize{std::max(width, 0), std::max(height, 0), format}) {}

void Image::makeBlankNow() const {
    bitmap_ = Bitmap(blank_->width, blank_->height, blank_->format);
    blank_.reset();
}

bool Image::isBlank(int width, int height, PixelFormat format) const {
    // A picture not built yet is white by definition, so only the size and format need to match.
    if (blank_)
        return blank_->width == width && blank_->height == height && blank_->format == format;
    return whiteOfSize(bitmap_, width, height, format);
}

void Image::setBitmap(Bitmap bitmap) {
    // The same picture again tells the views nothing.
    const bool same = blank_
                          ? bitmap.palette().empty() &&
                                whiteOfSize(bitmap, blank_->width, blank_->height, blank_->format)
                          : bitmap == bitmap_;
    blank_.reset();
    bitmap_ = std::move(bitmap);
    if (!same) notify();
}

Bitmap& Image::bitmapForRepaint(int width, int height) {
    if (blank_) {
        // An empty bitmap of the pending format stands in for the blank, because the caller paints
        // the whole picture and a white fill would be wasted.
        bitmap_ = Bitmap(0, 0, blank_->format);
        blank_.reset();
    }
    bitmap_.resizeForRepaint(width, height);
    return bitmap_;
}

void Image::setStretch(bool on) {
    setProperty(stretch_, on);
}

void Image::setCursor(CursorShape cursor) {
    setProperty(cursor_, cursor);
}

}  // namespace velund
