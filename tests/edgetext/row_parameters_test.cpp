// The "Параметры строк" page: the row switcher, the input rules of the row
// boxes, the stepping arrows, the underline colour and picture, the star
// sample and the settings of all rows.
#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <functional>

#include "edgetext/stars.h"
#include "platform/pixels/bmp.h"
#include "platform/system/temp_folder.h"
#include "platform/text/charset.h"
#include "platform/type/font_engine.h"
#include "text_pages_fixture.h"

namespace velund {
namespace {

using test_support::EdgePagesFixture;

struct RowParameters : EdgePagesFixture {
    // The row switcher's arrow, as often as asked.
    void switchRows(UpDownButton button, int times = 1) {
        for (int i = 0; i < times; ++i)
            ASSERT_TRUE(arrow("UpDown21", button));
    }
    int currentRow() const { return h.design.currentRow; }
};

TEST_F(RowParameters, StartUpShowsRowOne) {
    EXPECT_EQ(get<Label>("rowGroup").caption(), "Строка 1");
    EXPECT_EQ(box("LabeledEdit1").text(), "0.2");
    EXPECT_EQ(box("LabeledEdit2").text(), "0.1");
    EXPECT_EQ(box("LabeledEdit4").text(), "100");
    EXPECT_EQ(box("LabeledEdit6").text(), "100");
    EXPECT_EQ(box("LabeledEdit7").text(), "40");
    EXPECT_EQ(box("LabeledEdit5").text(), "0");
    EXPECT_EQ(box("LabeledEdit3").text(), "0");
    EXPECT_EQ(get<ComboBox>("ComboBox1").text(), "Снизу");
    EXPECT_EQ(box("Edit10").text(), "0.2");
    EXPECT_EQ(get<UpDown>("UpDown21").position(), 50);
    EXPECT_EQ(get<Panel>("Panel4").fontColor(), kWhite);
    // The underline's picture controls and the interval wait hidden.
    for (const char* name :
         {"LabeledEdit7", "UpDown17", "SpeedButton14", "Image1", "lineKindLabel", "CheckBox8",
          "CheckBox9", "Edit10", "UpDown10", "intervalLabel", "CheckBox11"})
        EXPECT_FALSE(h.registry.get<Control>(name).visible()) << name;
    EXPECT_EQ(h.design.rows[1], [] {
        TLineParams r;
        r.topMarginMm = 0.2;
        return r;
    }());
}

TEST_F(RowParameters, TheSwitcherStopsAtRowsOneAndFifty) {
    switchRows(UpDownButton::Up);
    EXPECT_EQ(currentRow(), 1);
    switchRows(UpDownButton::Down, 49);
    EXPECT_EQ(currentRow(), 50);
    EXPECT_EQ(get<Label>("rowGroup").caption(), "Строка 50");
    switchRows(UpDownButton::Down);
    EXPECT_EQ(currentRow(), 50);
    switchRows(UpDownButton::Up);
    EXPECT_EQ(currentRow(), 49);
    EXPECT_EQ(h.design.rows, startupDesign().rows);  // switching only shows
}

// Each box of the row group, a value typed while row 2 is shown, and the
// row field it goes to.
struct RowField {
    const char* box;
    const char* typed;
    std::function<double(const TLineParams&)> field;
    double stored;
};

const RowField kRowFields[] = {
    {"LabeledEdit1", "1.5", [](const TLineParams& r) { return r.topMarginMm; }, 1.5},
    {"LabeledEdit1", "-2", [](const TLineParams& r) { return r.topMarginMm; }, -2},
    {"LabeledEdit2", "0.7", [](const TLineParams& r) { return r.bottomMarginMm; }, 0.7},
    {"LabeledEdit3", "150", [](const TLineParams& r) { return r.shiftPct; }, 150},
    {"LabeledEdit3", "-20", [](const TLineParams& r) { return r.shiftPct; }, -20},
    {"LabeledEdit4", "0", [](const TLineParams& r) { return r.charWidthPct; }, 1},
    {"LabeledEdit4", "250", [](const TLineParams& r) { return r.charWidthPct; }, 250},
    {"LabeledEdit6", "-3", [](const TLineParams& r) { return r.charHeightPct; }, 1},
    {"LabeledEdit5", "-0.3", [](const TLineParams& r) { return r.underline.thicknessMm; }, 0},
    {"LabeledEdit5", "0.6", [](const TLineParams& r) { return r.underline.thicknessMm; }, 0.6},
    {"LabeledEdit7", "-5", [](const TLineParams& r) { return r.underline.count; }, 1},
    {"LabeledEdit7", "0", [](const TLineParams& r) { return r.underline.count; }, 0},
    {"LabeledEdit7", "1200", [](const TLineParams& r) { return r.underline.count; }, 1200},
};

TEST_F(RowParameters, ValuesTypedForRowTwoStayWithRowTwo) {
    for (const RowField& f : kRowFields) {
        switchRows(UpDownButton::Down);  // row 2
        ASSERT_EQ(currentRow(), 2);
        const TLineParams row1 = row(1);
        ASSERT_TRUE(type(f.box, f.typed)) << f.box << " " << f.typed;
        EXPECT_DOUBLE_EQ(f.field(row(2)), f.stored) << f.box << " " << f.typed;
        EXPECT_EQ(row(1), row1) << f.box << " " << f.typed;

        // Row 1 shows its own value, and row 2 still has what was typed.
        switchRows(UpDownButton::Up);
        EXPECT_EQ(row(1), row1) << f.box;
        EXPECT_DOUBLE_EQ(f.field(row(2)), f.stored) << f.box << " " << f.typed;
        switchRows(UpDownButton::Down);
        EXPECT_DOUBLE_EQ(f.field(row(2)), f.stored) << f.box << " " << f.typed;
        switchRows(UpDownButton::Up);
    }
}

// Values beyond the up-downs' ranges (a count of 0, a shift of 150 %) are
// shown as they are and survive being shown.
TEST_F(RowParameters, ValuesOutsideTheUpDownRangesAreShownAsTheyAre) {
    row(3).underline.count = 0;
    row(3).shiftPct = 150;
    row(3).charWidthPct = 1200;
    switchRows(UpDownButton::Down, 2);
    EXPECT_EQ(box("LabeledEdit7").text(), "0");
    EXPECT_EQ(box("LabeledEdit3").text(), "150");
    EXPECT_EQ(box("LabeledEdit4").text(), "1200");
    EXPECT_EQ(get<UpDown>("UpDown13").position(), 100);
    EXPECT_EQ(row(3).underline.count, 0);
    EXPECT_EQ(row(3).shiftPct, 150);
    EXPECT_EQ(row(3).charWidthPct, 1200);
}

TEST_F(RowParameters, TextThatIsNoNumberShowsTheErrorAndTheValueInUse) {
    const TLineParams before = row(1);
    EXPECT_FALSE(type("LabeledEdit1", "abc"));
    EXPECT_FALSE(type("LabeledEdit4", "1,5"));
    EXPECT_FALSE(type("LabeledEdit5", ""));
    EXPECT_EQ(h.messages().shown,
              (std::vector<std::string>{"'abc' is not a valid floating point value",
                                        "'1,5' is not a valid integer value",
                                        "'' is not a valid floating point value"}));
    EXPECT_EQ(row(1), before);
    // Each box shows the value in use again, so its arrow steps from that.
    EXPECT_EQ(box("LabeledEdit1").text(), "0.2");
    EXPECT_EQ(box("LabeledEdit4").text(), "100");
    EXPECT_EQ(box("LabeledEdit5").text(), "0");
    EXPECT_TRUE(arrow("UpDown11", UpDownButton::Up));
    EXPECT_EQ(box("LabeledEdit1").text(), "0.3");
    EXPECT_DOUBLE_EQ(row(1).topMarginMm, 0.3);
}

TEST_F(RowParameters, TheMarginArrowsTakeTheAbsoluteValueFirst) {
    struct Case {
        const char* box;
        const char* arrowName;
        const char* start;
        UpDownButton button;
        const char* shown;
        double stored;
    };
    const Case cases[] = {
        {"LabeledEdit1", "UpDown11", "-0.3", UpDownButton::Up, "0.4", 0.4},
        {"LabeledEdit1", "UpDown11", "0.05", UpDownButton::Down, "0", 0},
        {"LabeledEdit2", "UpDown12", "1", UpDownButton::Down, "0.9", 0.9},
        {"LabeledEdit5", "UpDown15", "0", UpDownButton::Up, "0.1", 0.1},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(type(c.box, c.start));
        ASSERT_TRUE(arrow(c.arrowName, c.button));
        EXPECT_EQ(box(c.box).text(), c.shown) << c.box << " " << c.start;
        const TLineParams& r = row(1);
        const double stored = std::string(c.box) == "LabeledEdit1"   ? r.topMarginMm
                              : std::string(c.box) == "LabeledEdit2" ? r.bottomMarginMm
                                                                     : r.underline.thicknessMm;
        EXPECT_DOUBLE_EQ(stored, c.stored) << c.box << " " << c.start;
    }
}

TEST_F(RowParameters, TheUnderlineColourAndItsComplementaryCaption) {
    struct Case {
        Color chosen, caption;
    };
    const Case cases[] = {{rgb(255, 0, 0), rgb(0, 255, 255)},
                          {kBlack, kWhite},
                          {rgb(10, 200, 30), rgb(245, 55, 225)}};
    for (const Case& c : cases) {
        h.scripted.colors.answers.push_back(c.chosen);
        get<Panel>("Panel4").click({});
        EXPECT_EQ(row(1).underlineColor, c.chosen);
        EXPECT_EQ(get<Panel>("Panel4").color(), c.chosen);
        EXPECT_EQ(get<Panel>("Panel4").fontColor(), c.caption);
    }
    // Cancelled: nothing changes and no redraw is asked for.
    const int redraws = h.showrCalls;
    get<Panel>("Panel4").click({});
    EXPECT_EQ(row(1).underlineColor, rgb(10, 200, 30));
    EXPECT_EQ(h.showrCalls, redraws);
}

TEST_F(RowParameters, TheStarSampleShowsTheSymbolTheSealDraws) {
    // The character the glyph engine draws for the star, and the face it
    // comes from: a pi font's byte is its symbol, never the letter of the
    // byte ("Y" for the six-pointed star of kind 8).
    struct Case {
        int kind;
        const char* text;
    };
    const Case known[] = {{1, "∗"}, {5, "•"}, {7, "☠"}, {8, "✡"}};
    FontEngine& engine = FontEngine::instance();
    UpDown& stars = get<UpDown>("UpDown20");
    for (int kind = 1; kind <= kStarKindCount; ++kind) {
        SCOPED_TRACE(kind);
        while (stars.position() < kind)
            ASSERT_TRUE(arrow("UpDown20", UpDownButton::Up));
        EXPECT_EQ(row(1).starKind, kind);
        LogFont font;
        font.faceName = starOf(kind).fontName;
        font.height = 16;
        const char32_t drawn = engine.drawnCodePoint(font, starCharacter(kind));
        const std::u32string shown = utf8ToUtf32(box("LabeledEdit8").sample());
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0], drawn);
        EXPECT_FALSE(shown[0] < 0x80 && std::isalnum(static_cast<int>(shown[0])));
        EXPECT_EQ(box("LabeledEdit8").fontName(),
                  engine.glyphSource(font, starCharacter(kind)).family);
        for (const Case& c : known)
            if (c.kind == kind) {
                EXPECT_EQ(box("LabeledEdit8").sample(), c.text);
            }
    }
    // Each row shows its own star.
    switchRows(UpDownButton::Down);
    EXPECT_EQ(utf8ToUtf32(box("LabeledEdit8").sample())[0],
              engine.drawnCodePoint(LogFont{"Symbol", 16}, starCharacter(1)));
    // The text a parameter file stores stays the star's Windows-1251 byte.
    EXPECT_EQ(box("LabeledEdit8").text(), "*");
    EXPECT_EQ(stars.position(), 1);
}

TEST_F(RowParameters, PicturesUnderlineShowsItsControlsAndTheCornerBoxesOnlyOnSegments) {
    struct Case {
        TOutlineKind kind;
        bool cornerBoxes;
    };
    const Case cases[] = {{TOutlineKind::Circle, false},
                          {TOutlineKind::Ellipse, false},
                          {TOutlineKind::Rectangle, true},
                          {TOutlineKind::Polygon, true}};
    for (const Case& c : cases) {
        h.design.outlineKind = c.kind;
        get<CheckBox>("CheckBox6").click();
        EXPECT_TRUE(row(1).underlineOfPictures);
        for (const char* name :
             {"LabeledEdit7", "UpDown17", "SpeedButton14", "Image1", "lineKindLabel"})
            EXPECT_TRUE(h.registry.get<Control>(name).visible()) << name;
        EXPECT_EQ(get<CheckBox>("CheckBox8").visible(), c.cornerBoxes);
        EXPECT_EQ(get<CheckBox>("CheckBox9").visible(), c.cornerBoxes);
        get<CheckBox>("CheckBox6").click();
        EXPECT_FALSE(get<SpeedButton>("SpeedButton14").visible());
        EXPECT_FALSE(get<CheckBox>("CheckBox8").visible());
    }
}

TEST_F(RowParameters, TheUnderlinePictureComesFromAFileThroughTheInkConversion) {
    TempFolder folder;
    // Left half dark grey (ink at threshold 128), right half light grey.
    Bitmap picture(8, 4, PixelFormat::Rgb32, rgb(200, 200, 200));
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            picture.setPixel(x, y, rgb(100, 120, 128));
    const auto file = folder.path() / "underline.bmp";
    writeBmpFile(file, picture);

    switchRows(UpDownButton::Down);  // row 2
    h.scripted.files.answers.push_back(file.string());
    ASSERT_TRUE(click("SpeedButton14"));
    EXPECT_EQ(h.scripted.files.filters.back(), "Bitmaps not packed (*.bmp)|*.bmp");
    const Bitmap& mask = h.design.underlineBitmaps[2];
    ASSERT_EQ(mask.width(), 8);
    EXPECT_EQ(mask.format(), PixelFormat::Mono1);
    EXPECT_EQ(mask.pixel(3, 3), kBlack);
    EXPECT_EQ(mask.pixel(4, 0), kWhite);
    EXPECT_EQ(get<Image>("Image1").bitmap(), mask);
    EXPECT_EQ(h.design.underlineBitmaps[1], startupDesign().underlineBitmaps[1]);

    // A file that cannot be read: the message, and the picture stays.
    std::ofstream(folder.path() / "broken.bmp") << "BM not really";
    for (const auto& bad : {folder.path() / "broken.bmp", folder.path() / "missing.bmp"}) {
        h.scripted.files.answers.push_back(bad.string());
        EXPECT_FALSE(click("SpeedButton14"));
        EXPECT_EQ(h.design.underlineBitmaps[2], get<Image>("Image1").bitmap());
        EXPECT_EQ(h.design.underlineBitmaps[2].width(), 8);
    }
    EXPECT_EQ(h.messages().shown.size(), 2u);
    EXPECT_EQ(h.messages().shown.back(),
              "cannot read " + (folder.path() / "missing.bmp").string() + ": no such file");
    // Cancelled: nothing.
    EXPECT_TRUE(click("SpeedButton14"));
    EXPECT_EQ(h.design.underlineBitmaps[2].width(), 8);

    // Switching shows each row's picture.
    switchRows(UpDownButton::Up);
    EXPECT_EQ(get<Image>("Image1").bitmap(), h.design.underlineBitmaps[1]);
}

TEST_F(RowParameters, TheSettingsOfAllRows) {
    get<CheckBox>("CheckBox3").click();
    EXPECT_TRUE(h.design.minimalMargin);
    get<CheckBox>("CheckBox10").click();
    EXPECT_TRUE(h.design.splitBySides);
    get<CheckBox>("CheckBox4").click();
    EXPECT_FALSE(h.design.autoDistribution);
    for (const char* name : {"Edit10", "UpDown10", "intervalLabel"})
        EXPECT_TRUE(h.registry.get<Control>(name).visible()) << name;
    ASSERT_TRUE(type("Edit10", "-1"));
    EXPECT_EQ(h.design.charIntervalMm, 0);
    ASSERT_TRUE(arrow("UpDown10", UpDownButton::Up));  // |−1| + 0.1
    EXPECT_DOUBLE_EQ(h.design.charIntervalMm, 1.1);
    get<CheckBox>("CheckBox4").click();
    EXPECT_TRUE(h.design.autoDistribution);
    EXPECT_FALSE(get<EntryBox>("Edit10").visible());
    EXPECT_EQ(h.showrCalls, 6);
}

}  // namespace
}  // namespace velund
