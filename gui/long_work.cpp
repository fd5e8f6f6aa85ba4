/*
 * Keeps the window painting but inert while a piece of model input runs long: progress() pumps the
 * event loop, and an application-wide event filter drops user input in the meantime. active_ turns
 * on at the first progress() that finds the input busy and sets the wait cursor. ended() pumps
 * once more with active_ still set, so queued input is dropped too, then restores the cursor. The
 * destructor restores it if ended() never came.
 */
#include "gui/long_work.h"
#include "shell/main_window.h"

#include <QApplication>
#include <QKeyEvent>

namespace velund::gui {

namespace {

// These are the event types treated as user input; paints, timers and all others pass through.
bool isInput(QEvent::Type type) {
    switch (type) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::Shortcut:
        case QEvent::Wheel:
        case QEvent::ContextMenu:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::Close:
        case QEvent::DragEnter:
        case QEvent::Drop:
            return true;
        default:
            return false;
    }
}

}  // namespace

LongWork::LongWork(ModelInput& input) : input_(input) {
    qApp->installEventFilter(this);
}

LongWork::~LongWork() {
    if (active_) QApplication::restoreOverrideCursor();
}

void LongWork::progress() {
    // handling_ stops a progress report made from inside processEvents() from pumping the loop
    // again.
    if (!input_.busy() || handling_) return;
    if (!active_) {
        active_ = true;
        QApplication::setOverrideCursor(Qt::WaitCursor);
    }
    handling_ = true;
    QApplication::processEvents();
    handling_ = false;
}

void LongWork::ended() {
    if (!active_) return;
    handling_ = true;
    QApplication::processEvents();
    handling_ = false;
    active_ = false;
    QApplication::restoreOverrideCursor();
}

bool LongWork::eventFilter(QObject* watched, QEvent* event) {
    if (!active_ || !isInput(event->type())) return QObject::eventFilter(watched, event);
    // A message box the work shows takes its input as usual.
    if (QApplication::activeModalWidget()) return QObject::eventFilter(watched, event);
    // A close that Qt itself sends (the program ending) is not input.
    if (event->type() == QEvent::Close && !event->spontaneous())
        return QObject::eventFilter(watched, event);
    if (event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape)
        input_.model().cancelWork();
    // Returning true ends delivery, so the input is lost rather than deferred; Esc does nothing
    // beyond cancelWork().
    event->ignore();
    return true;
}

}  // namespace velund::gui
