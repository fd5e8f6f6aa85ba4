// What a new user meets in the first hour: no work lost without a question,
// a box that refuses a text shows the value in use again, long work that
// holds input off and stops on Esc, a preview window that leaves the
// keyboard where it was, menus with access keys.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QMouseEvent>
#include <fstream>
#include <iterator>
#include <map>
#include <set>

#include "edgetext/text_editing.h"
#include "gui/preview_frame.h"
#include "gui/widgets/rich_text_view.h"
#include "tests/gui/gui_fixture.h"

namespace velund::gui::testing {
namespace {

// Posts a click on a widget: it waits in the event queue as a click made
// while the program is busy does.
void postClick(QWidget* w) {
    // The press and the release both aim at the widget's centre in its own coordinates, with the
    // matching global point. Because they are posted and not sent, they are delivered only when
    // the event loop next processes events, just as a click queued during busy work would be.
    const QPointF at(w->width() / 2.0, w->height() / 2.0);
    QCoreApplication::postEvent(w, new QMouseEvent(QEvent::MouseButtonPress, at, w->mapToGlobal(at),
                                                   Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
    // The release reports NoButton as the buttons still held, since the left button is up once it
    // has been released.
    QCoreApplication::postEvent(
        w, new QMouseEvent(QEvent::MouseButtonRelease, at, w->mapToGlobal(at), Qt::LeftButton,
                           Qt::NoButton, Qt::NoModifier));
}

// The scripted message service answers the save question, and files.answers feeds the file dialog.
// Each pushed answer is used by the next question or dialog, in order.
TEST_F(GuiFixture, TheTitleMarksChangesAndClosingAsksBeforeTheyAreLost) {
    EXPECT_EQ(frame().windowTitle(), "Velund 0.84");
    showPage(MainWindow::Outline);
    typeInto("Edit1", "0.6");
    // Changing a field adds the design's name and a trailing asterisk to the title.
    EXPECT_EQ(frame().windowTitle(), QString::fromUtf8("Velund 0.84 — новая печать*"));

    // Отмена: the window stays open with its design.
    scripted.messages.answers.push_back(SaveAnswer::Cancel);
    // close() returns false because the scripted answer is Cancel. The single question asked is
    // recorded in scripted.messages.asked.
    EXPECT_FALSE(frame().close());
    EXPECT_TRUE(frame().isVisible());
    EXPECT_FALSE(model().closed());
    ASSERT_EQ(scripted.messages.asked.size(), 1u);
    EXPECT_EQ(scripted.messages.asked[0], "Сохранить изменения в «новая печать»?");

    // Сохранить: the save dialog, then Ctrl+S goes to that file unasked.
    const std::string path = (folder.path() / "seal.q80").string();
    files.answers.push_back(path);
    action(frame(), "N1")->trigger();
    EXPECT_EQ(frame().windowTitle(), QString::fromUtf8("Velund 0.84 — seal.q80"));
    typeInto("Edit1", "0.7");
    // files.filters grows with each file dialog shown. If the count is unchanged after Ctrl+S, the
    // save went to the named file without a dialog.
    const std::size_t dialogs = files.filters.size();
    QTest::keyClick(&frame(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(files.filters.size(), dialogs);
    EXPECT_EQ(frame().windowTitle(), QString::fromUtf8("Velund 0.84 — seal.q80"));
    ASSERT_NE(action(frame(), "SaveAsItem"), nullptr);
    EXPECT_EQ(action(frame(), "SaveAsItem")->shortcut(),
              QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    // messages()[0] is evaluated only when the assertion fails, and that only happens when
    // messages() is not empty.
    ASSERT_TRUE(messages().empty()) << messages()[0];
}

TEST_F(GuiFixture, ARefusedTextGivesWayToTheValueInUseAndTheFileOpensAgain) {
    showPage(MainWindow::Outline);
    // "abc" is refused, so both the widget and the model's Edit1 show 0.4, the value in use,
    // again.
    typeInto("Edit1", "abc");
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0], "Толщина линии 1: «abc» — не число");
    EXPECT_EQ(widget<QLineEdit>("Edit1")->text(), "0.4");
    EXPECT_EQ(model().formPage.Edit1.text(), "0.4");

    const std::string path = (folder.path() / "refused.q80").string();
    files.answers.push_back(path);
    // The design is saved to path, replaced by a new seal, then opened from the same path. The
    // only message allowed is the earlier refusal.
    action(frame(), "N1")->trigger();
    action(frame(), "NewSealItem")->trigger();
    files.answers.push_back(path);
    action(frame(), "N3")->trigger();
    EXPECT_EQ(messages().size(), 1u) << messages().back();
    EXPECT_EQ(model().designFile(), path);
}

// Adds to the common fixture a rotate helper that runs a long rotation and lets a test act once,
// at the moment its work begins.
struct LongTool : GuiFixture {
    // Runs the ghosted rotation; `atStart` runs at its first progress text.
    void rotate(const std::function<void()>& atStart) {
        bool started = false;
        // The first non-empty status text marks the start of the work. The started flag makes sure
        // atStart runs once, not on each later progress text.
        const int id = model().StatusBar1.addObserver([&] {
            if (started || model().StatusBar1.text().empty()) return;
            started = true;
            atStart();
        });
        // The observer is removed and started is checked only after click() returns. ASSERT_TRUE
        // here leaves rotate, not the test.
        typeInto("Edit14", "25");
        widget<QCheckBox>("CheckBox17")->setChecked(true);
        click("SpeedButton30");
        model().StatusBar1.removeObserver(id);
        ASSERT_TRUE(started);
    }
};

TEST_F(LongTool, InputDuringTheWorkIsHeldOffNotRunAfterIt) {
    create(400);
    // The snapshot count taken before the work. The rotation adds exactly one, so any click that
    // also ran would show up as an extra push.
    const long pushes = model().rasterPage.snapshots().pushes();
    std::optional<Qt::CursorShape> cursor;
    // Records the override cursor's shape at the first status change where one is set, that is,
    // while the work is running.
    const int id = model().StatusBar1.addObserver([&] {
        if (!cursor && QApplication::overrideCursor())
            cursor = QApplication::overrideCursor()->shape();
    });
    // Three clicks are queued the moment the rotation begins, while it is still running.
    rotate([&] {
        postClick(widget<QToolButton>("SpeedButton34"));  // Негатив
        postClick(widget<QToolButton>("SpeedButton40"));  // Зеркало
        postClick(widget<QToolButton>("SpeedButton41"));  // Создать новую печать
    });
    model().StatusBar1.removeObserver(id);
    // Any clicks still queued are delivered here. After that, the checks below show that none of
    // them had an effect.
    QApplication::processEvents();
    // Only the rotation ran: one snapshot, no question, the busy cursor
    // while it ran and the arrow after.
    EXPECT_EQ(model().rasterPage.snapshots().pushes(), pushes + 1);
    EXPECT_TRUE(scripted.messages.asked.empty());
    ASSERT_TRUE(cursor.has_value());
    EXPECT_EQ(*cursor, Qt::WaitCursor);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(model().StatusBar1.text(), "");
}

TEST_F(LongTool, EscStopsTheRotationAndLeavesTheRasterAsItWas) {
    create(400);
    // A copy of the raster, to compare after the rotation is cancelled.
    const Bitmap before = model().rasterPage.raster();
    rotate([&] {
        // Esc is posted to the main window at the first progress text, so it arrives while the
        // rotation is still running.
        QCoreApplication::postEvent(
            &frame(), new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
    });
    QApplication::processEvents();
    EXPECT_TRUE(model().rasterPage.raster() == before);
    EXPECT_TRUE(messages().empty()) << messages()[0];
    EXPECT_EQ(model().StatusBar1.text(), "");
    // The next rotation runs to its end.
    rotate([] {});
    EXPECT_FALSE(model().rasterPage.raster() == before);
}

TEST_F(GuiFixture, ThePreviewLeavesTheKeyboardAndItsButtonMatchesTheWindow) {
    auto* upper = widget<RichTextView>("Editor1");
    upper->setFocus();
    auto* button = widget<QToolButton>("SpeedButton35");
    click("SpeedButton35");
    PreviewFrame& preview = designer->previewFrame();
    ASSERT_TRUE(preview.isVisible());
    // Showing the preview takes neither activation nor focus from the main window's editor.
    EXPECT_EQ(QApplication::activeWindow(), &frame());
    EXPECT_EQ(QApplication::focusWidget(), upper);

    // Saved with the preview on; a new seal has it off, the file on again.
    const std::string path = (folder.path() / "preview.q80").string();
    files.answers.push_back(path);
    action(frame(), "N1")->trigger();
    // Ctrl+N starts a new seal with the preview off. Opening the saved file then turns it back on,
    // because the file was saved with the preview showing.
    QTest::keyClick(&frame(), Qt::Key_N, Qt::ControlModifier);
    EXPECT_FALSE(button->isChecked());
    EXPECT_FALSE(preview.isVisible());
    files.answers.push_back(path);
    action(frame(), "N3")->trigger();
    EXPECT_TRUE(button->isChecked());
    EXPECT_TRUE(preview.isVisible());
    EXPECT_EQ(QApplication::activeWindow(), &frame());
    ASSERT_TRUE(messages().empty()) << messages()[0];
}

TEST_F(GuiFixture, EveryMenuAndItemHasItsOwnAccessKey) {
    std::set<QChar> menus;
    for (QAction* menu : frame().menuBar()->actions()) {
        const QString text = menu->text();
        // The access key is the character after the first '&'. It is lower-cased so that, for
        // example, "&Файл" and "&ф…" count as the same key.
        const qsizetype at = text.indexOf('&');
        ASSERT_GE(at, 0) << text.toStdString();
        // insert().second is false when the key is already taken by another menu.
        EXPECT_TRUE(menus.insert(text[at + 1].toLower()).second) << text.toStdString();
        std::set<QChar> keys;
        for (QAction* item : menu->menu()->actions()) {
            // Separators are skipped because they have no text to carry an access key.
            if (item->isSeparator()) continue;
            const QString itemText = item->text();
            const qsizetype key = itemText.indexOf('&');
            ASSERT_GE(key, 0) << itemText.toStdString();
            EXPECT_TRUE(keys.insert(itemText[key + 1].toLower()).second) << itemText.toStdString();
        }
    }
}

TEST_F(GuiFixture, CreateAndTheRasterUndoHaveShortcuts) {
    showPage(MainWindow::Raster);
    ASSERT_NE(action(frame(), "CreateKey"), nullptr);
    EXPECT_EQ(action(frame(), "CreateKey")->shortcut(), QKeySequence(Qt::Key_F5));
    ASSERT_NE(action(frame(), "UndoKey"), nullptr);
    typeInto("Edit13", "250");
    QTest::keyClick(&frame(), Qt::Key_F5);
    EXPECT_TRUE(model().render.rasterRendered);
    const Bitmap created = model().rasterPage.raster();
    // SpeedButton34 changes the created raster, and Ctrl+Z must bring back exactly the raster F5
    // made.
    click("SpeedButton34");
    ASSERT_FALSE(model().rasterPage.raster() == created);
    QTest::keyClick(&frame(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(model().rasterPage.raster() == created);
}

// Types into an editable list box's line as the user does and ends with
// Return.
void typeIntoList(QComboBox* list, const QString& text) {
    // QComboBox::lineEdit() returns null for a box that is not editable. The ASSERT then leaves
    // this helper only.
    QLineEdit* line = list->lineEdit();
    ASSERT_NE(line, nullptr);
    line->setFocus();
    // Selecting everything first makes the typed text replace the current name instead of being
    // appended to it.
    line->selectAll();
    QTest::keyClicks(line, text);
    QTest::keyClick(line, Qt::Key_Return);
}

TEST_F(GuiFixture, AFontBoxTakesOnlyAnInstalledFontAndSavesNoOtherName) {
    struct Case {
        int page;
        const char* box;
        // The model's own control, whose text and items are compared with what the widget shows.
        const ComboBox& control;
    };
    const Case cases[] = {{MainWindow::Rows, "FontName", model().rowsPage.FontName},
                          {MainWindow::Center, "fontnamec", model().centerPage.fontnamec}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box);
        showPage(c.page);
        auto* list = widget<QComboBox>(c.box);
        ASSERT_NE(list, nullptr);
        ASSERT_GT(list->count(), 0) << "no installed fonts listed";
        const std::string inUse = c.control.text();
        ASSERT_FALSE(inUse.empty());

        // The refused name leaves both the model's control and the widget's text at inUse.
        typeIntoList(list, "DejaVu Serif18");
        ASSERT_EQ(messages().size(), 1u);
        EXPECT_EQ(messages()[0], "Шрифт «DejaVu Serif18» не установлен. Выберите шрифт из списка.");
        EXPECT_EQ(c.control.text(), inUse);
        EXPECT_EQ(list->currentText().toStdString(), inUse);
        // Cleared so that the case-variant step below expects no message at all.
        messages().clear();

        // A listed name typed in other letter case is that font.
        const std::vector<std::string>& names = c.control.items();
        const std::string name = names.back();
        // The name differs only in case from a listed one. For example, "Arial" becomes "arial",
        // and an all-lowercase "foo" becomes "FOO". The step runs only when fontNameIndex finds
        // the typed form in names.
        QString typed = QString::fromStdString(name).toLower();
        if (typed == QString::fromStdString(name)) typed = typed.toUpper();
        if (fontNameIndex(names, typed.toStdString()) >= 0) {
            typeIntoList(list, typed);
            EXPECT_TRUE(messages().empty()) << messages()[0];
            EXPECT_EQ(c.control.text(), name);
            EXPECT_EQ(list->currentText().toStdString(), name);
        }
    }

    // What is saved holds no name typed in vain.
    const std::filesystem::path path = folder.path() / "fonts.q80";
    files.answers.push_back(path.string());
    action(frame(), "N1")->trigger();
    // Reads the whole saved file as raw bytes, to search it for the refused name.
    std::ifstream in(path, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    ASSERT_FALSE(bytes.empty());
    EXPECT_EQ(bytes.find("Serif18"), std::string::npos);
}

}  // namespace
}  // namespace velund::gui::testing
