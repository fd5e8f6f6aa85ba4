#include "gui/recorder_input.h"

#include <QApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>

namespace velund::gui {

namespace {

// The scan code (set 1) of a key: the three the recorder reacts to by name,
// others from the window system's key code where it has one (X keycodes are
// the scan code plus 8), else a code that means none of the three.
int scanCodeOf(const QKeyEvent& key) {
    switch (key.key()) {
        case Qt::Key_Escape:
            return kScanEsc;
        case Qt::Key_F1:
            return kScanF1;
        case Qt::Key_F2:
            return kScanF2;
        default:
            break;
    }
    const int native = static_cast<int>(key.nativeScanCode()) - 8;
    return native > 0 && native < 128 && native != kScanEsc && native != kScanF1 &&
                   native != kScanF2
               ? native
               : 0x7F;
}

}  // namespace

RecorderInput::RecorderInput() {
    qApp->installEventFilter(this);
}

RecorderInput::~RecorderInput() {
    if (qApp) qApp->removeEventFilter(this);
}

ScreenPoint RecorderInput::cursorPosition() {
    const QPoint p = QCursor::pos();
    return {p.x(), p.y()};
}

void RecorderInput::setCursorPosition(ScreenPoint p) {
    QCursor::setPos(p.x, p.y);
}

int RecorderInput::lastScanCode() {
    if (unreadPress_ != 0) {
        const int code = unreadPress_;
        unreadPress_ = 0;
        return code;
    }
    return scanCode_;
}

void RecorderInput::leftClick() {
    const QPoint global = QCursor::pos();
    QPointer<QWidget> target = QApplication::widgetAt(global);
    if (!target) return;
    const QPointF local = target->mapFromGlobal(QPointF(global));
    // The focus, as the window system gives it for a real click: to the
    // first widget from the one clicked outwards that takes focus by click.
    for (QWidget* w = target; w; w = w->isWindow() ? nullptr : w->parentWidget()) {
        if ((w->focusPolicy() & Qt::ClickFocus) == Qt::ClickFocus && w->isEnabled()) {
            w->window()->activateWindow();
            w->setFocus(Qt::MouseFocusReason);
            break;
        }
    }
    // Posted, so the click lands after the tick that made it, as the window
    // system would deliver it.
    QCoreApplication::postEvent(
        target, new QMouseEvent(QEvent::MouseButtonPress, local, QPointF(global), Qt::LeftButton,
                                Qt::LeftButton, Qt::NoModifier));
    QCoreApplication::postEvent(
        target, new QMouseEvent(QEvent::MouseButtonRelease, local, QPointF(global), Qt::LeftButton,
                                Qt::NoButton, Qt::NoModifier));
}

bool RecorderInput::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if ((type == QEvent::KeyPress || type == QEvent::KeyRelease) && watched->isWidgetType()) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (!key->isAutoRepeat()) {
            const int code = scanCodeOf(*key);
            scanCode_ = type == QEvent::KeyPress ? code : code + 128;
            if (type == QEvent::KeyPress) unreadPress_ = code;
        }
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace velund::gui
