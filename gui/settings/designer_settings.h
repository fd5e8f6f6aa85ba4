// DesignerSettings: what the designer keeps between runs, in the user's
// configuration folder (QSettings: $XDG_CONFIG_HOME/velund/velund.conf):
// the last folder of each file dialog, the recent design files and where the
// last seal was put on a document.
//
// No design value is kept here: a new seal is always exactly the start-up
// design, and nothing here changes a render.
#pragma once

#include <QSettings>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

#include "stamp/placement.h"

namespace velund::gui {

class DesignerSettings {
  public:
    // The user's settings.
    DesignerSettings();
    // Settings kept in this INI file (tests, a second profile).
    explicit DesignerSettings(const QString& file);
    ~DesignerSettings();
    DesignerSettings(const DesignerSettings&) = delete;
    DesignerSettings& operator=(const DesignerSettings&) = delete;

    // The folder the dialog named `dialog` showed when last confirmed; empty
    // when it never was.
    QString lastFolder(const QString& dialog) const;
    void setLastFolder(const QString& dialog, const QString& folder);

    // The recent design files, the latest first.
    QStringList recentFiles() const;
    void setRecentFiles(const QStringList& files);

    // The centre, turn and opacity of the last seal put on a document
    // ("Поставить печать на документ…"); nothing before the first.
    std::optional<Placement> stampPlacement() const;
    void setStampPlacement(const Placement& placement);

    // The language chosen through "Язык / Language" ("ru", "en"); empty
    // while the user's locale decides.
    QString language() const;
    void setLanguage(const QString& code);

    // Where the settings are written.
    QString fileName() const { return settings_->fileName(); }

  private:
    std::unique_ptr<QSettings> settings_;
};

}  // namespace velund::gui
