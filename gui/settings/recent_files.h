// The "Недавние файлы" submenu of "Файл": up to eight design files, the
// latest first, kept in the designer's settings between runs.
//
// A design saved or opened moves to the top of the list. Choosing an entry
// opens it as "Открыть параметры" opens a chosen file, with the same error
// messages; an entry whose file is gone is taken off the list with a
// message saying so.
#pragma once

#include <QMenu>
#include <QString>
#include <QStringList>

namespace velund::gui {

class DesignerSettings;
class ModelInput;

inline constexpr int kRecentFileCount = 8;

// `files` with `file` first, no entry twice, at most kRecentFileCount.
QStringList withRecentFile(QStringList files, const QString& file);

// The message for a recent file that no longer exists.
QString missingRecentFileMessage(const QString& file);

class RecentFilesMenu {
  public:
    // Adds the submenu to `fileMenu` before its entry `before` (at the end
    // when there is none).
    RecentFilesMenu(DesignerSettings& settings, ModelInput& input, QMenu& fileMenu,
                    QAction* before);

    QMenu* menu() const { return menu_; }
    // A design was saved to or opened from `file`.
    void add(const QString& file);
    // Opens entry `index` of the list (as choosing it in the menu does).
    void open(int index);

  private:
    void rebuild();

    DesignerSettings& settings_;
    ModelInput& input_;
    QMenu* menu_;
};

}  // namespace velund::gui
