/*
 * Keeps the designer's per-user state in one QSettings store: a last folder for each dialog name,
 * the recent files, the last seal placement and the language. Each setter calls sync() straight
 * away, so the value is written before the setter returns. The getters give empty values or
 * nothing for keys that were never written.
 */
#include "gui/settings/designer_settings.h"

#include <algorithm>

namespace velund::gui {

namespace {

// Dialog names become keys of one group; '/' would open a subgroup.
QString folderKey(QString dialog) {
    // For example, the dialog name "save-a/b" is stored under lastFolders/save-a-b.
    return "lastFolders/" + dialog.replace('/', '-').replace('\\', '-');
}

constexpr const char* kRecentFilesKey = "recentFiles";

}  // namespace

DesignerSettings::DesignerSettings()
    // On Linux the native format is an INI file, velund/velund.conf in the
    // XDG config folder.
    : settings_(std::make_unique<QSettings>("velund", "velund")) {}

DesignerSettings::DesignerSettings(const QString& file)
    : settings_(std::make_unique<QSettings>(file, QSettings::IniFormat)) {}

DesignerSettings::~DesignerSettings() = default;

QString DesignerSettings::lastFolder(const QString& dialog) const {
    return settings_->value(folderKey(dialog)).toString();
}

void DesignerSettings::setLastFolder(const QString& dialog, const QString& folder) {
    settings_->setValue(folderKey(dialog), folder);
    settings_->sync();
}

std::optional<Placement> DesignerSettings::stampPlacement() const {
    // Only the x key decides whether a placement was ever stored; a missing y reads as 0.
    if (!settings_->contains("stamp/x")) return std::nullopt;
    Placement p;
    p.xMm = settings_->value("stamp/x").toDouble();
    p.yMm = settings_->value("stamp/y").toDouble();
    // Turn and opacity are clamped to the ranges of the stamping dialog's boxes, so an edited file
    // cannot give an out-of-range value: a stored opacity of 0.01 reads as 0.05.
    p.turnDegrees = std::clamp(settings_->value("stamp/turn", 0.0).toDouble(), -360.0, 360.0);
    p.opacity = std::clamp(settings_->value("stamp/opacity", 1.0).toDouble(), 0.05, 1.0);
    return p;
}

void DesignerSettings::setStampPlacement(const Placement& p) {
    settings_->setValue("stamp/x", p.xMm);
    settings_->setValue("stamp/y", p.yMm);
    settings_->setValue("stamp/turn", p.turnDegrees);
    settings_->setValue("stamp/opacity", p.opacity);
    settings_->sync();
}

QStringList DesignerSettings::recentFiles() const {
    // toStringList gives an empty list when the key is absent.
    return settings_->value(kRecentFilesKey).toStringList();
}

void DesignerSettings::setRecentFiles(const QStringList& files) {
    settings_->setValue(kRecentFilesKey, files);
    settings_->sync();
}

QString DesignerSettings::language() const {
    return settings_->value("language").toString();
}

void DesignerSettings::setLanguage(const QString& code) {
    settings_->setValue("language", code);
    settings_->sync();
}

}  // namespace velund::gui
