// The "Центр" page's pictures: the switcher filling every control, the
// input rules, loading a picture file, the brightness slider, and the
// "Подрисунок" group.
#include <gtest/gtest.h>

#include <fstream>

#include "center_page_fixture.h"
#include "platform/pixels/bmp.h"
#include "platform/pixels/png_writer.h"
#include "platform/system/temp_folder.h"

namespace velund {
namespace {

using test_support::CenterPageFixture;

// The picture controls that "Рисунок N в центре" shows and hides.
const char* const kPictureControls[] = {
    "Image4",        "SpeedButton16", "Panel5",        "brightnessLabel",    "TrackBar1",
    "CheckBox13",    "LabeledEdit11", "UpDown27",      "LabeledEdit12",      "UpDown28",
    "LabeledEdit15", "UpDown31",      "LabeledEdit14", "pictureOffsetLabel", "UpDown30"};

// Adds to the page fixture a temporary folder for picture files, and helpers that drive the
// picture switcher, write grey test files and load them through the scripted file dialog.
struct CenterPictures : CenterPageFixture {
    TempFolder folder;

    // Clicks one arrow at a time until the design's current picture is n: Down moves to the next
    // picture and Up to the previous one. The switcher counts the other way round, so picture 1
    // sits at position 5 and picture 5 at position 1.
    void switchTo(int n) {
        UpDown& switcher = get<UpDown>("UpDown32");
        while (h.design.currentPicture < n)
            ASSERT_TRUE(arrow("UpDown32", UpDownButton::Down));
        while (h.design.currentPicture > n)
            ASSERT_TRUE(arrow("UpDown32", UpDownButton::Up));
        ASSERT_EQ(switcher.position(), 6 - n);
    }
    // A grey picture file: grey `level` on the left half, white on the right.
    std::string greyFile(const std::string& name, int level, bool png = false) {
        // The bitmap has 10 × 6 = 60 pixels. Columns 0 to 4 get the grey level, so 30 pixels are
        // grey and 30 white, which gives the ink counts of 0, 30 and 60 used below.
        Bitmap b(10, 6, PixelFormat::Rgb32, kWhite);
        for (int y = 0; y < 6; ++y)
            for (int x = 0; x < 5; ++x)
                b.setPixel(x, y, rgb(level, level, level));
        const auto path = folder.path() / name;
        if (png)
            writePngFile(b, path.string());
        else
            writeBmpFile(path, b);
        return path.string();
    }
    // The queued path is the answer the scripted file dialog gives when SpeedButton16 is clicked.
    // The result is the click's own, false when the page reports a failure.
    bool load(const std::string& path) {
        h.scripted.files.answers.push_back(path);
        return click("SpeedButton16");
    }
    // Counts only pixels that are exactly black, so a one-bit mask made from a file is measured by
    // how many of its pixels became ink.
    static long inkOf(const Bitmap& b) {
        long n = 0;
        for (Color c : b.pixels())
            n += c == kBlack;
        return n;
    }
};

TEST_F(CenterPictures, SwitchingFillsEveryControlFromTheShownPicture) {
    TCenterPicture& p3 = picture(3);
    // Picture 3 gets a value unlike its start-up one in every field the controls show, so each
    // control can be checked against it.
    p3.bitmap = Bitmap(3, 2, PixelFormat::Mono1, kBlack);
    p3.color = rgb(255, 0, 0);
    p3.widthPct = 45;
    p3.heightPct = 1200;
    p3.offsetXMm = -1.5;
    p3.offsetYMm = 0.25;
    p3.inCenter = false;
    p3.autoSize = false;
    // These copies are taken before switching, so the test can prove that filling the controls
    // writes nothing back into either picture.
    const TCenterPicture expected3 = p3;
    const TCenterPicture expected1 = picture(1);

    switchTo(3);
    EXPECT_EQ(get<CheckBox>("CheckBox12").caption(), "Рисунок 3 в центре");
    EXPECT_FALSE(get<CheckBox>("CheckBox12").checked());
    EXPECT_FALSE(get<CheckBox>("CheckBox13").checked());
    EXPECT_EQ(get<Panel>("Panel5").color(), rgb(255, 0, 0));
    // The caption colour on the panel is the complement of the picture colour, 255 minus each
    // component, so red 255,0,0 gives 0,255,255.
    EXPECT_EQ(get<Panel>("Panel5").fontColor(), rgb(0, 255, 255));
    EXPECT_EQ(box("LabeledEdit11").text(), "45");
    EXPECT_EQ(box("LabeledEdit12").text(), "1200");
    EXPECT_EQ(box("LabeledEdit15").text(), "-1.5");
    EXPECT_EQ(box("LabeledEdit14").text(), "0.25");
    EXPECT_EQ(get<Image>("Image4").bitmap(), expected3.bitmap);
    // A picture that is not in the centre hides its controls. Picture 1 is in the centre at
    // start-up, so switching back shows them again.
    for (const char* name : kPictureControls)
        EXPECT_FALSE(h.registry.get<Control>(name).visible()) << name;

    switchTo(1);
    EXPECT_EQ(picture(1), expected1);
    EXPECT_EQ(picture(3), expected3);
    EXPECT_EQ(get<CheckBox>("CheckBox12").caption(), "Рисунок 1 в центре");
    EXPECT_EQ(box("LabeledEdit12").text(), "90");
    for (const char* name : kPictureControls)
        EXPECT_TRUE(h.registry.get<Control>(name).visible()) << name;

    // The switcher stops at pictures 1 and 5.
    ASSERT_TRUE(arrow("UpDown32", UpDownButton::Up));
    EXPECT_EQ(h.design.currentPicture, 1);
    switchTo(5);
    ASSERT_TRUE(arrow("UpDown32", UpDownButton::Down));
    EXPECT_EQ(h.design.currentPicture, 5);
}

TEST_F(CenterPictures, TheControlsStoreIntoTheShownPicture) {
    switchTo(2);
    // Picture 2 starts outside the centre and with automatic size, so each click flips its stored
    // flag to the opposite.
    get<CheckBox>("CheckBox12").click();
    EXPECT_TRUE(picture(2).inCenter);
    get<CheckBox>("CheckBox13").click();
    EXPECT_FALSE(picture(2).autoSize);
    ASSERT_TRUE(type("LabeledEdit11", "120"));
    ASSERT_TRUE(type("LabeledEdit12", "0"));  // kept; such a picture is not drawn
    ASSERT_TRUE(type("LabeledEdit15", "2.5"));
    ASSERT_TRUE(arrow("UpDown28", UpDownButton::Up));  // tied: from 0, within 1..999
    // The colour answer is queued before the click, because clicking Panel5 opens the colour
    // dialog that takes it.
    h.scripted.colors.answers.push_back(rgb(0, 0, 200));
    get<Panel>("Panel5").click({});
    EXPECT_EQ(picture(2).widthPct, 120);
    // The height is 2, not 1: the arrow keeps to its range of 1 to 999, so it steps up from its
    // lowest position 1 rather than from the 0 in the box.
    EXPECT_EQ(picture(2).heightPct, 2);
    EXPECT_EQ(picture(2).offsetXMm, 2.5);
    EXPECT_EQ(picture(2).color, rgb(0, 0, 200));
    // 255 minus each component of 0,0,200 gives 255,255,55.
    EXPECT_EQ(get<Panel>("Panel5").fontColor(), rgb(255, 255, 55));
    // Edits reach only the shown picture, so picture 1 keeps its start-up value.
    EXPECT_EQ(picture(1), startupDesign().pictures[1]);

    // Text that is not a number, and a fraction in the integer width box, are both refused. The
    // stored values stay, and each refusal adds one message, two in all.
    EXPECT_FALSE(type("LabeledEdit14", "1..2"));
    EXPECT_FALSE(type("LabeledEdit11", "9.5"));
    EXPECT_EQ(picture(2).offsetYMm, 0);
    EXPECT_EQ(picture(2).widthPct, 120);
    EXPECT_EQ(h.messages().shown.size(), 2u);
}

TEST_F(CenterPictures, OffsetsStepByATenthWithTheirSign) {
    struct Case {
        const char* arrowName;
        const char* box;
        const char* start;
        UpDownButton button;
        const char* shown;
        double stored;
    };
    // Down subtracts and Up adds 0.1 to the value as typed. There is no rounding to a tenth and
    // the value may cross zero, so 0.05 becomes -0.05 and -0.05 becomes 0.05.
    const Case cases[] = {
        {"UpDown31", "LabeledEdit15", "0", UpDownButton::Down, "-0.1", -0.1},
        {"UpDown31", "LabeledEdit15", "0.05", UpDownButton::Down, "-0.05", -0.05},
        {"UpDown31", "LabeledEdit15", "-0.05", UpDownButton::Up, "0.05", 0.05},
        {"UpDown30", "LabeledEdit14", "-2", UpDownButton::Up, "-1.9", -1.9},
        {"UpDown30", "LabeledEdit14", "0.1", UpDownButton::Down, "0", 0},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(type(c.box, c.start));
        ASSERT_TRUE(arrow(c.arrowName, c.button));
        EXPECT_EQ(box(c.box).text(), c.shown) << c.arrowName << " " << c.start;
        // LabeledEdit15 holds the horizontal offset of the shown picture and LabeledEdit14 the
        // vertical one; the shown picture is picture 1 here.
        const double stored =
            std::string(c.box) == "LabeledEdit15" ? picture(1).offsetXMm : picture(1).offsetYMm;
        // The stored value is compared with a tolerance because steps of 0.1 are not exact in
        // binary, while the shown text must match exactly.
        EXPECT_DOUBLE_EQ(stored, c.stored) << c.arrowName << " " << c.start;
    }
}

TEST_F(CenterPictures, LoadingAFileMakesTheInkMaskAtTheSlidersThreshold) {
    struct Case {
        const char* name;
        int grey;
        bool png;
        long ink;  // at the start-up threshold 128
    };
    // At threshold 128, grey 100 and grey 128 turn the 30 grey pixels into ink and grey 200 gives
    // none. So a pixel exactly at the threshold counts as ink, and the white half never does at
    // this threshold.
    const Case cases[] = {
        {"dark.bmp", 100, false, 30}, {"light.bmp", 200, false, 0}, {"dark.png", 128, true, 30}};
    switchTo(2);
    // The colour is set before loading, so the check on colorAtLoad shows that the picture's
    // colour is recorded at the moment of each load.
    picture(2).color = rgb(1, 2, 3);
    for (const Case& c : cases) {
        ASSERT_TRUE(load(greyFile(c.name, c.grey, c.png))) << c.name;
        // The mask keeps the file's 10-pixel width and has one bit per pixel, for the BMP and the
        // PNG files alike.
        EXPECT_EQ(picture(2).bitmap.width(), 10);
        EXPECT_EQ(picture(2).bitmap.format(), PixelFormat::Mono1);
        EXPECT_EQ(inkOf(picture(2).bitmap), c.ink) << c.name;
        EXPECT_EQ(get<Image>("Image4").bitmap(), picture(2).bitmap);
        EXPECT_EQ(picture(2).colorAtLoad, rgb(1, 2, 3));
    }
    // The filter checked is the one passed with the last dialog request.
    EXPECT_EQ(h.scripted.files.filters.back(), CenterPage::kPictureFilter);
    EXPECT_EQ(picture(1), startupDesign().pictures[1]);
}

TEST_F(CenterPictures, AFileThatCannotBeReadIsReportedAndThePictureStays) {
    const Bitmap before = picture(1).bitmap;
    // The first file starts with the PNG signature but has no valid data after it. The second is
    // plain text under a BMP name, and the third does not exist.
    std::ofstream(folder.path() / "broken.png") << "\x89PNG\r\n\x1a\n broken";
    std::ofstream(folder.path() / "text.bmp") << "hello";
    const std::string bad[] = {(folder.path() / "broken.png").string(),
                               (folder.path() / "text.bmp").string(),
                               (folder.path() / "missing.bmp").string()};
    for (const std::string& path : bad) {
        EXPECT_FALSE(load(path)) << path;
        EXPECT_EQ(picture(1).bitmap, before);
        EXPECT_EQ(get<Image>("Image4").bitmap(), before);
    }
    // There is one message per failed file. The first one, for the broken PNG, is not checked
    // here.
    ASSERT_EQ(h.messages().shown.size(), 3u);
    EXPECT_EQ(h.messages().shown[1], "Not a BMP, PNG or JPEG picture");
    EXPECT_EQ(h.messages().shown[2],
              "cannot read " + (folder.path() / "missing.bmp").string() + ": no such file");
    // None of the failures asked for a redraw.
    EXPECT_EQ(h.showrCalls, 0);
    // No answer is queued, so the dialog returns nothing. That is not a failure, and the click
    // still succeeds.
    EXPECT_TRUE(click("SpeedButton16"));  // cancelled: nothing
    EXPECT_EQ(picture(1).bitmap, before);
}

TEST_F(CenterPictures, TheBrightnessSliderRethresholdsTheShownPicture) {
    ASSERT_TRUE(load(greyFile("grey.bmp", 150)));
    EXPECT_EQ(inkOf(picture(1).bitmap), 0);  // 150 > 128
    TrackBar& slider = get<TrackBar>("TrackBar1");
    // The positions used here map to thresholds as 255 minus the position. Position 100 gives 155,
    // above grey 150, so the 30 grey pixels become ink. Position 0 gives 255, so the white half
    // becomes ink as well.
    ASSERT_TRUE(user([&] { slider.setPosition(100); }));  // threshold 155
    // The design stores the slider position, not the threshold.
    EXPECT_EQ(h.design.pictureBrightness, 100);
    EXPECT_EQ(inkOf(picture(1).bitmap), 30);
    EXPECT_EQ(get<Image>("Image4").bitmap(), picture(1).bitmap);
    ASSERT_TRUE(user([&] { slider.setPosition(0); }));  // threshold 255: all ink
    EXPECT_EQ(inkOf(picture(1).bitmap), 60);

    // Another picture shown: the slider leaves picture 1 alone.
    switchTo(2);
    // Picture 2 was never loaded from a file, so the slider has nothing to remake it from and its
    // bitmap must stay as it was.
    const Bitmap picture2 = picture(2).bitmap;
    ASSERT_TRUE(user([&] { slider.setPosition(127); }));
    EXPECT_EQ(picture(2).bitmap, picture2);
    EXPECT_EQ(inkOf(picture(1).bitmap), 60);
    // Back on picture 1 it follows the slider again.
    switchTo(1);
    // Position 126 gives threshold 129, which is below 150, so picture 1 is remade from its file
    // with no ink at all.
    ASSERT_TRUE(user([&] { slider.setPosition(126); }));
    EXPECT_EQ(inkOf(picture(1).bitmap), 0);
}

// A picture replaced since it was loaded (a parameter file, a new seal) has
// no file behind it: the slider only stores its position.
TEST_F(CenterPictures, TheSliderNeverRemakesAPictureFromAnotherFile) {
    // After loading, the bitmap is replaced by one that did not come from the file. Position 0
    // would turn every pixel of the file into ink, so an unchanged 4 × 4 bitmap shows that the
    // file was not used.
    ASSERT_TRUE(load(greyFile("grey.bmp", 150)));
    const Bitmap replaced(4, 4, PixelFormat::Mono1, kBlack);
    picture(1).bitmap = replaced;
    ASSERT_TRUE(user([&] { get<TrackBar>("TrackBar1").setPosition(0); }));
    EXPECT_EQ(picture(1).bitmap, replaced);
    EXPECT_EQ(h.design.pictureBrightness, 0);
}

TEST_F(CenterPictures, TheSubPictureGroup) {
    // At start-up the sub-picture is outside the centre and has no bitmap.
    EXPECT_FALSE(h.design.subPicture.inCenter);
    EXPECT_TRUE(h.design.subPicture.bitmap.empty());
    get<CheckBox>("CheckBox15").click();
    EXPECT_TRUE(h.design.subPicture.inCenter);
    // The queued path answers the click on SpeedButton43, the sub-picture's load button. Grey 10
    // turns the 30 grey pixels into ink.
    h.scripted.files.answers.push_back(greyFile("sub.png", 10, true));
    ASSERT_TRUE(click("SpeedButton43"));
    EXPECT_EQ(inkOf(h.design.subPicture.bitmap), 30);
    EXPECT_EQ(get<Image>("Image6").bitmap(), h.design.subPicture.bitmap);
    // The width slider stops at 200, so 250 is stored as 200. The height slider takes 40 as it is.
    ASSERT_TRUE(user([&] { get<TrackBar>("TrackBar5").setPosition(250); }));  // up to 200
    ASSERT_TRUE(user([&] { get<TrackBar>("TrackBar6").setPosition(40); }));
    EXPECT_EQ(h.design.subPicture.widthPct, 200);
    EXPECT_EQ(h.design.subPicture.heightPct, 40);
    // UpDown42 steps the horizontal offset down from 0 to -0.1, and UpDown43 steps the vertical
    // one up from the typed 1.5 to 1.6.
    ASSERT_TRUE(arrow("UpDown42", UpDownButton::Down));
    ASSERT_TRUE(type("LabeledEdit23", "1.5"));
    ASSERT_TRUE(arrow("UpDown43", UpDownButton::Up));
    EXPECT_DOUBLE_EQ(h.design.subPicture.offsetXMm, -0.1);
    EXPECT_DOUBLE_EQ(h.design.subPicture.offsetYMm, 1.6);
    // A file that cannot be read leaves the sub-picture.
    const Bitmap before = h.design.subPicture.bitmap;
    h.scripted.files.answers.push_back((folder.path() / "missing.png").string());
    EXPECT_FALSE(click("SpeedButton43"));
    EXPECT_EQ(h.design.subPicture.bitmap, before);
    // The message list holds only this entry, so none of the earlier steps reported anything.
    EXPECT_EQ(h.messages().shown,
              (std::vector<std::string>{"cannot read " + (folder.path() / "missing.png").string() +
                                        ": no such file"}));
    // The centre pictures are untouched.
    EXPECT_EQ(h.design.pictures, startupDesign().pictures);
}

}  // namespace
}  // namespace velund
