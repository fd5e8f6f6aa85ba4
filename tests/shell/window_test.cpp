// The main window's frame: the preview window and its switch, the refresh on
// the window's clock, the About window, pages, the editors' pop-up menu, Esc
// and shut-down.
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/shell/window_fixture.h"

namespace velund {
namespace {

using testing::WindowFixture;

// The preview opens flush against the main window's right edge and centred on its height with
// integer halves: left 100 + 512 = 612, top 50 + 459 / 2 - 171 / 2 = 50 + 229 - 85 = 194.
TEST_F(WindowFixture, PreviewWindowSitsRightOfTheMainWindowCentredOnItsHeight) {
    MainWindow& w = *window;
    w.form.setBounds({100, 50, 512, 459});
    w.previewWindow.form.resize(148, 171);
    w.SpeedButton35.click();
    ASSERT_TRUE(w.previewWindow.visible());
    EXPECT_EQ(w.previewWindow.bounds().left, 612);
    EXPECT_EQ(w.previewWindow.bounds().top, 50 + 459 / 2 - 171 / 2);
    EXPECT_TRUE(w.render.previewOn);
}

// Hiding the preview through FormClose only releases SpeedButton35; render.previewOn stays true.
// While the window is hidden, a showr call plus two seconds of timers paint nothing, and pressing
// the button again shows the window and paints exactly once.
TEST_F(WindowFixture, ClosingThePreviewReleasesTheButtonOnlyAndEditsDrawNothing) {
    MainWindow& w = *window;
    w.SpeedButton35.click();
    int redraws = 0;
    w.previewWindow.paintbox1.addObserver([&] { ++redraws; });
    w.previewWindow.FormClose();
    EXPECT_FALSE(w.SpeedButton35.down());
    EXPECT_TRUE(w.render.previewOn);  // the switch keeps its value
    w.showr();
    advance(2000);
    EXPECT_EQ(redraws, 0);
    w.SpeedButton35.click();  // down again: shown and redrawn at once
    EXPECT_TRUE(w.previewWindow.visible());
    EXPECT_EQ(redraws, 1);
}

// Ten edits arrive 100 ms apart, at start + 0, 100, …, 900. The test expects them to produce a
// single paint, 1550 ms after the first edit.
TEST_F(WindowFixture, TenEditsRedrawThePreviewOnce250MsAfterTheLast) {
    MainWindow& w = *window;
    w.FormCreate();
    w.SpeedButton35.click();
    int redraws = 0;
    Millis at = -1;
    w.previewWindow.paintbox1.addObserver([&] {
        ++redraws;
        at = clock.now();
    });
    // An edit every 100 ms; at a millisecond with an edit, the edit comes
    // before the timers.
    const Millis start = clock.now();
    for (int i = 0; i < 10; ++i) {
        if (i > 0) {
            advance(99);
            clock.advance(1);
        }
        // Alternates between "0.6" and "0.5", so each edit changes the text from the one before.
        w.userAction([&] { w.formPage.Edit1.setText(i % 2 ? "0.5" : "0.6"); });
        timers.runDue();
    }
    advance(2000);
    EXPECT_EQ(redraws, 1);
    EXPECT_EQ(at - start, 1550);
}

// With no outline set, the button only shows the Russian message and leaves the preview hidden.
TEST_F(WindowFixture, PreviewButtonWithoutAnOutlineSaysSo) {
    MainWindow& w = *window;
    w.design.outlineSet = false;
    w.SpeedButton35.click();
    ASSERT_EQ(messages().shown.size(), 1u);
    EXPECT_EQ(messages().shown[0], "Установите форму!");
    EXPECT_FALSE(w.previewWindow.visible());
}

// The About window is centred by integer halves: left 101 + (512 - 255) / 2 = 229, top 37 + (459 -
// 219) / 2 = 157. It hides again when the main window activates or when the author label is
// clicked.
TEST_F(WindowFixture, AboutWindowIsCentredOverTheMainWindowAndHidesOnActivation) {
    MainWindow& w = *window;
    w.about.FormCreate(MainWindow::kVersion);
    EXPECT_EQ(w.about.title.caption(), "Velund 0.84");
    EXPECT_FALSE(w.about.visible());
    w.form.setBounds({101, 37, 512, 459});
    w.about.form.resize(255, 219);
    w.N10Click();
    EXPECT_TRUE(w.about.visible());
    EXPECT_EQ(w.about.bounds().left, 101 + (512 - 255) / 2);
    EXPECT_EQ(w.about.bounds().top, 37 + (459 - 219) / 2);
    w.FormActivate();
    EXPECT_FALSE(w.about.visible());
    w.N10Click();
    w.about.authorClick();
    EXPECT_FALSE(w.about.visible());
}

// The help item and the About web link both open documentation.htm inside the environment's
// currentFolder, and the e-mail link opens a bare "mailto:". None of them shows a message.
TEST_F(WindowFixture, HelpAndAboutLinksGoToTheSystemsHandler) {
    MainWindow& w = *window;
    w.N9Click();
    w.about.emailClick();
    w.about.webClick();
    ASSERT_EQ(scripted.opener.opened.size(), 3u);
    EXPECT_EQ(scripted.opener.opened[0], "/nonexistent-velund-folder/documentation.htm");
    EXPECT_EQ(scripted.opener.opened[1], "mailto:");
    EXPECT_EQ(scripted.opener.opened[2], "/nonexistent-velund-folder/documentation.htm");
    EXPECT_TRUE(messages().shown.empty());
}

TEST_F(WindowFixture, PageChangeSetsTheNotFirstPageFlagAndClearsTheStatus) {
    MainWindow& w = *window;
    w.StatusBar1.setText("R: 255, G: 0, B: 0");
    w.TabbedNotebook1.setPageIndex(MainWindow::Center);
    EXPECT_TRUE(w.notFirstPage());
    EXPECT_EQ(w.StatusBar1.text(), "");
    w.TabbedNotebook1.setPageIndex(MainWindow::Rows);
    EXPECT_FALSE(w.notFirstPage());
}

// The pop-up menu acts on the last entered edge editor, and off the first
// page also on the centre editor.
TEST_F(WindowFixture, PopupCutTakesTheCentreEditorAlongOffTheFirstPage) {
    // The editors' text is Cyrillic, so the selection (0, 2) covers two characters, not two bytes;
    // for example, cutting it from "НИЗ" leaves "З".
    MainWindow& w = *window;
    w.Editor1.setDocument(RichTextDocument::fromPlainText(std::string_view("ВЕРХ")));
    w.Editor2.setDocument(RichTextDocument::fromPlainText(std::string_view("НИЗ")));
    w.editorc.setDocument(RichTextDocument::fromPlainText(std::string_view("ЦЕНТР")));
    for (RichEdit* e : {&w.Editor1, &w.Editor2, &w.editorc})
        e->edit().setSelection(0, 2);
    w.design.activeEditor = 2;

    w.N4Click();  // first page: the lower editor only
    EXPECT_EQ(w.texts.lowerRows.plainTextUtf8(), "З");
    EXPECT_EQ(w.texts.upperRows.plainTextUtf8(), "ВЕРХ");
    EXPECT_EQ(w.texts.centerLines.plainTextUtf8(), "ЦЕНТР");
    EXPECT_EQ(*scripted.clipboard.data(kMimePlainText), "НИ");

    // Off the first page, the cut acts on the upper editor (activeEditor 1) and also on the centre
    // editor. The clipboard ends up holding the centre's "ЦЕ" because that cut runs second.
    w.TabbedNotebook1.setPageIndex(MainWindow::Center);
    w.design.activeEditor = 1;
    w.N4Click();
    EXPECT_EQ(w.texts.upperRows.plainTextUtf8(), "РХ");
    EXPECT_EQ(w.texts.centerLines.plainTextUtf8(), "НТР");
    EXPECT_EQ(*scripted.clipboard.data(kMimePlainText), "ЦЕ");  // the centre editor went last

    w.TabbedNotebook1.setPageIndex(MainWindow::Rows);
    // Back on the first page, N12Click pastes the clipboard's "ЦЕ" at the upper editor's caret,
    // which the cut left at position 0.
    w.N12Click();  // paste into the upper editor, keeping the copied formats
    EXPECT_EQ(w.texts.upperRows.plainTextUtf8(), "ЦЕРХ");
}

TEST_F(WindowFixture, EscReleasedSetsTheFlagForThePlayer) {
    // Only key code 27 sets render.escPressed; 13 leaves it false.
    window->FormKeyUp(13);
    EXPECT_FALSE(window->render.escPressed);
    window->FormKeyUp(27);
    EXPECT_TRUE(window->render.escPressed);
}

// N6Click closes the window and deletes its private temporary folder recursively, including the
// file written into it here.
TEST_F(WindowFixture, ShutDownRemovesThePrivateFolderWithEverythingInIt) {
    MainWindow& w = *window;
    const std::filesystem::path folder = w.tempFolder().path();
    ASSERT_TRUE(std::filesystem::is_directory(folder));
    std::filesystem::create_directories(folder);
    {
        std::FILE* f = std::fopen((folder / "velundnew").c_str(), "wb");
        std::fclose(f);
    }
    w.N6Click();
    EXPECT_TRUE(w.closed());
    EXPECT_FALSE(std::filesystem::exists(folder));
}

}  // namespace
}  // namespace velund
