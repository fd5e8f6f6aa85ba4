// Unsaved work: the "*" of the title, the question before a changed design
// or an unsaved raster is lost, saving to the current file, and what the
// open command says about files that are no designs.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "controls/entry_box.h"
#include "paramfile/parameters.h"
#include "platform/system/temp_folder.h"
#include "tests/shell/window_fixture.h"

namespace velund {
namespace {

using testing::WindowFixture;

struct UnsavedWork : WindowFixture {
    TempFolder files;
    UnsavedWork() { window->FormCreate(); }

    EntryBox& box(const char* name) { return window->registry.get<EntryBox>(name); }
    void type(const char* name, const std::string& text) {
        ASSERT_TRUE(window->userAction([&] { box(name).setText(text); })) << name;
    }
    bool run(void (MainWindow::*command)()) {
        return window->userAction([&] { (window.get()->*command)(); });
    }
    std::vector<std::string>& asked() { return messages().asked; }
    void answer(SaveAnswer a) { messages().answers.push_back(a); }
    std::string path(const char* name) { return files.file(name).string(); }
};

TEST_F(UnsavedWork, TheTitleMarksADesignThatDiffersFromItsFile) {
    EXPECT_EQ(window->form.caption(), "Velund 0.84");
    type("Edit1", "0.6");
    EXPECT_EQ(window->form.caption(), "Velund 0.84 — новая печать*");
    type("Edit1", "0.4");  // back to the start-up design
    EXPECT_EQ(window->form.caption(), "Velund 0.84");

    scripted.files.answers.push_back(path("seal.q80"));
    ASSERT_TRUE(run(&MainWindow::N1Click));
    EXPECT_EQ(window->form.caption(), "Velund 0.84 — seal.q80");
    type("Edit2", "0.3");
    EXPECT_EQ(window->form.caption(), "Velund 0.84 — seal.q80*");
    EXPECT_TRUE(window->designChanged());
}

TEST_F(UnsavedWork, SaveWritesTheCurrentFileAndSaveAsAsksForAName) {
    scripted.files.answers.push_back(path("seal"));
    ASSERT_TRUE(run(&MainWindow::N1Click));
    ASSERT_EQ(scripted.files.filters.size(), 1u);
    type("Edit1", "0.7");
    // No dialog the second time: the design goes to seal.q80.
    ASSERT_TRUE(run(&MainWindow::N1Click));
    EXPECT_EQ(scripted.files.filters.size(), 1u);
    EXPECT_EQ(window->designFile(), path("seal.q80"));
    EXPECT_FALSE(window->designChanged());
    EXPECT_EQ(window->form.caption(), "Velund 0.84 — seal.q80");

    scripted.files.answers.push_back(path("copy.q80"));
    ASSERT_TRUE(run(&MainWindow::SaveAsClick));
    EXPECT_EQ(scripted.files.filters.size(), 2u);
    EXPECT_EQ(scripted.files.askedOverwrite.back(), true);
    EXPECT_EQ(window->designFile(), path("copy.q80"));
    EXPECT_TRUE(std::filesystem::exists(path("copy.q80")));
    // A cancelled "Сохранить как…" keeps the file there is.
    ASSERT_TRUE(run(&MainWindow::SaveAsClick));
    EXPECT_EQ(window->designFile(), path("copy.q80"));
}

TEST_F(UnsavedWork, CommandsThatDiscardAChangedDesignAskFirst) {
    const struct {
        const char* command;
        void (MainWindow::*run)();
    } commands[] = {{"Создать новую печать", &MainWindow::SpeedButton41Click},
                    {"Открыть параметры", &MainWindow::N3Click}};
    for (const auto& c : commands) {
        SCOPED_TRACE(c.command);
        type("Edit1", "0.9");
        asked().clear();
        // Отмена: nothing happens, no dialog opens.
        answer(SaveAnswer::Cancel);
        const std::size_t dialogs = scripted.files.filters.size();
        ASSERT_TRUE(run(c.run));
        EXPECT_EQ(asked(), std::vector<std::string>{"Сохранить изменения в «новая печать»?"});
        EXPECT_EQ(box("Edit1").text(), "0.9");
        EXPECT_EQ(scripted.files.filters.size(), dialogs);
        // Сохранить: the save dialog, then the command (an open dialog
        // that is cancelled, or the new seal).
        answer(SaveAnswer::Save);
        scripted.files.answers.push_back(path("kept.q80"));
        ASSERT_TRUE(run(c.run));
        EXPECT_TRUE(std::filesystem::exists(path("kept.q80")));
        EXPECT_FALSE(window->designChanged());
        // Back to a new seal without a question: nothing has changed.
        asked().clear();
        ASSERT_TRUE(run(&MainWindow::SpeedButton41Click));
        EXPECT_TRUE(asked().empty());
        std::filesystem::remove(path("kept.q80"));
    }
    // Не сохранять: the design goes.
    type("Edit1", "0.9");
    answer(SaveAnswer::Discard);
    ASSERT_TRUE(run(&MainWindow::SpeedButton41Click));
    EXPECT_EQ(box("Edit1").text(), "0.4");
}

TEST_F(UnsavedWork, ClosingAsksAboutTheDesignAndAnUnsavedRaster) {
    EXPECT_TRUE(window->FormCloseQuery());
    EXPECT_TRUE(asked().empty());

    type("Edit1", "0.9");
    answer(SaveAnswer::Cancel);
    EXPECT_FALSE(window->FormCloseQuery());
    // Выход as well: the window stays open.
    answer(SaveAnswer::Cancel);
    ASSERT_TRUE(run(&MainWindow::N6Click));
    EXPECT_FALSE(window->closed());

    // A rendered raster that no picture file holds.
    answer(SaveAnswer::Discard);
    ASSERT_TRUE(run(&MainWindow::SpeedButton41Click));
    ASSERT_TRUE(window->userAction([&] { window->rasterPage.UpDown22.setPosition(250); }));
    ASSERT_TRUE(window->userAction([&] { window->rasterPage.SpeedButton3Click(); }));
    scripted.files.answers.push_back(path("raster.q80"));  // the design is saved
    ASSERT_TRUE(run(&MainWindow::N1Click));
    asked().clear();
    answer(SaveAnswer::Cancel);
    EXPECT_FALSE(window->FormCloseQuery());
    EXPECT_EQ(asked(), std::vector<std::string>{"Сохранить рисунок печати?"});
    // Сохранить runs the picture's save; once saved, nothing is asked.
    bool saveRan = false;
    window->onSavePicture = [&] {
        saveRan = true;
        window->pictureSaved();
        return true;
    };
    answer(SaveAnswer::Save);
    EXPECT_TRUE(window->FormCloseQuery());
    EXPECT_TRUE(saveRan);
    asked().clear();
    EXPECT_TRUE(window->FormCloseQuery());
    EXPECT_TRUE(asked().empty());
}

TEST_F(UnsavedWork, OpenNamesTheFileTheUserPickedAndSaysWhatIsWrongWithIt) {
    // A picture picked in the open dialog: its own name, and why it fails.
    const std::string png = path("severny.png");
    std::ofstream(png, std::ios::binary) << "\x89PNG\r\n\x1a\nnot a design at all";
    scripted.files.answers.push_back(png);
    EXPECT_FALSE(run(&MainWindow::N3Click));
    ASSERT_FALSE(messages().shown.empty());
    EXPECT_EQ(messages().shown.back(), "Файл «severny.png» не является файлом печати Velund");
    EXPECT_FALSE(std::filesystem::exists(png + ".q80"));
    EXPECT_EQ(window->form.caption(), "Velund 0.84");

    // A short file: the old text stays beside the explanation.
    const std::string shortFile = path("short.q80");
    std::ofstream(shortFile, std::ios::binary) << std::string(3, '\0');
    scripted.files.answers.push_back(shortFile);
    EXPECT_FALSE(run(&MainWindow::N3Click));
    EXPECT_EQ(messages().shown.back(),
              "Файл «short.q80» не является файлом печати Velund (Read beyond end of file)");

    // A design saved under a name without ".q80" opens under that name.
    saveParameterFile(path("design.old"), window->parameterTarget());
    scripted.files.answers.push_back(path("design.old"));
    ASSERT_TRUE(run(&MainWindow::N3Click));
    EXPECT_EQ(window->designFile(), path("design.old"));

    // A name typed without its extension still finds the file.
    scripted.files.answers.push_back(path("missing"));
    EXPECT_FALSE(run(&MainWindow::N3Click));
    EXPECT_EQ(messages().shown.back(),
              "Не удалось прочитать файл «missing.q80»: файл не найден (File not found)");
}

}  // namespace
}  // namespace velund
