// "Язык / Language" in the help menu: Russian or English for the designer,
// kept in the settings and used from the next start on (the window's texts
// are set once, when it is built). Each language is named in itself.
#pragma once

#include <QObject>

class QMenu;
class QAction;

namespace velund::gui {

class DesignerSettings;

class LanguageMenu : public QObject {
  public:
    LanguageMenu(DesignerSettings& settings, QMenu& helpMenu);

    QMenu* menu() const { return menu_; }

  private:
    void choose(const QString& code);

    DesignerSettings& settings_;
    QMenu* menu_;
    QAction* russian_;
    QAction* english_;
};

}  // namespace velund::gui
