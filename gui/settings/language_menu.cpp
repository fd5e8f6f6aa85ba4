/*
 * Builds the language submenu in the help menu as two mutually exclusive, checkable actions and
 * stores the choice in the settings. The check mark starts at the language in use. Choosing a
 * language only saves it and shows a note, because the window's texts are not built again.
 */
#include "gui/settings/language_menu.h"

#include <QActionGroup>
#include <QMenu>
#include <QMessageBox>

#include "gui/settings/designer_settings.h"
#include "gui/translation.h"

namespace velund::gui {

// The object is parented to the help menu, so it is destroyed together with that menu.
LanguageMenu::LanguageMenu(DesignerSettings& settings, QMenu& helpMenu)
    : QObject(&helpMenu),
      settings_(settings),
      menu_(new QMenu(QString::fromUtf8("Язык / Language"), &helpMenu)) {
    menu_->setObjectName("languageMenu");
    auto* group = new QActionGroup(menu_);
    russian_ = menu_->addAction(QString::fromUtf8("Русский"));
    russian_->setObjectName("languageRussian");
    english_ = menu_->addAction(QStringLiteral("English"));
    english_->setObjectName("languageEnglish");
    for (QAction* a : {russian_, english_}) {
        a->setCheckable(true);
        group->addAction(a);
    }
    (currentLanguage() == Language::Russian ? russian_ : english_)->setChecked(true);
    connect(russian_, &QAction::triggered, this, [this] { choose("ru"); });
    connect(english_, &QAction::triggered, this, [this] { choose("en"); });
    helpMenu.addMenu(menu_);
}

void LanguageMenu::choose(const QString& code) {
    // Choosing the stored language does nothing, not even the note. Choosing the language already
    // in use still stores it and shows the note when the stored value differs, for example when it
    // is empty.
    if (settings_.language() == code) return;
    settings_.setLanguage(code);
    // Told in the language chosen, which is the one the user reads.
    const QString text =
        code == "ru" ? QString::fromUtf8("Язык программы сменится при следующем запуске.")
                     : QStringLiteral("The language changes when the program is started next.");
    QMessageBox box(QMessageBox::Information, QStringLiteral("Velund"), text, QMessageBox::Ok,
                    menu_->parentWidget() ? menu_->parentWidget()->window() : nullptr);
    box.setObjectName("languageNote");
    box.exec();
}

}  // namespace velund::gui
