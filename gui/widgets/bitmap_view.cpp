/*
 * Paints the referenced Image's bitmap on each repaint, either at its own size from the top-left
 * corner or scaled over the whole widget. Mouse presses, moves and releases are converted with
 * toMouseEvent and passed to whichever optional callback is set. The Image is held by reference,
 * so it must outlive the view.
 */
#include "gui/widgets/bitmap_view.h"

#include <QMouseEvent>
#include <QPainter>

#include "gui/qt_conversions.h"

namespace velund::gui {

BitmapView::BitmapView(const Image& image, QWidget* parent) : QWidget(parent), image_(image) {
    // Tracking makes moves reach onMove even with no button held.
    setMouseTracking(true);
    // Opaque painting holds because paintEvent fills the whole rect before anything else.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void BitmapView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    const Bitmap& bitmap = image_.bitmap();
    if (bitmap.empty()) return;
    const QImage picture = toQImage(bitmap);
    if (image_.stretch()) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(rect(), picture);
    } else {
        painter.drawImage(0, 0, picture);
    }
}

void BitmapView::mousePressEvent(QMouseEvent* event) {
    if (onPress) onPress(toMouseEvent(*event));
}

void BitmapView::mouseMoveEvent(QMouseEvent* event) {
    if (onMove) onMove(toMouseEvent(*event));
}

void BitmapView::mouseReleaseEvent(QMouseEvent* event) {
    if (onRelease) onRelease(toMouseEvent(*event));
}

}  // namespace velund::gui
