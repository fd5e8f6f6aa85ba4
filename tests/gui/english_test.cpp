// The designer in English: the language a locale gets, the texts of the
// catalogue (whole, with numbers and names, piece by piece), the window
// with no Russian word left, and design files that do not depend on the
// language they were saved in.
#include <QAbstractButton>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTimer>

#include "gui/samples_dialog.h"
#include "gui/settings/designer_settings.h"
#include "gui/translation.h"
#include "platform/system/data_folder.h"
#include "tests/gui/gui_fixture.h"
#include "tests/gui/shown_texts.h"

namespace velund::gui::testing {
namespace {

TEST(Language, RussianForRussianLocalesEnglishForAnyOther) {
    const struct {
        const char* locale;
        Language language;
    } cases[] = {{"ru_RU", Language::Russian}, {"ru_UA", Language::Russian},
                 {"ru", Language::Russian},    {"en_US", Language::English},
                 {"uk_UA", Language::English}, {"kk_KZ", Language::English},
                 {"C", Language::English},     {"", Language::English}};
    for (const auto& c : cases) {
        EXPECT_EQ(languageForLocale(c.locale), c.language) << c.locale;
        // The desktop's own dialogs speak the locale's language only.
        EXPECT_TRUE(desktopDialogsSpeak(c.language, c.locale)) << c.locale;
        const Language other =
            c.language == Language::Russian ? Language::English : Language::Russian;
        EXPECT_FALSE(desktopDialogsSpeak(other, c.locale)) << c.locale;
    }
    Language chosen = Language::English;
    EXPECT_TRUE(languageFromCode("ru", chosen));
    EXPECT_EQ(chosen, Language::Russian);
    EXPECT_FALSE(languageFromCode("de", chosen));
    EXPECT_EQ(chosen, Language::Russian);
}

// The English catalogue installed while it lives; the source texts after.
struct InEnglish {
    InEnglish() { EXPECT_TRUE(useLanguage(Language::English, dataFolder())); }
    ~InEnglish() { removeLanguage(); }
};

TEST(Language, TextsTakeTheirEnglishWholeWithTheirNumbersOrPieceByPiece) {
    const struct {
        const char* russian;
        const char* english;
    } cases[] = {
        {"&Файл", "&File"},
        {"Строка 3", "Row 3"},
        {"Рисунок 12 в центре", "Picture 12 in the centre"},
        {"Радиус: «abc» — не число", "Radius: «abc» — not a number"},
        {"Толщина линии 1: «1,5» — не целое число", "Line 1 thickness: «1,5» — not a whole number"},
        {"Сохранить изменения в «печать»?", "Save the changes to «печать»?"},
        {"Файл «/tmp/Круг.q80» открыт. Эти поля сохранены с ошибкой и оставлены как были:\nРадиус",
         "File «/tmp/Круг.q80» is open. These fields were saved with errors and left as they "
         "were:\nRadius"},
        // A name the catalogue does not know stays as it is.
        {"ООО «Ромашка»", "ООО «Ромашка»"},
        {"Velund 1.0", "Velund 1.0"},
    };
    {
        const InEnglish english;
        for (const auto& c : cases)
            EXPECT_EQ(uiText(c.russian).toStdString(), c.english);
    }
    // Without the catalogue every text is its own.
    for (const auto& c : cases)
        EXPECT_EQ(uiText(c.russian).toStdString(), c.russian);
}

struct EnglishWindow : InEnglish, GuiFixture {};

TEST_F(EnglishWindow, NoRussianWordOnAnyPageMenuOrWindow) {
    QStringList russian;
    auto look = [&] {
        for (const QString& text : textsShownIn(frame()))
            if (hasCyrillic(text)) russian << text;
    };
    for (int index = 0; index < frame().pages()->count(); ++index) {
        showPage(index);
        look();
    }
    create(40);
    model().N10Click();  // About
    QApplication::processEvents();
    look();
    russian.removeDuplicates();
    EXPECT_TRUE(russian.isEmpty()) << russian.join(" | ").toStdString();
    EXPECT_EQ(frame().menuBar()->actions().value(0)->text(), "&File");
}

// Every sample's title, description and tip, the dialog's own texts.
TEST_F(EnglishWindow, TheSamplesDialogNamesEverySampleInEnglish) {
    const std::vector<SampleDesign> samples = readSampleIndex(samplesFolder());
    ASSERT_FALSE(samples.empty());
    SamplesDialog dialog(samples, model().services(), &frame());
    QStringList russian;
    for (const QString& text : textsShownIn(dialog))
        if (hasCyrillic(text)) russian << text;
    const auto* list = dialog.findChild<QListWidget*>("samplesList");
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->count(), static_cast<int>(samples.size()));
    for (int i = 0; i < list->count(); ++i)
        for (const QString& text : {list->item(i)->text(), list->item(i)->toolTip()})
            if (hasCyrillic(text)) russian << text;
    EXPECT_TRUE(russian.isEmpty()) << russian.join(" | ").toStdString();
}

TEST_F(EnglishWindow, MessagesOfBadInputAreInEnglish) {
    typeInto("Edit1", "abc");
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_FALSE(hasCyrillic(uiText(messages()[0]))) << uiText(messages()[0]).toStdString();
    files.answers.push_back((folder.path() / "missing.q80").string());
    QTest::keyClick(&frame(), Qt::Key_O, Qt::ControlModifier);
    ASSERT_EQ(messages().size(), 2u);
    EXPECT_FALSE(hasCyrillic(uiText(messages()[1]))) << uiText(messages()[1]).toStdString();
}

// The room a button or check box has for its caption.
int captionRoom(const QAbstractButton* b) {
    if (const auto* check = qobject_cast<const QCheckBox*>(b)) {
        QStyleOptionButton option;
        option.initFrom(check);
        return check->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, check).width();
    }
    return b->contentsRect().width();
}

// The buttons and check boxes whose caption is wider than their room.
QStringList clippedCaptions(GuiFixture& window) {
    QStringList clipped;
    for (int index = 0; index < window.frame().pages()->count(); ++index) {
        window.showPage(index);
        QWidget* page = window.frame().page(index);
        for (const QAbstractButton* b : page->findChildren<QAbstractButton*>()) {
            const QString text = QString(b->text()).remove('&');
            if (b->isVisibleTo(page) && !text.isEmpty() &&
                b->fontMetrics().horizontalAdvance(text) > captionRoom(b))
                clipped << text;
        }
    }
    return clipped;
}

TEST_F(EnglishWindow, EveryCaptionFitsItsButton) {
    EXPECT_TRUE(clippedCaptions(*this).isEmpty())
        << clippedCaptions(*this).join(", ").toStdString();
}

TEST_F(GuiFixture, EveryCaptionFitsItsButtonInRussian) {
    EXPECT_TRUE(clippedCaptions(*this).isEmpty())
        << clippedCaptions(*this).join(", ").toStdString();
}

// "Язык / Language" names each language in itself, shows the one in use
// and keeps the choice for the next start.
TEST_F(EnglishWindow, TheLanguageMenuKeepsTheChoice) {
    DesignerSettings settings(QString::fromStdString((folder.path() / "velund.conf").string()));
    startWith([&settings](DesignerSetup& setup) { setup.settings = &settings; });
    auto* languages = frame().findChild<QMenu*>("languageMenu");
    ASSERT_NE(languages, nullptr);
    EXPECT_EQ(languages->title(), QString::fromUtf8("Язык / Language"));
    auto* english = frame().findChild<QAction*>("languageEnglish");
    auto* russian = frame().findChild<QAction*>("languageRussian");
    ASSERT_TRUE(english && russian);
    EXPECT_TRUE(english->isChecked());
    EXPECT_EQ(russian->text(), QString::fromUtf8("Русский"));
    EXPECT_TRUE(settings.language().isEmpty());
    // The note that the choice applies from the next start is closed.
    QTimer::singleShot(0, [] {
        if (QWidget* note = QApplication::activeModalWidget()) note->close();
    });
    russian->trigger();
    EXPECT_EQ(settings.language(), "ru");
    EXPECT_EQ(DesignerSettings(settings.fileName()).language(), "ru");
    EXPECT_EQ(frame().menuBar()->actions().value(0)->text(), "&File");  // until the next start
}

QByteArray contentsOf(const std::filesystem::path& file) {
    QFile f(QString::fromStdString(file.string()));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST_F(EnglishWindow, ADesignSavedInEitherLanguageIsTheSameFileAndOpensInTheOther) {
    // The same work in English and then in Russian.
    auto work = [this](const std::filesystem::path& file) {
        auto* upper = widget<QWidget>("Editor1");
        upper->setFocus();
        typeKeys(upper, QString::fromUtf8("ОБЩЕСТВО"));
        showPage(MainWindow::Outline);
        click("SpeedButton5");
        typeInto("Edit1", "0.7");
        files.answers.push_back(file.string());
        QTest::keyClick(&frame(), Qt::Key_S, Qt::ControlModifier);
    };
    const auto english = folder.path() / "english.q80";
    work(english);
    removeLanguage();
    start("");
    designer->show();
    const auto russian = folder.path() / "russian.q80";
    work(russian);
    ASSERT_FALSE(contentsOf(english).isEmpty());
    EXPECT_EQ(contentsOf(english), contentsOf(russian));
    // The English file opened in Russian and saved again: the same bytes.
    files.answers.push_back(english.string());
    QTest::keyClick(&frame(), Qt::Key_O, Qt::ControlModifier);
    const auto again = folder.path() / "again.q80";
    files.answers.push_back(again.string());
    model().SaveAsClick();
    EXPECT_EQ(contentsOf(again), contentsOf(english));
    EXPECT_TRUE(messages().empty());
}

}  // namespace
}  // namespace velund::gui::testing
