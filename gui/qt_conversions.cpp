/*
 * Converts the model's bitmaps, cursor shapes and mouse events to Qt's types, pixel by pixel and
 * field by field.
 */
#include "gui/qt_conversions.h"

namespace velund::gui {

namespace {

QRgb toQRgb(Color c) {
    return qRgb(redOf(c), greenOf(c), blueOf(c));
}

}  // namespace

QImage toQImage(const Bitmap& bitmap) {
    // In Format_RGB32 each pixel is one 32-bit 0xFFRRGGBB word, so a scan line can be written as
    // an array of QRgb. qRgb always sets alpha to 255.
    QImage image(bitmap.width(), bitmap.height(), QImage::Format_RGB32);
    for (int y = 0; y < bitmap.height(); ++y) {
        const Color* source = bitmap.row(y);
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < bitmap.width(); ++x)
            line[x] = toQRgb(source[x]);
    }
    return image;
}

QImage toInkOnlyQImage(const Bitmap& bitmap) {
    // The format is ARGB32 without premultiplying, so a paper pixel can be fully transparent. A
    // 0xFFFFFF or 0xFDFDFD pixel gets alpha 0, and every other colour stays opaque.
    QImage image(bitmap.width(), bitmap.height(), QImage::Format_ARGB32);
    for (int y = 0; y < bitmap.height(); ++y) {
        const Color* source = bitmap.row(y);
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < bitmap.width(); ++x)
            line[x] = isPaper(source[x]) ? qRgba(255, 255, 255, 0) : toQRgb(source[x]);
    }
    return image;
}

Qt::CursorShape toQtCursor(CursorShape shape) {
    switch (shape) {
        case CursorShape::Cross:
            return Qt::CrossCursor;
        case CursorShape::HandPoint:
            return Qt::PointingHandCursor;
        case CursorShape::Arrow:
            break;
    }
    // Arrow, and any value outside the three cases, ends here as the arrow cursor.
    return Qt::ArrowCursor;
}

MouseEvent toMouseEvent(const QMouseEvent& event) {
    MouseEvent e;
    // toPoint rounds the fractional widget position to the nearest pixel.
    const QPoint p = event.position().toPoint();
    e.x = p.x();
    e.y = p.y();
    // button() is the button that caused this event. For a move it is NoButton, which falls into
    // default and reads as Left.
    switch (event.button()) {
        case Qt::RightButton:
            e.button = MouseButton::Right;
            break;
        case Qt::MiddleButton:
            e.button = MouseButton::Middle;
            break;
        default:
            e.button = MouseButton::Left;
            break;
    }
    // buttons() is the set held at the time of the event, separate from the button that changed.
    const Qt::MouseButtons held = event.buttons();
    e.state.left = held.testFlag(Qt::LeftButton);
    e.state.right = held.testFlag(Qt::RightButton);
    e.state.middle = held.testFlag(Qt::MiddleButton);
    const Qt::KeyboardModifiers keys = event.modifiers();
    e.state.shift = keys.testFlag(Qt::ShiftModifier);
    e.state.ctrl = keys.testFlag(Qt::ControlModifier);
    e.state.alt = keys.testFlag(Qt::AltModifier);
    return e;
}

}  // namespace velund::gui
