// Qt's own dialogs behind the designer's services (choosing a file, a
// colour, a font, printing, asking a number; a message box's buttons) speak
// the window's language: Russian from Qt's Russian catalogue, which the
// Russian window installs, English with no Russian word left.
#include <QAbstractButton>
#include <QColorDialog>
#include <QFileDialog>
#include <QFontDialog>
#include <QGroupBox>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <functional>
#include <memory>

#include "gui/translation.h"
#include "platform/system/data_folder.h"
#include "platform/system/temp_folder.h"
#include "tests/gui/gui_fixture.h"

namespace velund::gui::testing {
namespace {

// The texts a dialog shows: its title, buttons, labels and group captions.
QStringList dialogTexts(const QWidget& dialog) {
    QStringList texts{dialog.windowTitle()};
    for (const QAbstractButton* b : dialog.findChildren<QAbstractButton*>())
        if (b->isVisibleTo(&dialog)) texts << b->text();
    for (const QLabel* l : dialog.findChildren<QLabel*>())
        if (l->isVisibleTo(&dialog)) texts << l->text();
    for (const QGroupBox* g : dialog.findChildren<QGroupBox*>())
        if (g->isVisibleTo(&dialog)) texts << g->title();
    texts.removeAll(QString());
    return texts;
}

QStringList buttonTexts(const QWidget& dialog) {
    QStringList texts;
    for (const QAbstractButton* b : dialog.findChildren<QAbstractButton*>())
        if (b->isVisibleTo(&dialog) && !b->text().isEmpty()) texts << b->text();
    return texts;
}

struct Dialog {
    const char* what;
    std::function<std::unique_ptr<QWidget>(const QString& folder)> make;
};

const Dialog kDialogs[] = {
    {"file",
     [](const QString& folder) {
         auto d = std::make_unique<QFileDialog>(nullptr, QString(), folder);
         d->setOption(QFileDialog::DontUseNativeDialog);
         d->setAcceptMode(QFileDialog::AcceptSave);
         return std::unique_ptr<QWidget>(std::move(d));
     }},
    {"colour",
     [](const QString&) {
         auto d = std::make_unique<QColorDialog>();
         d->setOption(QColorDialog::DontUseNativeDialog);
         return std::unique_ptr<QWidget>(std::move(d));
     }},
    {"font",
     [](const QString&) {
         auto d = std::make_unique<QFontDialog>();
         d->setOption(QFontDialog::DontUseNativeDialog);
         return std::unique_ptr<QWidget>(std::move(d));
     }},
    {"print",
     [](const QString&) {
         static QPrinter printer;
         return std::unique_ptr<QWidget>(std::make_unique<QPrintDialog>(&printer));
     }},
    {"number",
     [](const QString&) { return std::unique_ptr<QWidget>(std::make_unique<QInputDialog>()); }},
    {"message",
     [](const QString&) {
         return std::unique_ptr<QWidget>(std::make_unique<QMessageBox>(
             QMessageBox::Question, "Velund", "?", QMessageBox::Ok | QMessageBox::Cancel));
     }},
};

// Installs `language` for the test; the language the suite runs in after.
struct InLanguage {
    Language before = currentLanguage();
    explicit InLanguage(Language language) { EXPECT_TRUE(useLanguage(language, dataFolder())); }
    ~InLanguage() {
        removeLanguage();
        if (before == Language::English) useLanguage(before, dataFolder());
    }
};

TEST(QtDialogsLanguage, EnglishWindowQtDialogsHaveNoRussianWord) {
    const InLanguage english(Language::English);
    TempFolder folder;  // empty: no file name of the machine's in the list
    for (const Dialog& d : kDialogs) {
        SCOPED_TRACE(d.what);
        const std::unique_ptr<QWidget> dialog =
            d.make(QString::fromStdString(folder.path().string()));
        dialog->show();
        QApplication::processEvents();
        const QStringList texts = dialogTexts(*dialog);
        EXPECT_FALSE(texts.isEmpty());
        for (const QString& text : texts)
            EXPECT_FALSE(hasCyrillic(text)) << text.toStdString();
    }
}

TEST(QtDialogsLanguage, RussianWindowQtDialogsSpeakRussian) {
    const InLanguage russian(Language::Russian);
    TempFolder folder;
    for (const Dialog& d : kDialogs) {
        SCOPED_TRACE(d.what);
        const std::unique_ptr<QWidget> dialog =
            d.make(QString::fromStdString(folder.path().string()));
        dialog->show();
        QApplication::processEvents();
        const QStringList buttons = buttonTexts(*dialog);
        const bool russian = std::any_of(buttons.begin(), buttons.end(),
                                         [](const QString& t) { return hasCyrillic(t); });
        EXPECT_TRUE(russian) << buttons.join(" | ").toStdString();
    }
}

// Without the program's English catalogue the window stays Russian: Qt's
// dialogs with it, not English beside a Russian window.
TEST(QtDialogsLanguage, NoEnglishCatalogueLeavesQtDialogsRussianToo) {
    const Language before = currentLanguage();
    TempFolder empty;
    EXPECT_FALSE(useLanguage(Language::English, empty.path()));
    EXPECT_EQ(currentLanguage(), Language::Russian);
    QMessageBox box(QMessageBox::Question, "Velund", "?", QMessageBox::Cancel);
    EXPECT_TRUE(hasCyrillic(box.button(QMessageBox::Cancel)->text()))
        << box.button(QMessageBox::Cancel)->text().toStdString();
    removeLanguage();
    if (before == Language::English) useLanguage(before, dataFolder());
}

}  // namespace
}  // namespace velund::gui::testing
