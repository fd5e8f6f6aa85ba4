// Conversions between the model's values and Qt's: UTF-8 text, 0x00BBGGRR
// colours, bitmaps, pointer shapes and mouse events.
#pragma once

#include <QColor>
#include <QImage>
#include <QMouseEvent>
#include <QString>
#include <Qt>
#include <string>

#include "controls/mouse.h"
#include "platform/pixels/bitmap.h"
#include "platform/pixels/color.h"

namespace velund::gui {

inline QString toQt(const std::string& utf8) {
    return QString::fromStdString(utf8);
}
inline std::string fromQt(const QString& text) {
    return text.toStdString();
}

inline QColor toQColor(Color c) {
    return QColor(redOf(c), greenOf(c), blueOf(c));
}
inline Color fromQColor(const QColor& c) {
    return rgb(c.red(), c.green(), c.blue());
}

// The bitmap as a 32-bit opaque picture, pixel for pixel.
QImage toQImage(const Bitmap& bitmap);

// The paper of a rendered seal: the background outside the outline
// (0xFDFDFD) and the white inside it.
constexpr bool isPaper(Color c) {
    return c == 0xFFFFFF || c == 0xFDFDFD;
}
// The bitmap with its paper transparent: ink only.
QImage toInkOnlyQImage(const Bitmap& bitmap);

Qt::CursorShape toQtCursor(CursorShape shape);

// A mouse event at widget position (x, y), for the model's controls.
MouseEvent toMouseEvent(const QMouseEvent& event);

}  // namespace velund::gui
