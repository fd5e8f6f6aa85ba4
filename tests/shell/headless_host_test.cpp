// A host that turns off what only a user's window needs (the command line):
// no new-seal template, no undo files, no view or schematic painted; the raster drawn and
// finished is the same as the designer's.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "shell/main_window.h"
#include "tests/support/scripted_services.h"

namespace velund {
namespace {

struct Host {
    testing::ScriptedServices services;
    ManualClock clock;
    ClockTimers timers{clock};
    std::unique_ptr<MainWindow> window;

    explicit Host(bool headless) {
        WindowEnvironment env(services.services, timers);
        env.seed = 3;
        env.fontFamilies = std::vector<std::string>{"Arial"};
        env.newSealTemplate = !headless;
        env.undoHistory = !headless;
        env.views = !headless;
        window = std::make_unique<MainWindow>(env);
        window->FormCreate();
    }

    // "Создать" at 300 pixels, then a blur toward the top and a negative.
    void createAndFinish() {
        RasterPage& r = window->rasterPage;
        r.Edit13.setText("300");
        r.SpeedButton3.click();
        r.SpeedButton28.click();
        r.SpeedButton19.click();
        r.SpeedButton34.click();
    }

    // The template and undo files in the private folder.
    std::vector<std::string> tempFiles() const {
        std::vector<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator(window->tempFolder().path())) {
            const std::string name = e.path().filename().string();
            if (name.starts_with("velundnew") || name.starts_with("velundundo"))
                names.push_back(name);
        }
        return names;
    }
};

TEST(HeadlessHost, WritesNoTemplateOrUndoFilesAndPaintsNoView) {
    Host designer(false), headless(true);
    EXPECT_TRUE(std::filesystem::exists(designer.window->tempFolder().file("velundnew")));
    EXPECT_EQ(headless.tempFiles(), std::vector<std::string>{});

    designer.createAndFinish();
    headless.createAndFinish();
    EXPECT_EQ(designer.window->rasterPage.raster(), headless.window->rasterPage.raster());
    EXPECT_GT(designer.window->rasterPage.snapshots().count(), 0);
    EXPECT_TRUE(
        std::filesystem::exists(designer.window->tempFolder().file(UndoSnapshots::fileName(1))));
    EXPECT_EQ(headless.window->rasterPage.snapshots().count(), 0);
    EXPECT_EQ(headless.tempFiles(), std::vector<std::string>{});

    // The designer's view shows the seal; the headless one was never painted.
    const Bitmap& shown = designer.window->rasterPage.Image5.bitmap();
    const Bitmap& unpainted = headless.window->rasterPage.Image5.bitmap();
    EXPECT_NE(shown, unpainted);
    const Bitmap blank(unpainted.width(), unpainted.height(), unpainted.format());
    EXPECT_EQ(unpainted, blank);
    // Nor was its outline schematic, while the design values its drawing
    // keeps (the editor's radii in schematic pixels) are the designer's.
    const Bitmap& schematic = headless.window->formPage.sform.bitmap();
    EXPECT_NE(designer.window->formPage.sform.bitmap(), schematic);
    EXPECT_EQ(schematic, Bitmap(schematic.width(), schematic.height(), schematic.format()));
    const TSealDesign& d = designer.window->design;
    const TSealDesign& h = headless.window->design;
    EXPECT_GT(d.editorRadiusPx, 0);
    EXPECT_EQ(std::tie(h.editorRadiusPx, h.editorRadiusXPx, h.editorRadiusYPx),
              std::tie(d.editorRadiusPx, d.editorRadiusXPx, d.editorRadiusYPx));
    // The star box holds the row's star character in both; only the
    // designer's shows it in the face that draws it.
    const EntryBox& star = designer.window->rowParametersPage.LabeledEdit8;
    const EntryBox& headlessStar = headless.window->rowParametersPage.LabeledEdit8;
    EXPECT_FALSE(star.text().empty());
    EXPECT_EQ(headlessStar.text(), star.text());
    EXPECT_FALSE(star.fontName().empty());
    EXPECT_TRUE(headlessStar.fontName().empty());
}

}  // namespace
}  // namespace velund
