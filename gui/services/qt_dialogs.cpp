/*
 * Puts the model's dialogs on Qt: message and save-question boxes, open and save file dialogs, a
 * number prompt, a colour picker and the system opener. openFile and saveFile both go through
 * run(), which parses the filter, picks a start folder from the settings under the name built by
 * dialogName, shows a modal QFileDialog, and then records the chosen filter index and folder.
 * Every dialog is modal over parent_, and has no parent when none was set.
 */
#include "gui/services/qt_dialogs.h"

#include <QColorDialog>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QUrl>
#include <algorithm>

#include "gui/qt_conversions.h"
#include "gui/services/file_filter.h"
#include "gui/settings/designer_settings.h"
#include "gui/translation.h"

namespace velund::gui {

void QtMessageSink::show(const std::string& text) {
    QMessageBox box(QMessageBox::NoIcon, title_, uiText(text), QMessageBox::Ok, parent_);
    box.exec();
}

SaveAnswer QtMessageSink::askToSave(const std::string& question) {
    QMessageBox box(QMessageBox::Question, title_, uiText(question), QMessageBox::NoButton,
                    parent_);
    box.setObjectName("saveQuestion");
    QPushButton* save = box.addButton(uiText("&Сохранить"), QMessageBox::AcceptRole);
    save->setObjectName("saveButton");
    QPushButton* discard = box.addButton(uiText("&Не сохранять"), QMessageBox::DestructiveRole);
    discard->setObjectName("discardButton");
    QPushButton* cancel = box.addButton(uiText("Отмена"), QMessageBox::RejectRole);
    cancel->setObjectName("cancelButton");
    box.setDefaultButton(save);
    box.setEscapeButton(cancel);
    box.exec();
    // Any other outcome, including no clicked button at all, is Cancel.
    if (box.clickedButton() == save) return SaveAnswer::Save;
    if (box.clickedButton() == discard) return SaveAnswer::Discard;
    return SaveAnswer::Cancel;
}

std::optional<std::string> QtFileDialogs::openFile(const std::string& filter) {
    return run(filter, false, false);
}

std::optional<std::string> QtFileDialogs::saveFile(const std::string& filter, bool askOverwrite) {
    return run(filter, true, askOverwrite);
}

QString QtFileDialogs::dialogName(const std::string& filter, bool save) {
    QStringList suffixes;
    // Suffixes are collected in filter order without repeats, so the name depends on the file
    // types and not on their descriptions. For example, a save filter whose entries have suffixes
    // a, b and a again gives "save-a-b".
    for (const FileFilterEntry& e : parseFileFilter(filter))
        if (!e.suffix.isEmpty() && !suffixes.contains(e.suffix)) suffixes << e.suffix;
    return QString(save ? "save-" : "open-") + suffixes.join('-');
}

std::optional<int> QtFileDialogs::askNumber(const std::string& prompt, int min, int max,
                                            int initial) {
    QInputDialog dialog(parent_);
    dialog.setObjectName("numberDialog");
    dialog.setInputMode(QInputDialog::IntInput);
    dialog.setLabelText(uiText(prompt));
    dialog.setIntRange(min, max);
    // An initial value outside [min, max] starts at the nearer bound: 0 with the range 1..10
    // starts at 1.
    dialog.setIntValue(std::clamp(initial, min, max));
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.intValue();
}

std::optional<std::string> QtFileDialogs::run(const std::string& filter, bool save,
                                              bool askOverwrite) {
    const std::vector<FileFilterEntry> entries = parseFileFilter(filter);
    const QString name = dialogName(filter, save);
    // A remembered folder that is empty or is no longer a directory falls back to folder_. folder_
    // is the folder of the last file chosen in this run, and is empty before the first.
    QString folder = settings_ ? settings_->lastFolder(name) : QString();
    if (folder.isEmpty() || !QFileInfo(folder).isDir()) folder = folder_;
    QFileDialog dialog(parent_, QString(), folder);
    dialog.setObjectName(save ? "saveDialog" : "openDialog");
    dialog.setNameFilters(nameFilters(entries));
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    // When askOverwrite is false, QFileDialog does not ask before overwriting a file.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !askOverwrite);
    auto suffixOf = [&entries](const QString& nameFilter) {
        for (const FileFilterEntry& e : entries)
            if (e.nameFilter == nameFilter) return e.suffix;
        return QString();
    };
    // The default suffix follows the filter in view. It starts as the first entry's suffix and
    // changes on filterSelected, so a name typed without an extension gets the extension of the
    // selected filter. A filter not found among the entries gives no suffix.
    if (save && !entries.empty()) {
        dialog.setDefaultSuffix(entries.front().suffix);
        QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                         [&](const QString& f) { dialog.setDefaultSuffix(suffixOf(f)); });
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    // chosen_ is the index of the selected filter among the name filters, or -1 when that filter
    // is not found. It is set only on a confirmed choice, so a cancelled dialog keeps the previous
    // value.
    chosen_ = static_cast<int>(nameFilters(entries).indexOf(dialog.selectedNameFilter()));
    const QString path = dialog.selectedFiles().front();
    // folder_ changes after every confirmed dialog, whatever its name, and it is the fallback for
    // all of them.
    folder_ = QFileInfo(path).absolutePath();
    if (settings_) settings_->setLastFolder(name, folder_);
    return fromQt(path);
}

std::optional<Color> QtColorDialog::choose(Color initial) {
    // getColor returns an invalid colour when the user cancels, and that becomes no choice.
    const QColor chosen = QColorDialog::getColor(toQColor(initial), parent_);
    if (!chosen.isValid()) return std::nullopt;
    return fromQColor(chosen);
}

void QtOpener::open(const std::string& target) {
    QString t = toQt(target);
    // The English guide lies beside the Russian one.
    if (currentLanguage() == Language::English && t.endsWith("/documentation.htm")) {
        // chopped(4) drops ".htm", so ".../documentation.htm" becomes ".../documentation-en.htm".
        // That path is used only if the file exists.
        const QString english = t.chopped(4) + "-en.htm";
        if (QFileInfo::exists(english)) t = english;
    }
    // A target that contains a colon and does not start with '/' is treated as a URL. Anything
    // else, including an absolute path that contains a colon, is a local file.
    const QUrl url = t.contains(':') && !t.startsWith('/') ? QUrl(t) : QUrl::fromLocalFile(t);
    QDesktopServices::openUrl(url);
}

}  // namespace velund::gui
