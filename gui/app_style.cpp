#include "gui/app_style.h"

#include <QFont>
#include <QIconEngine>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleFactory>
#include <functional>
#include <utility>

namespace velund::gui {

namespace {

// An icon made by `make` when it is first drawn or measured.
class DeferredIconEngine final : public QIconEngine {
  public:
    explicit DeferredIconEngine(std::function<QIcon()> make) : make_(std::move(make)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icon().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override {
        return icon().pixmap(size, scale, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icon().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return icon().availableSizes(mode, state);
    }
    bool isNull() override { return icon().isNull(); }
    QString key() const override { return QStringLiteral("velund.deferred"); }
    QIconEngine* clone() const override { return new DeferredIconEngine(*this); }

  private:
    const QIcon& icon() {
        if (make_) icon_ = std::exchange(make_, nullptr)();
        return icon_;
    }

    std::function<QIcon()> make_;
    QIcon icon_;
};

class DesignerStyle final : public QProxyStyle {
  public:
    DesignerStyle() : QProxyStyle(QStyleFactory::create("Fusion")) {}

    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option,
                       const QWidget* widget) const override {
        // Every menu bar and tool bar asks for its overflow picture when it
        // is made: pictures read and decoded that are rarely shown.
        if (icon == SP_ToolBarHorizontalExtensionButton ||
            icon == SP_ToolBarVerticalExtensionButton) {
            return QIcon(new DeferredIconEngine([style = baseStyle(), icon] {
                return style->standardIcon(icon, nullptr, nullptr);
            }));
        }
        return QProxyStyle::standardIcon(icon, option, widget);
    }
};

}  // namespace

QFont designerFont() {
    QFont font("Liberation Sans");
    font.setPixelSize(11);
    return font;
}

void applyDesignerStyle() {
    QApplication::setStyle(new DesignerStyle);
    QApplication::setFont(designerFont());
}

}  // namespace velund::gui
