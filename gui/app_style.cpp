#include "gui/app_style.h"

#include <QFont>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleFactory>

#include "gui/deferred_icon.h"

namespace velund::gui {

namespace {

class DesignerStyle final : public QProxyStyle {
  public:
    DesignerStyle() : QProxyStyle(QStyleFactory::create("Fusion")) {}

    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option,
                       const QWidget* widget) const override {
        // Every menu bar and tool bar asks for its overflow picture when it
        // is made: pictures read and decoded that are rarely shown.
        if (icon == SP_ToolBarHorizontalExtensionButton ||
            icon == SP_ToolBarVerticalExtensionButton) {
            return deferredIcon([style = QPointer<QStyle>(baseStyle()), icon] {
                return style ? style->standardIcon(icon, nullptr, nullptr) : QIcon();
            });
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
