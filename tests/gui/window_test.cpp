// The main window's own job: its size, texts, menu, toolbar, one widget per
// control, the About window, help, the keyboard preview and shut-down.
#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTabBar>
#include <QTabWidget>

#include "gui/about_frame.h"
#include "gui/preview_frame.h"
#include "tests/gui/gui_fixture.h"

namespace velund::gui::testing {
namespace {

// The frame's height is the 408-pixel client area plus the menu bar, whose height is read at run
// time. Equal minimum and maximum sizes keep the window fixed.
TEST_F(GuiFixture, ClientAreaIs504By408BelowTheMenuAndCannotBeResized) {
    auto* client = widget<QWidget>("client");
    ASSERT_NE(client, nullptr);
    const int menu = frame().menuBar()->height();
    EXPECT_EQ(frame().width(), 504);
    EXPECT_EQ(frame().height(), 408 + menu);
    EXPECT_EQ(frame().minimumSize(), frame().maximumSize());
    EXPECT_FALSE(frame().windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(frame().windowTitle(), "Velund 0.84");
    auto* toolbar = widget<QWidget>("Panel6");
    // The toolbar spans the full 504-pixel width at the top and is 32 pixels high.
    EXPECT_EQ(toolbar->geometry(), QRect(0, 0, 504, 32));
}

// The five tab captions are checked in order against the model's page indices.
TEST_F(GuiFixture, PagesCarryTheirCaptionsInOrder) {
    QTabWidget* tabs = frame().pages();
    const char* captions[] = {"Строки", "Параметры строк", "Центр", "Форма",
                              "Создание и редактирование"};
    ASSERT_EQ(tabs->count(), 5);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(tabs->tabText(i), QString::fromUtf8(captions[i]));
    // A tab chosen by the user is the model's page change: the flag and the
    // cleared status bar.
    model().StatusBar1.setText("R: 1, G: 2, B: 3");
    // The tab is changed through the tab bar, as a user click would do, and the model must follow
    // that change.
    tabs->tabBar()->setCurrentIndex(MainWindow::Center);
    EXPECT_EQ(model().TabbedNotebook1.pageIndex(), MainWindow::Center);
    EXPECT_TRUE(model().notFirstPage());
    EXPECT_EQ(widget<QLabel>("StatusBar1")->text(), "");
}

TEST_F(GuiFixture, MenuHasItsItemsWithTheDesktopShortcuts) {
    struct Item {
        const char* name;
        const char* text;
        QKeySequence keys;
    };
    // Each item gives its object name, its text without access keys, and its shortcut. An empty
    // QKeySequence means the item has no shortcut.
    const Item items[] = {
        {"NewSealItem", "Создать новую печать", QKeySequence::New},
        {"N1", "Сохранить параметры", QKeySequence::Save},
        {"SaveAsItem", "Сохранить как…", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)},
        {"N3", "Открыть параметры", QKeySequence::Open},
        {"SamplesItem", "Образцы…", {}},
        {"N2", "Сохранить рисунок печати", {}},
        {"PrintItem", "Распечатать", QKeySequence::Print},
        {"StampItem", "Поставить печать на документ…", {}},
        {"N6", "Выход", QKeySequence(Qt::CTRL | Qt::Key_Q)},
        {"N9", "Документация", QKeySequence(Qt::Key_F1)},
        {"N10", "О программе", {}},
    };
    // The texts carry access keys ("&") besides the words.
    for (const Item& item : items) {
        QAction* a = action(frame(), item.name);
        ASSERT_NE(a, nullptr) << item.name;
        // '&' is removed from a copy of the text, so access keys do not affect the comparison.
        EXPECT_EQ(QString(a->text()).remove('&'), QString::fromUtf8(item.text));
        EXPECT_EQ(a->shortcut(), item.keys) << item.name;
    }
    // The menu bar holds exactly two top-level menus, File and Help.
    const QList<QAction*> menus = frame().menuBar()->actions();
    ASSERT_EQ(menus.size(), 2);
    EXPECT_EQ(QString(menus[0]->text()).remove('&'), "Файл");
    EXPECT_EQ(QString(menus[1]->text()).remove('&'), "Помощь");
}

TEST_F(GuiFixture, ToolbarButtonsShowTheirHintsLeftToRight) {
    const std::pair<const char*, const char*> buttons[] = {
        {"SpeedButton41", "Создать новую печать"},
        {"SpeedButton39", "Открыть параметры печати"},
        {"SpeedButton36", "Сохранить параметры печати"},
        {"SpeedButton37", "Сохранить рисунок печати"},
        {"SpeedButton38", "Распечатать"},
        {"SpeedButton35", "Предварительный просмотр"},
        {"SpeedButton42", "Вставить печать в документ MS Word"}};
    // `left` starts at -1, so a first button at x = 0 passes. Each later button must lie strictly
    // further right, so the array order is the toolbar's left-to-right order.
    int left = -1;
    for (const auto& [name, hint] : buttons) {
        auto* b = widget<QToolButton>(name);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->toolTip(), QString::fromUtf8(hint)) << name;
        EXPECT_GT(b->x(), left) << name;
        left = b->x();
    }
    // The Word button shows the letter "W" as its text.
    EXPECT_EQ(widget<QToolButton>("SpeedButton42")->text(), "W");
}

// Every control the window shows has exactly one widget of its name. The
// raster Image3 is never shown; timers have no widget.
TEST_F(GuiFixture, EveryShownControlHasOneWidgetOfItsName) {
    // Timers, Image3 and vers are skipped.
    for (Control* c : model().registry.all()) {
        if (c->kind() == ControlKind::Timer || c->name() == "Image3" || c->name() == "vers")
            continue;
        const QList<QWidget*> found =
            frame().findChildren<QWidget*>(QString::fromStdString(c->name()));
        // findChildren searches only descendants, so Form1, the frame itself, is found zero times;
        // adding one makes its expected count one as well.
        const bool isFrame = c->name() == "Form1";
        EXPECT_EQ(found.size() + (isFrame ? 1 : 0), 1) << c->name();
    }
}

TEST_F(GuiFixture, HiddenControlsAreHiddenAndShowWhenTheModelShowsThem) {
    showPage(MainWindow::RowParameters);
    auto* count = widget<QLineEdit>("LabeledEdit7");
    auto* countLabel = widget<QLabel>("LabeledEdit7Label");
    EXPECT_FALSE(count->isVisible());
    EXPECT_FALSE(countLabel->isVisible());
    // CheckBox6 acts on rows[1], the first row's parameters shown on this page. Setting it reveals
    // the pictures count box and its label.
    QTest::mouseClick(widget<QCheckBox>("CheckBox6"), Qt::LeftButton);
    EXPECT_TRUE(model().design.rows[1].underlineOfPictures);
    EXPECT_TRUE(count->isVisible());
    EXPECT_EQ(countLabel->text(), "Кол-во рисунков");
    // The row's group box carries the model's caption.
    QTest::mouseClick(widget<ArrowButtons>("UpDown21")->downButton(), Qt::LeftButton);
    // The down arrow of UpDown21 moves to row 2. Its caption reaches the group box, and the count
    // box hides again because that row has no underline of pictures.
    EXPECT_EQ(widget<QGroupBox>("rowGroup")->title(), "Строка 2");
    EXPECT_FALSE(count->isVisible());  // row 2 has no underline of pictures
}

TEST_F(GuiFixture, AboutShowsOurTextsAndHidesWhenTheMainWindowIsActivated) {
    action(frame(), "N10")->trigger();
    AboutFrame& about = designer->aboutFrame();
    EXPECT_TRUE(about.isVisible());
    EXPECT_EQ(about.windowTitle(), "О программе");
    EXPECT_EQ(about.size(), QSize(248, 188));
    EXPECT_EQ(about.findChild<QLabel*>("Label1")->text(), "Velund 0.84");
    // A click on the web line opens the user guide through the system.
    QTest::mouseClick(about.findChild<QLabel*>("Label7"), Qt::LeftButton);
    // The scripted opener records paths instead of opening them. The guide is documentation.htm in
    // the test's folder, standing beside the program.
    ASSERT_EQ(scripted.opener.opened.size(), 1u);
    EXPECT_EQ(scripted.opener.opened[0], (folder.path() / "documentation.htm").string());
    // Activating the main window hides About, both the widget and the model's visible flag.
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(&frame(), &activate);
    EXPECT_FALSE(about.isVisible());
    EXPECT_FALSE(model().about.visible());
}

TEST_F(GuiFixture, HelpOpensTheGuideBesideTheProgram) {
    action(frame(), "N9")->trigger();
    ASSERT_EQ(scripted.opener.opened.size(), 1u);
    EXPECT_EQ(scripted.opener.opened[0], (folder.path() / "documentation.htm").string());
    EXPECT_TRUE(messages().empty());
}

TEST_F(GuiFixture, EscReleasedAnywhereInTheWindowReachesTheModelFirst) {
    showPage(MainWindow::Outline);
    auto* box = widget<QLineEdit>("Edit6");
    EXPECT_FALSE(model().render.escPressed);
    // A key click is a press and a release. The line edit does not keep the Escape key from the
    // model.
    QTest::keyClick(box, Qt::Key_Escape);
    EXPECT_TRUE(model().render.escPressed);
}

TEST_F(GuiFixture, EditorPopupMenuRunsTheModelsClipboardCommands) {
    auto* popup = widget<QMenu>("PopupMenu1");
    ASSERT_NE(popup, nullptr);
    const QList<QAction*> items = popup->actions();
    ASSERT_EQ(items.size(), 3);
    // The popup's three items come in the order cut, copy, paste.
    EXPECT_EQ(items[0]->text(), "Вырезать");
    EXPECT_EQ(items[1]->text(), "Копировать");
    EXPECT_EQ(items[2]->text(), "Вставить");
    // Copy on the first page: the active edge editor's selection.
    model().Editor1.typeText("ABC");
    // select(1, 2) in "ABC" picks "BC", which copy puts on the scripted clipboard as text/plain.
    // Cut then removes it, leaving "A" in the upper rows.
    model().Editor1.select(1, 2);
    items[1]->trigger();
    EXPECT_EQ(scripted.clipboard.content["text/plain"], "BC");
    items[0]->trigger();
    EXPECT_EQ(model().texts.upperRows.plainTextUtf8(), "A");
}

TEST_F(GuiFixture, ExitRunsTheShutDownAndEndsTheProgram) {
    int ended = 0;
    designer->onClosed = [&] { ++ended; };
    // The temporary folder is looked up before exit, because shut-down deletes it.
    const std::filesystem::path temp = model().tempFolder().path();
    ASSERT_TRUE(std::filesystem::exists(temp));
    action(frame(), "N6")->trigger();
    EXPECT_TRUE(model().closed());
    EXPECT_FALSE(frame().isVisible());
    EXPECT_FALSE(std::filesystem::exists(temp));
    // onClosed has not run yet right after the trigger. Waiting lets the event loop deliver it,
    // and it must run exactly once.
    QTest::qWait(1);
    EXPECT_EQ(ended, 1);
}

}  // namespace
}  // namespace velund::gui::testing
