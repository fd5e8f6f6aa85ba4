// The designer as a desktop program: its command line, the design named on
// it, what it keeps between runs (recent files, the folder of each file
// dialog), its icon and its version.
#include <QComboBox>
#include <QFileDialog>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <fstream>

#include "gui/about_frame.h"
#include "gui/app_icon.h"
#include "gui/qt_conversions.h"
#include "gui/services/qt_dialogs.h"
#include "gui/settings/designer_settings.h"
#include "gui/settings/recent_files.h"
#include "gui/startup_arguments.h"
#include "platform/system/data_folder.h"
#include "platform/system/version.h"
#include "tests/gui/gui_fixture.h"

namespace velund::gui::testing {
namespace {

namespace fs = std::filesystem;
using Action = StartupArguments::Action;

TEST(StartupArguments, RecorderWordsDesignFilesAndQuestions) {
    struct Case {
        std::vector<std::string> arguments;
        Action action;
        std::string firstArgument;
        std::string designFile;
    };
    const Case cases[] = {
        {{}, Action::Run, "", ""},
        {{"rec"}, Action::Run, "rec", ""},
        {{"demo"}, Action::Run, "demo", ""},
        // The recorder reads the first argument only, as it always did.
        {{"demo", "extra"}, Action::Run, "demo", ""},
        {{"firm.q80"}, Action::Run, "", "firm.q80"},
        {{"/home/u/Печати/фирма.q80"}, Action::Run, "", "/home/u/Печати/фирма.q80"},
        // A file that happens to be called like a word of the recorder.
        {{"./demo"}, Action::Run, "", "./demo"},
        {{"--", "-odd.q80"}, Action::Run, "", "-odd.q80"},
        {{"--help"}, Action::Help, "", ""},
        {{"-h"}, Action::Help, "", ""},
        {{"--version"}, Action::Version, "", ""},
        {{"-v"}, Action::Version, "", ""},
        {{"--bogus"}, Action::Error, "", ""},
        {{"a.q80", "b.q80"}, Action::Error, "", ""},
        {{""}, Action::Error, "", ""},
        {{"--"}, Action::Error, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.arguments));
        const StartupArguments a = parseStartupArguments(c.arguments);
        EXPECT_EQ(a.action, c.action);
        EXPECT_EQ(a.firstArgument, c.firstArgument);
        EXPECT_EQ(a.designFile, c.designFile);
        EXPECT_EQ(a.error.empty(), c.action != Action::Error);
    }
    EXPECT_EQ(startupVersion(), std::string("velund ") + kVersion + "\n");
    EXPECT_NE(startupUsage().find("rec"), std::string::npos);
}

TEST(RecentFiles, LatestFirstOnceEachAtMostEight) {
    struct Case {
        QStringList before;
        QString added;
        QStringList after;
    };
    const Case cases[] = {
        {{}, "/a.q80", {"/a.q80"}},
        {{"/a.q80", "/b.q80"}, "/c.q80", {"/c.q80", "/a.q80", "/b.q80"}},
        {{"/a.q80", "/b.q80", "/c.q80"}, "/b.q80", {"/b.q80", "/a.q80", "/c.q80"}},
        {{"/1", "/2", "/3", "/4", "/5", "/6", "/7", "/8"},
         "/9",
         {"/9", "/1", "/2", "/3", "/4", "/5", "/6", "/7"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(withRecentFile(c.before, c.added), c.after);
}

// The designer with its settings in a file of the test's folder.
struct SettingsFixture : GuiFixture {
    fs::path settingsFile = folder.path() / "config" / "velund.conf";
    std::unique_ptr<DesignerSettings> settings =
        std::make_unique<DesignerSettings>(QString::fromStdString(settingsFile.string()));

    void restart(const std::string& designFile = "") {
        startWith([&](DesignerSetup& setup) {
            setup.settings = settings.get();
            setup.designFile = designFile;
        });
        designer->show();
        QApplication::processEvents();
    }
    // A design saved through "Сохранить как…" with this radius.
    fs::path saveDesign(const std::string& name, const char* radius) {
        showPage(MainWindow::Outline);
        typeInto("Edit6", radius);
        const fs::path path = folder.path() / name;
        files.answers.push_back(path.string());
        frame().findChild<QAction*>("SaveAsItem")->trigger();
        return path;
    }
    QMenu* recentMenu() { return frame().findChild<QMenu*>("recentFilesMenu"); }
    QStringList recentTexts() {
        QStringList texts;
        for (QAction* a : recentMenu()->actions())
            texts << a->text();
        return texts;
    }
};

TEST_F(SettingsFixture, SavedAndOpenedDesignsAreRecentFilesInTheFileMenuBetweenRuns) {
    restart();
    ASSERT_NE(recentMenu(), nullptr);
    EXPECT_FALSE(recentMenu()->isEnabled());
    // It follows "Открыть параметры" in "Файл".
    const QList<QAction*> items = frame().findChild<QMenu*>("fileMenu")->actions();
    for (qsizetype i = 0; i + 1 < items.size(); ++i)
        if (items[i]->objectName() == "N3") {
            EXPECT_EQ(items[i + 1]->menu(), recentMenu());
        }

    const fs::path first = saveDesign("first.q80", "17");
    const fs::path second = saveDesign("second.q80", "12");
    EXPECT_EQ(recentTexts(), QStringList({"&1 second.q80", "&2 first.q80"}));

    // The next run has them; choosing one opens it as "Открыть параметры".
    settings = std::make_unique<DesignerSettings>(QString::fromStdString(settingsFile.string()));
    restart();
    EXPECT_EQ(model().design.radiusMm, 19);  // a new run starts with the start-up design
    EXPECT_EQ(recentTexts(), QStringList({"&1 second.q80", "&2 first.q80"}));
    recentMenu()->actions()[1]->trigger();
    QApplication::processEvents();
    EXPECT_EQ(model().designFile(), first.string());
    EXPECT_EQ(model().design.radiusMm, 17);
    EXPECT_EQ(recentTexts(), QStringList({"&1 first.q80", "&2 second.q80"}));
    EXPECT_TRUE(messages().empty());
    // No design value is kept in the settings.
    std::ifstream in(settingsFile);
    const std::string kept((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(kept.find("17"), std::string::npos);
    EXPECT_EQ(kept.find("radius"), std::string::npos);
}

TEST_F(SettingsFixture, AMissingRecentFileIsTakenOffWithAMessage) {
    restart();
    const fs::path kept = saveDesign("kept.q80", "17");
    const fs::path gone = saveDesign("gone.q80", "12");
    fs::remove(gone);
    recentMenu()->actions()[0]->trigger();
    QApplication::processEvents();
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0],
              fromQt(missingRecentFileMessage(QString::fromStdString(gone.string()))));
    EXPECT_EQ(recentTexts(), QStringList({"&1 kept.q80"}));
    EXPECT_EQ(settings->recentFiles(), QStringList({QString::fromStdString(kept.string())}));
    // Nothing else happened: the design last saved is still the one shown.
    EXPECT_EQ(model().designFile(), gone.string());
    EXPECT_EQ(model().design.radiusMm, 12);
}

TEST_F(SettingsFixture, TheDesignOnTheCommandLineOpensAfterStartUpAsOpenWould) {
    const fs::path saved = saveDesign("firm.q80", "15");
    restart(saved.string());
    EXPECT_EQ(model().designFile(), saved.string());
    EXPECT_EQ(model().design.radiusMm, 15);
    EXPECT_EQ(frame().windowTitle().toStdString(), "Velund 0.84 — firm.q80");
    EXPECT_TRUE(messages().empty());
    EXPECT_EQ(recentTexts().value(0), "&1 firm.q80");

    // A file that is not there: the message "Открыть параметры" gives for
    // it, and the start-up design stays.
    const std::string missing = (folder.path() / "missing.q80").string();
    files.answers.push_back(missing);
    frame().findChild<QAction*>("N3")->trigger();
    ASSERT_EQ(messages().size(), 1u);
    restart(missing);
    ASSERT_EQ(messages().size(), 2u);
    EXPECT_EQ(messages()[1], messages()[0]);
    EXPECT_EQ(model().designFile(), "");
    EXPECT_EQ(model().design.radiusMm, 19);
}

TEST(DialogFolders, EachFileDialogOpensWhereItWasLastConfirmedInTheNextRunToo) {
    TempFolder root;
    const fs::path designs = root.path() / "designs";
    const fs::path pictures = root.path() / "pictures";
    fs::create_directories(designs);
    fs::create_directories(pictures);
    const QString file = QString::fromStdString((root.path() / "velund.conf").string());
    const std::string designFilter = "Параметры Velund 0.8 (*.q80)|*.q80";
    const std::string pictureFilter = "Bitmaps not packed (*.bmp)|*.bmp";

    // Confirms the next dialog in `folder`, and notes where it opened.
    auto answerIn = [](const fs::path& folder, QString* openedIn) {
        QTimer::singleShot(0, [folder, openedIn] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            *openedIn = dialog->directory().absolutePath();
            dialog->setDirectory(QString::fromStdString(folder.string()));
            dialog->selectFile("x");
            static_cast<QDialog*>(dialog)->accept();
        });
    };
    QString openedIn;
    {
        DesignerSettings settings(file);
        QtFileDialogs dialogs;
        dialogs.setSettings(&settings);
        answerIn(designs, &openedIn);
        ASSERT_TRUE(dialogs.saveFile(designFilter, false).has_value());
        answerIn(pictures, &openedIn);
        ASSERT_TRUE(dialogs.saveFile(pictureFilter, false).has_value());
    }
    DesignerSettings settings(file);
    QtFileDialogs dialogs;
    dialogs.setSettings(&settings);
    answerIn(pictures, &openedIn);
    dialogs.saveFile(designFilter, false);
    EXPECT_EQ(openedIn.toStdString(), designs.string());
    answerIn(designs, &openedIn);
    dialogs.saveFile(pictureFilter, false);
    EXPECT_EQ(openedIn.toStdString(), pictures.string());
    EXPECT_NE(QtFileDialogs::dialogName(designFilter, true),
              QtFileDialogs::dialogName(designFilter, false));
}

TEST(ApplicationIcon, ComesFromTheIconsBesideTheDataFolder) {
    // The build tree's data folder has the icons the build drew.
    const QIcon icon = applicationIcon(dataFolder());
    ASSERT_FALSE(icon.isNull());
    for (int size : {16, 32, 48, 256})
        EXPECT_TRUE(icon.availableSizes().contains(QSize(size, size)));
}

TEST_F(GuiFixture, TheAboutTitleKeepsItsTextAndShowsTheVersionAsItsTooltip) {
    frame().findChild<QAction*>("N10")->trigger();
    auto* title = designer->aboutFrame().findChild<QLabel*>("Label1");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->text(), "Velund 0.84");
    EXPECT_NE(title->toolTip().indexOf(kVersion), -1) << title->toolTip().toStdString();
}

}  // namespace
}  // namespace velund::gui::testing
