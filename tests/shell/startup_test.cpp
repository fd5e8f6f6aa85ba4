// Right after start-up the design and the controls hold the start-up values.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "tests/shell/window_fixture.h"

namespace velund {
namespace {

using testing::WindowFixture;

struct Started : WindowFixture {
    Started() { window->FormCreate(); }
    template <class T>
    T& ctl(const char* name) {
        return window->registry.get<T>(name);
    }
};

TEST_F(Started, DesignIsTheStartUpDesign) {
    const TSealDesign& d = window->design;
    TSealDesign expected = startupDesign();
    // Values the start-up sequence derives on its way.
    expected.editorRadiusPx = expected.editorRadiusXPx = expected.editorRadiusYPx = 71;
    expected.innerRadiusMm = d.innerRadiusMm;
    expected.editorMouseX = d.editorMouseX;
    expected.editorMouseY = d.editorMouseY;
    EXPECT_EQ(d.outlineKind, TOutlineKind::Circle);
    EXPECT_TRUE(d.outlineSet);
    EXPECT_EQ(d.sizeMm, 40);
    EXPECT_EQ(d.radiusMm, 19);
    EXPECT_EQ(d.radiusXMm, 19);
    EXPECT_EQ(d.radiusYMm, 19);
    EXPECT_EQ(d.frameLine1Mm, 0.4);
    EXPECT_EQ(d.frameLine2Mm, 0.2);
    EXPECT_EQ(d.frameGapMm, 0.4);
    EXPECT_EQ(d.frameColor, 0u);
    EXPECT_EQ(d.editorRadiusPx, 71);
    EXPECT_EQ(d.rows[1].topMarginMm, 0.2);
    EXPECT_EQ(d.rows[2].topMarginMm, 0);
    EXPECT_TRUE(d.pictures[1].inCenter);
    EXPECT_FALSE(d.pictures[2].inCenter);
    EXPECT_TRUE(d == expected) << "a design field differs from the start-up value";
    EXPECT_TRUE(window->texts == startupTexts());
    EXPECT_EQ(d.activeEditor, 1);  // the upper editor ends active
}

TEST_F(Started, ControlsShowTheStartUpValues) {
    const struct {
        const char* box;
        const char* text;
    } boxes[] = {{"Edit6", "19"},           {"Edit7", "19"},           {"Edit1", "0.4"},
                 {"Edit2", "0.2"},          {"Edit3", "0.4"},          {"Edit4", "1.5"},
                 {"Edit5", "40"},           {"Edit13", "1000"},        {"LabeledEdit18", "21"},
                 {"LabeledEdit19", "29.7"}, {"LabeledEdit20", "10.5"}, {"LabeledEdit21", "10"},
                 {"Edit11", "0.2"},         {"Edit12", "3"},           {"Edit15", "0.5"},
                 {"LabeledEdit13", "0.3"},  {"LabeledEdit16", "0.1"},  {"LabeledEdit17", "0.1"},
                 {"LabeledEdit1", "0.2"},   {"LabeledEdit2", "0.1"},   {"Edit10", "0.2"}};
    for (const auto& b : boxes) {
        SCOPED_TRACE(b.box);
        EXPECT_EQ(ctl<EntryBox>(b.box).text(), b.text);
    }
    EXPECT_EQ(ctl<EntryBox>("FontSize").text(), "15");
    EXPECT_EQ(ctl<ComboBox>("FontName").text(), "Arial");
    EXPECT_EQ(ctl<ComboBox>("ComboBox3").items().size(), 20u);
    EXPECT_EQ(ctl<ComboBox>("ComboBox3").itemIndex(), 0);
    EXPECT_EQ(ctl<ComboBox>("ComboBox4").text(), "Default");
    EXPECT_EQ(ctl<UpDown>("UpDown21").position(), 50);  // row 1
    EXPECT_EQ(ctl<UpDown>("UpDown32").position(), 5);   // picture 1
    EXPECT_TRUE(ctl<CheckBox>("CheckBox12").checked());
    EXPECT_EQ(ctl<CheckBox>("CheckBox12").caption(), "Рисунок 1 в центре");
    EXPECT_TRUE(ctl<CheckBox>("CheckBox4").checked());
    EXPECT_EQ(ctl<SpinEdit>("SpinEdit1").value(), 40);
    EXPECT_EQ(ctl<SpinEdit>("spinedit2").value(), 3);
    EXPECT_EQ(ctl<UpDown>("UpDown5").position(), 40);
    EXPECT_EQ(ctl<UpDown>("UpDown22").position(), 1000);
    EXPECT_TRUE(ctl<SpeedButton>("SpeedButton28").down());
    EXPECT_FALSE(ctl<SpeedButton>("SpeedButton35").down());
    EXPECT_EQ(ctl<Label>("vers").caption(), "0.84");
    EXPECT_FALSE(ctl<Label>("vers").visible());
    EXPECT_EQ(ctl<StatusBar>("StatusBar1").text(), "");
    EXPECT_EQ(ctl<Image>("sform").cursor(), CursorShape::Arrow);
    // The frame sample: line 1 rows 0..12, line 2 from row 25.
    const Bitmap& sample = ctl<Image>("Image2").bitmap();
    EXPECT_EQ(sample.pixel(40, 11), 0u);
    EXPECT_EQ(sample.pixel(40, 18), 0xFFFFFFu);
    EXPECT_EQ(sample.pixel(40, 26), 0u);
    // The raster: a blank 16-bit 1000 × 1000 bitmap.
    const Bitmap& raster = ctl<Image>("Image3").bitmap();
    EXPECT_EQ(raster.width(), 1000);
    EXPECT_EQ(raster.height(), 1000);
    EXPECT_EQ(raster.format(), PixelFormat::Rgb16);
    EXPECT_TRUE(std::all_of(raster.pixels().begin(), raster.pixels().end(),
                            [](Color c) { return c == 0xFFFFFFu; }));
}

// Start-up leaves a blank raster whatever the page held before it: a
// marked pixel, another side or another format.
TEST_F(Started, RasterIsBlankWhateverThePageHeldBefore) {
    struct Case {
        const char* name;
        Bitmap before;
        int markX = -1;
    };
    const Case cases[] = {
        {"marked pixel", Bitmap(1000, 1000, PixelFormat::Rgb16), 999},
        {"other side", Bitmap(600, 600, PixelFormat::Rgb16)},
        {"other format", Bitmap(1000, 1000, PixelFormat::Rgb32)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        window = makeWindow('.');
        Image& image = window->registry.get<Image>("Image3");
        image.setBitmap(c.before);
        if (c.markX >= 0) image.bitmap().setPixel(c.markX, 999, 0);
        window->FormCreate();
        const Bitmap& raster = window->registry.get<Image>("Image3").bitmap();
        EXPECT_EQ(raster.width(), 1000);
        EXPECT_EQ(raster.height(), 1000);
        EXPECT_EQ(raster.format(), PixelFormat::Rgb16);
        EXPECT_TRUE(std::all_of(raster.pixels().begin(), raster.pixels().end(),
                                [](Color p) { return p == 0xFFFFFFu; }));
    }
}

TEST_F(Started, CommaSeparatorShowsCommas) {
    window = makeWindow(',');
    window->FormCreate();
    EXPECT_EQ(ctl<EntryBox>("Edit1").text(), "0,4");
    EXPECT_EQ(ctl<EntryBox>("LabeledEdit19").text(), "29,7");
    EXPECT_EQ(window->design.frameLine1Mm, 0.4);
}

TEST_F(Started, WindowIsCentredAndThePrivateFolderExists) {
    const Bounds& b = window->form.bounds();
    EXPECT_EQ(b.left, 1280 / 2 - b.width / 2);
    EXPECT_EQ(b.top, 1024 / 2 - b.height / 2);
    EXPECT_TRUE(std::filesystem::is_directory(window->tempFolder().path()));
    const auto perms = std::filesystem::status(window->tempFolder().path()).permissions();
    EXPECT_EQ(perms & std::filesystem::perms::all, std::filesystem::perms::owner_all);
}

TEST_F(Started, ThePreviewRequestOfStartUpDrawsNothingWhileThePreviewIsOff) {
    int redraws = 0;
    window->previewWindow.paintbox1.addObserver([&] { ++redraws; });
    advance(2000);
    EXPECT_EQ(redraws, 0);
    EXPECT_FALSE(window->Timer1.enabled());
    EXPECT_FALSE(window->Timer2.enabled());
}

}  // namespace
}  // namespace velund
