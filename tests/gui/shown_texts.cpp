/*
 * Collects the strings a widget tree shows, keeps those holding Cyrillic in one set for the whole
 * run, and checks them against the English catalogue at the end. textsShownIn passes the root and
 * each descendant widget to textsOf, which skips user-typed box texts, font names, recent files
 * and anything under the language menu. noteShownTexts stores only Cyrillic texts in noted().
 * untranslatedTexts installs English, looks each noted text up through uiText, then removes that
 * catalogue again.
 */
#include "tests/gui/shown_texts.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFontDatabase>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTabWidget>

#include "gui/translation.h"
#include "platform/system/data_folder.h"

namespace velund::gui::testing {

namespace {

// A function-local static, so the set is built on first use and gathers texts from every test in
// the run. Being a std::set, it drops duplicates.
std::set<QString>& noted() {
    static std::set<QString> texts;
    return texts;
}

// Walks up the parent chain, so any widget or action below the object named "languageMenu" is
// excluded.
bool inLanguageMenu(const QObject* object) {
    for (; object; object = object->parent())
        if (object->objectName() == "languageMenu") return true;
    return false;
}

// A box's tool tip that shows its whole text, shortened in the box.
bool repeatsBoxText(const QWidget* w) {
    const auto* edit = qobject_cast<const QLineEdit*>(w);
    if (!edit) return false;
    QString shown = edit->text();
    // A trailing ellipsis (U+2026) is dropped first, so a shortened box text "abc…" still matches
    // a tool tip "abcdef".
    if (shown.endsWith(QChar(0x2026))) shown.chop(1);
    // An empty box never counts as repeated, so its tool tip is still collected.
    return !shown.isEmpty() && w->toolTip().startsWith(shown);
}

void textsOf(const QWidget& w, QStringList& out) {
    if (inLanguageMenu(&w)) return;
    out << w.windowTitle();
    if (!repeatsBoxText(&w)) out << w.toolTip();
    if (const auto* label = qobject_cast<const QLabel*>(&w)) out << label->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(&w)) out << button->text();
    if (const auto* group = qobject_cast<const QGroupBox*>(&w)) out << group->title();
    if (const auto* tabs = qobject_cast<const QTabWidget*>(&w))
        for (int i = 0; i < tabs->count(); ++i)
            out << tabs->tabText(i) << tabs->tabToolTip(i);
    if (const auto* combo = qobject_cast<const QComboBox*>(&w)) {
        // Combo entries that name an installed font family are skipped.
        const QStringList fonts = QFontDatabase::families();
        if (!fonts.contains(combo->currentText())) out << combo->currentText();
        for (int i = 0; i < combo->count(); ++i)
            if (!fonts.contains(combo->itemText(i))) out << combo->itemText(i);
    }
    if (const auto* menu = qobject_cast<const QMenu*>(&w)) {
        out << menu->title();
        // The recent files are the user's file names.
        if (menu->objectName() != "recentFilesMenu")
            for (const QAction* action : menu->actions())
                if (!inLanguageMenu(action) && action->menu() == nullptr) {
                    // Actions that open a submenu are skipped here; only leaf items give their
                    // text.
                    out << action->text();
                    // Qt's tool tip of an item is its text without the access key.
                    if (action->toolTip() != QString(action->text()).remove('&'))
                        out << action->toolTip();
                }
    }
}

}  // namespace

QStringList textsShownIn(const QWidget& root) {
    QStringList out;
    textsOf(root, out);
    for (const QWidget* w : root.findChildren<QWidget*>())
        textsOf(*w, out);
    // Widgets without a title or tool tip add empty strings, which are removed here.
    // removeDuplicates keeps the first occurrence of each text.
    out.removeAll(QString());
    out.removeDuplicates();
    return out;
}

void noteShownTexts(const QStringList& texts) {
    for (const QString& t : texts)
        if (hasCyrillic(t)) noted().insert(t);
}

void noteShownTexts(const std::vector<std::string>& texts) {
    for (const std::string& t : texts)
        if (hasCyrillic(QString::fromStdString(t))) noted().insert(QString::fromStdString(t));
}

QStringList untranslatedTexts(bool& loaded) {
    const Language before = currentLanguage();
    // `loaded` reports whether the English catalogue could be installed. When it could not, no
    // text is checked and the list stays empty.
    loaded = useLanguage(Language::English, dataFolder());
    QStringList out;
    if (loaded)
        for (const QString& t : noted())
            if (hasCyrillic(uiText(t))) out << t + " → " + uiText(t);
    // The catalogue is removed after the check. English is installed again only when it was the
    // language before the call.
    removeLanguage();
    if (before == Language::English) useLanguage(before, dataFolder());
    return out;
}

}  // namespace velund::gui::testing
