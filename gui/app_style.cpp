#include "gui/app_style.h"

#include <QFont>
#include <QStyleFactory>

namespace velund::gui {

void applyDesignerStyle() {
    QApplication::setStyle(QStyleFactory::create("Fusion"));
    QFont font("Liberation Sans");
    font.setPixelSize(11);
    QApplication::setFont(font);
}

}  // namespace velund::gui
