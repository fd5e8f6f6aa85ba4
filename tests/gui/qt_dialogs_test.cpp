// The Qt dialogs behind the model's dialog services, answered the way a user
// answers them: the file dialog with a name and a filter, the font dialog
// with a charset, the message box with OK.
#include <QColorDialog>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFontDialog>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <functional>

#include "raster/picture_export.h"
#include "gui/services/font_dialog.h"
#include "gui/services/qt_dialogs.h"
#include "platform/system/temp_folder.h"
#include "tests/gui/gui_fixture.h"

namespace velund::gui::testing {
namespace {

// Runs `answer` on the modal dialog once it is shown.
void whenShown(std::function<void(QWidget*)> answer) {
    QTimer::singleShot(0, [answer] {
        QWidget* dialog = QApplication::activeModalWidget();
        ASSERT_NE(dialog, nullptr);
        answer(dialog);
    });
}

// The answer is queued before saveFile opens the dialog and runs inside it; it picks the second
// file type and the name "seal", and the assertions after the call check the path and the entry
// that the choice produces.
TEST(QtFileDialogs, SaveAddsTheChosenEntrysExtensionAndTellsTheEntry) {
    TempFolder folder;
    QtFileDialogs files;
    // `folder` is captured by reference, which is sound only because saveFile does not return
    // until this answer has run and closed the dialog.
    whenShown([&](QWidget* w) {
        auto* dialog = qobject_cast<QFileDialog*>(w);
        ASSERT_NE(dialog, nullptr);
        // The picture filter string passed to saveFile yields six name filters in the dialog.
        EXPECT_EQ(dialog->nameFilters().size(), 6);
        dialog->setDirectory(QString::fromStdString(folder.path().string()));
        // Qt gives this object name to the file-type combo of its own widget-based file dialog, so
        // finding it also shows that no native dialog opened.
        auto* types = dialog->findChild<QComboBox*>("fileTypeCombo");
        ASSERT_NE(types, nullptr);
        types->setFocus();
        // One Down from the first entry selects index 1. That is why chosenFilter() must report 1,
        // and why the saved name gets ".jpg".
        QTest::keyClick(types, Qt::Key_Down);  // the user picks JPEG
        // The name has no extension, so the ".jpg" in the expected path has to come from the
        // chosen filter entry.
        dialog->selectFile("seal");
        static_cast<QDialog*>(dialog)->accept();
    });
    const auto path = files.saveFile(kPictureFilter, true);
    ASSERT_TRUE(path.has_value());
    EXPECT_EQ(*path, (folder.path() / "seal.jpg").string());
    EXPECT_EQ(files.chosenFilter(), 1);

    // Rejecting the open dialog makes openFile return an empty optional rather than a path.
    whenShown([](QWidget* w) { static_cast<QDialog*>(w)->reject(); });
    EXPECT_FALSE(files.openFile("Параметры Velund 0.8 (*.q80)|*.q80").has_value());
}

TEST(QtFileDialogs, AsksTheOpacityWithinItsBounds) {
    QtFileDialogs files;
    whenShown([](QWidget* w) {
        auto* dialog = qobject_cast<QInputDialog*>(w);
        ASSERT_NE(dialog, nullptr);
        // askNumber shows its prompt as the label text and starts at the initial value it was
        // given, 100 here.
        EXPECT_EQ(dialog->labelText(), QString::fromUtf8(kOpacityPrompt));
        EXPECT_EQ(dialog->intValue(), 100);
        // QInputDialog holds setIntValue to the range that askNumber set from its bounds, so 2 is
        // read back as kMinOpacityPct.
        dialog->setIntValue(2);  // below the bounds: held to them
        EXPECT_EQ(dialog->intValue(), kMinOpacityPct);
        dialog->setIntValue(60);
        dialog->accept();
    });
    EXPECT_EQ(files.askNumber(kOpacityPrompt, kMinOpacityPct, kMaxOpacityPct, 100), 60);
    whenShown([](QWidget* w) { static_cast<QDialog*>(w)->reject(); });
    // A rejected dialog yields no number, whatever the initial value was.
    EXPECT_FALSE(files.askNumber(kOpacityPrompt, kMinOpacityPct, kMaxOpacityPct, 60).has_value());
}

TEST(QtFontDialog, ReturnsTheFontWithTheChosenCharsetAndKeepsTheColour) {
    QtFontDialog fonts;
    FontChoice initial;
    initial.name = "Liberation Serif";
    initial.sizePt = 12;
    initial.italic = true;
    initial.color = 0x0000FF;
    // Charset 204 preselects "Cyrillic(Russian)" in the charset list, which the answer checks
    // before changing it.
    initial.charset = 204;
    whenShown([](QWidget* w) {
        // The font chooser sits inside a wrapper dialog next to the charset combo, so both are
        // found as children of the modal widget rather than taken as the widget itself.
        auto* charsets = w->findChild<QComboBox*>("fontCharset");
        ASSERT_NE(charsets, nullptr);
        EXPECT_EQ(charsets->currentText(), "Cyrillic(Russian)");
        // Index 9 is Greek, which choose must report back as charset 161.
        charsets->setCurrentIndex(9);  // Greek
        auto* chooser = w->findChild<QFontDialog*>();
        ASSERT_NE(chooser, nullptr);
        QFont f("Liberation Serif");
        f.setBold(true);
        f.setItalic(true);
        f.setPointSize(20);
        chooser->setCurrentFont(f);
        static_cast<QDialog*>(w)->accept();
    });
    const auto chosen = fonts.choose(initial);
    ASSERT_TRUE(chosen.has_value());
    EXPECT_EQ(chosen->name, "Liberation Serif");
    EXPECT_EQ(chosen->sizePt, 20);
    EXPECT_TRUE(chosen->bold);
    EXPECT_TRUE(chosen->italic);
    EXPECT_EQ(chosen->charset, 161);
    // The dialog has no colour control, so the colour in the result is the one from `initial`.
    EXPECT_EQ(chosen->color, 0x0000FFu);

    // "Other" keeps the character's charset; cancel returns nothing.
    whenShown([](QWidget* w) {
        // Index 19 is "Other". It maps to no charset of its own, so choose keeps the one in
        // `initial`.
        w->findChild<QComboBox*>("fontCharset")->setCurrentIndex(19);
        static_cast<QDialog*>(w)->accept();
    });
    // This is set after the answer is queued, which still works because the answer runs only
    // inside the choose call below. It makes the 254 read back distinguishable from the earlier
    // 204.
    initial.charset = 254;
    EXPECT_EQ(fonts.choose(initial)->charset, 254);
    whenShown([](QWidget* w) { static_cast<QDialog*>(w)->reject(); });
    EXPECT_FALSE(fonts.choose(initial).has_value());
}

// Accepting without touching anything must hand back the same family, weight, slant and size for
// regular, bold, italic and bold italic faces.
TEST(QtFontDialog, OkWithoutATouchGivesBackTheFontAsItWas) {
    const struct {
        const char* name;
        bool bold;
        bool italic;
    } cases[] = {{"DejaVu Serif", false, false},  {"Arial", false, false},
                 {"DejaVu Serif", false, true},   {"DejaVu Serif", true, false},
                 {"Liberation Sans", true, true}, {"Times New Roman", false, false}};
    QtFontDialog fonts;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + (c.bold ? " bold" : "") + (c.italic ? " italic" : ""));
        FontChoice initial;
        initial.name = c.name;
        initial.sizePt = 14;
        initial.bold = c.bold;
        initial.italic = c.italic;
        QString style;
        // The style is taken from the embedded QFontDialog just before accepting. It shows which
        // face the dialog preselected, and that face must not be a Condensed one.
        whenShown([&](QWidget* w) {
            style = w->findChild<QFontDialog*>()->currentFont().styleName();
            static_cast<QDialog*>(w)->accept();
        });
        const auto chosen = fonts.choose(initial);
        ASSERT_TRUE(chosen.has_value());
        EXPECT_EQ(chosen->name, c.name);
        EXPECT_EQ(chosen->bold, c.bold);
        EXPECT_EQ(chosen->italic, c.italic);
        EXPECT_EQ(chosen->sizePt, 14);
        EXPECT_FALSE(style.contains("Condensed")) << style.toStdString();
    }
}

TEST(QtMessageSink, ShowsTheTextUnderTheProgramsTitle) {
    // The constructor argument becomes the title of every box this sink shows.
    QtMessageSink messages("Velund 0.84");
    QString title, text;
    whenShown([&](QWidget* w) {
        title = w->windowTitle();
        text = static_cast<QMessageBox*>(w)->text();
        static_cast<QDialog*>(w)->accept();
    });
    // show blocks until the box is accepted, so `title` and `text` are already filled in when it
    // returns.
    messages.show("Создайте печать!");
    EXPECT_EQ(title, "Velund 0.84");
    EXPECT_EQ(text, QString::fromUtf8("Создайте печать!"));
}

TEST(QtMessageSink, TheQuestionBeforeWorkIsLostHasItsThreeAnswers) {
    QtMessageSink messages("Velund 0.84");
    const struct {
        const char* button;
        SaveAnswer answer;
    } cases[] = {{"saveButton", SaveAnswer::Save},
                 {"discardButton", SaveAnswer::Discard},
                 {"cancelButton", SaveAnswer::Cancel},
                 {nullptr, SaveAnswer::Cancel}};  // Esc
    // Each case answers the same question in a different way: three by clicking a named button and
    // one with Esc, which must map to Cancel.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button ? c.button : "Esc");
        QString text;
        QStringList buttons;
        whenShown([&](QWidget* w) {
            auto* box = qobject_cast<QMessageBox*>(w);
            ASSERT_NE(box, nullptr);
            text = box->text();
            for (QAbstractButton* b : box->buttons())
                buttons << b->text().remove('&');
            if (c.button)
                box->findChild<QPushButton*>(c.button)->click();
            else
                QTest::keyClick(box, Qt::Key_Escape);
        });
        EXPECT_EQ(messages.askToSave("Сохранить изменения в «seal.q80»?"), c.answer);
        EXPECT_EQ(text, QString::fromUtf8("Сохранить изменения в «seal.q80»?"));
        // Whichever answer is given, the box always offers all three Russian buttons.
        EXPECT_TRUE(buttons.contains(QString::fromUtf8("Сохранить")));
        EXPECT_TRUE(buttons.contains(QString::fromUtf8("Не сохранять")));
        EXPECT_TRUE(buttons.contains(QString::fromUtf8("Отмена")));
    }
}

}  // namespace
}  // namespace velund::gui::testing
