/*
 * Keeps the recent design files in the settings and shows them as numbered actions in a submenu.
 * The list in the settings is the only record: add and open read it, change it and call rebuild,
 * which makes every action again from the list. Opening a file, or reporting that it is gone, is
 * handed to ModelInput::run so that the model does the work.
 */
#include "gui/settings/recent_files.h"

#include <QFileInfo>

#include "gui/model_input.h"
#include "gui/qt_conversions.h"
#include "gui/settings/designer_settings.h"
#include "gui/translation.h"
#include "shell/main_window.h"

namespace velund::gui {

// For example, with eight files already listed, a new file goes first and the last old entry falls
// off. A file already in the list moves to the top instead of appearing twice.
QStringList withRecentFile(QStringList files, const QString& file) {
    files.removeAll(file);
    files.prepend(file);
    while (files.size() > kRecentFileCount)
        files.removeLast();
    return files;
}

QString missingRecentFileMessage(const QString& file) {
    return uiText("Файл %1 не найден; он убран из списка недавних файлов.").arg(file);
}

RecentFilesMenu::RecentFilesMenu(DesignerSettings& settings, ModelInput& input, QMenu& fileMenu,
                                 QAction* before)
    : settings_(settings), input_(input), menu_(new QMenu(uiText("Недавние файлы"), &fileMenu)) {
    menu_->setObjectName("recentFilesMenu");
    menu_->setToolTipsVisible(true);
    fileMenu.insertMenu(before, menu_);
    rebuild();
}

void RecentFilesMenu::add(const QString& file) {
    settings_.setRecentFiles(
        withRecentFile(settings_.recentFiles(), QFileInfo(file).absoluteFilePath()));
    rebuild();
}

void RecentFilesMenu::open(int index) {
    const QStringList files = settings_.recentFiles();
    // An index outside the list as it is now does nothing.
    if (index < 0 || index >= files.size()) return;
    const QString file = files[index];
    if (!QFileInfo(file).isFile()) {
        QStringList rest = files;
        // Every copy of the missing path is dropped, and the menu is rebuilt before the message is
        // shown.
        rest.removeAll(file);
        settings_.setRecentFiles(rest);
        rebuild();
        input_.run([this, file] {
            input_.model().services().messages.show(fromQt(missingRecentFileMessage(file)));
        });
        return;
    }
    input_.run([this, file] { input_.model().openDesignFile(fromQt(file)); });
}

void RecentFilesMenu::rebuild() {
    // The entry being chosen may be the one that asked for this: the old
    // entries go once its signal has returned.
    for (QAction* old : menu_->actions()) {
        menu_->removeAction(old);
        old->deleteLater();
    }
    const QStringList files = settings_.recentFiles();
    for (int i = 0; i < files.size(); ++i) {
        QAction* action =
            menu_->addAction(QString("&%1 %2").arg(i + 1).arg(QFileInfo(files[i]).fileName()));
        action->setObjectName(QString("recentFile%1").arg(i + 1));
        action->setToolTip(files[i]);
        // Each action keeps its index, not its path, so open reads the list again and looks up
        // entry i in the current settings.
        QObject::connect(action, &QAction::triggered, menu_, [this, i] { open(i); });
    }
    // An empty list leaves the submenu shown but disabled.
    menu_->setEnabled(!files.isEmpty());
}

}  // namespace velund::gui
