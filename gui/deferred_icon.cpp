/*
 * Wraps a factory in a QIconEngine that builds the real QIcon on first use and forwards every
 * paint, pixmap and size query to it. The factory sits behind a shared_ptr, so clones share one
 * factory. Each clone still caches its own made icon, so a clone runs the factory again on its own
 * first use.
 */
#include "gui/deferred_icon.h"

#include <QIconEngine>
#include <QPainter>
#include <memory>
#include <utility>

namespace velund::gui {

namespace {

class DeferredIconEngine final : public QIconEngine {
  public:
    explicit DeferredIconEngine(std::shared_ptr<std::function<QIcon()>> make)
        : make_(std::move(make)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        // Drawn centred within rect.
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icon().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override {
        // The scale is passed on, so a pixmap for a scaled screen is asked of the made icon at
        // that scale.
        return icon().pixmap(size, scale, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icon().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return icon().availableSizes(mode, state);
    }
    // Asked while a button's size is worked out: answered without making it.
    bool isNull() override { return false; }
    QString key() const override { return QStringLiteral("velund.deferred"); }
    // The clone shares make_ but starts unmade.
    QIconEngine* clone() const override { return new DeferredIconEngine(make_); }

  private:
    // The made picture as an ordinary icon, which also gives its disabled
    // look.
    const QIcon& icon() {
        // made_, rather than icon_.isNull(), marks the call, so a factory that returns a null icon
        // still runs only once per engine.
        if (!made_) {
            icon_ = (*make_)();
            made_ = true;
        }
        return icon_;
    }

    std::shared_ptr<std::function<QIcon()>> make_;
    bool made_ = false;
    QIcon icon_;
};

}  // namespace

QIcon deferredIcon(std::function<QIcon()> make) {
    // The QIcon takes ownership of the new engine.
    return QIcon(new DeferredIconEngine(std::make_shared<std::function<QIcon()>>(std::move(make))));
}

}  // namespace velund::gui
