// The "Центр" page's text group: the input rules and stepping of the
// spacing and outline boxes, the font bar over the centre editor's own
// selection, and the angle quotes of all three editors.
#include <gtest/gtest.h>

#include <functional>

#include "center_page_fixture.h"

namespace velund {
namespace {

using test_support::CenterPageFixture;

// Adds a helper that replaces the centre editor's document with plain text and returns the editor,
// so a test can then place the caret or a selection.
struct CenterText : CenterPageFixture {
    RichEdit& centre(std::string_view text) {
        RichEdit& e = editor("editorc");
        e.setDocument(RichTextDocument::fromPlainText(text));
        return e;
    }
};

TEST_F(CenterText, StartUpShowsTheDesignsValues) {
    // The millimetre box Edit16 shows the point size times millimetres per point: 15 × 0.5 = 7.5.
    const std::pair<const char*, const char*> shown[] = {
        {"LabeledEdit16", "0.1"}, {"LabeledEdit17", "0.1"}, {"LabeledEdit13", "0.3"},
        {"Edit15", "0.5"},        {"Fontsizec", "15"},      {"Edit16", "7.5"},
        {"LabeledEdit9", "100"},  {"LabeledEdit10", "100"}, {"LabeledEdit11", "90"},
        {"LabeledEdit12", "90"},  {"LabeledEdit15", "0"},   {"LabeledEdit14", "0"},
    };
    for (const auto& [name, text] : shown)
        EXPECT_EQ(box(name).text(), text) << name;
    EXPECT_EQ(get<ComboBox>("ComboBox4").text(), "Default");
    // The font box shows Arial although Arial is not among the installed fonts passed in. The list
    // itself starts with DejaVu Sans, not with the first name passed to getfonts.
    EXPECT_EQ(get<ComboBox>("fontnamec").text(), "Arial");
    EXPECT_EQ(get<ComboBox>("fontnamec").items().front(), "DejaVu Sans");
    EXPECT_EQ(get<CheckBox>("CheckBox12").caption(), "Рисунок 1 в центре");
    EXPECT_TRUE(get<CheckBox>("CheckBox12").checked());
    EXPECT_EQ(get<Panel>("Panel5").fontColor(), kWhite);
    EXPECT_EQ(h.design.activeEditor, 1);
    EXPECT_EQ(h.texts.centerLines.defaultFormat().fontName, "Arial");
}

TEST_F(CenterText, InputRulesOfTheBoxes) {
    struct Case {
        const char* box;
        const char* typed;
        std::function<double(const TSealDesign&)> field;
        double stored;
        const char* shown;  // the box afterwards
    };
    // Out-of-range values are handled differently per box. Gaps and the outline width are clamped
    // to 0 and the box is rewritten. Millimetres per point below 0.1 becomes 0.1 in both the
    // design and the box. The percentages store 1 but the box keeps the typed text. "0.450" is
    // rewritten as "0.45".
    const Case cases[] = {
        {"LabeledEdit17", "-1", [](const TSealDesign& d) { return d.centerLineGapMm; }, 0, "0"},
        {"LabeledEdit16", "0.25", [](const TSealDesign& d) { return d.centerCharGapMm; }, 0.25,
         "0.25"},
        {"LabeledEdit13", "-0.5", [](const TSealDesign& d) { return d.outlineLineMm; }, 0, "0"},
        {"LabeledEdit13", "0.450", [](const TSealDesign& d) { return d.outlineLineMm; }, 0.45,
         "0.45"},
        {"Edit15", "0", [](const TSealDesign& d) { return d.centerMmPerPt; }, 0.1, "0.1"},
        {"Edit15", "-3", [](const TSealDesign& d) { return d.centerMmPerPt; }, 0.1, "0.1"},
        {"Edit15", "0.4", [](const TSealDesign& d) { return d.centerMmPerPt; }, 0.4, "0.4"},
        {"LabeledEdit9", "0", [](const TSealDesign& d) { return d.centerCharWidthPct; }, 1, "0"},
        {"LabeledEdit10", "-5", [](const TSealDesign& d) { return d.centerCharHeightPct; }, 1,
         "-5"},
        {"LabeledEdit10", "140", [](const TSealDesign& d) { return d.centerCharHeightPct; }, 140,
         "140"},
    };
    // Each case starts from the state the previous ones left. The design is compared with the
    // snapshot after copying in only the six fields the boxes own, so a change anywhere else fails
    // the case.
    for (const Case& c : cases) {
        const TSealDesign before = h.design;
        ASSERT_TRUE(type(c.box, c.typed)) << c.box << " " << c.typed;
        EXPECT_DOUBLE_EQ(c.field(h.design), c.stored) << c.box << " " << c.typed;
        EXPECT_EQ(box(c.box).text(), c.shown) << c.box << " " << c.typed;
        // Nothing else moved.
        TSealDesign expected = before;
        expected.centerLineGapMm = h.design.centerLineGapMm;
        expected.centerCharGapMm = h.design.centerCharGapMm;
        expected.outlineLineMm = h.design.outlineLineMm;
        expected.centerMmPerPt = h.design.centerMmPerPt;
        expected.centerCharWidthPct = h.design.centerCharWidthPct;
        expected.centerCharHeightPct = h.design.centerCharHeightPct;
        EXPECT_EQ(h.design, expected) << c.box;
    }
    // Edit16 follows the last Edit15 value: 15 points × 0.4 gives 6.
    EXPECT_EQ(box("Edit16").text(), "6");  // 15 points × 0.4
}

TEST_F(CenterText, TextThatIsNoNumberShowsTheErrorAndKeepsTheValue) {
    const TSealDesign before = h.design;
    // Each box refuses "x" and reports it. The floating point boxes and the integer size box give
    // different messages, the first and last of the seven checked here.
    for (const char* name : {"LabeledEdit16", "LabeledEdit17", "LabeledEdit13", "Edit15",
                             "LabeledEdit9", "LabeledEdit10", "Fontsizec"})
        EXPECT_FALSE(type(name, "x")) << name;
    EXPECT_EQ(h.messages().shown.size(), 7u);
    EXPECT_EQ(h.messages().shown.front(), "'x' is not a valid floating point value");
    EXPECT_EQ(h.messages().shown.back(), "'x' is not a valid integer value");
    EXPECT_EQ(h.design, before);
}

TEST_F(CenterText, TheArrowsStepByATenthNeverBelowZero) {
    struct Case {
        const char* arrowName;
        const char* box;
        const char* start;
        UpDownButton button;
        const char* shown;
    };
    // Unlike the picture offsets, these steps stop at zero: 0.05 stepped down gives 0, not -0.05.
    const Case cases[] = {
        {"UpDown24", "Edit15", "0.5", UpDownButton::Down, "0.4"},
        {"UpDown29", "LabeledEdit13", "0.3", UpDownButton::Up, "0.4"},
        {"UpDown33", "LabeledEdit16", "0.05", UpDownButton::Down, "0"},
        {"UpDown34", "LabeledEdit17", "0.3", UpDownButton::Up, "0.4"},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(type(c.box, c.start));
        ASSERT_TRUE(arrow(c.arrowName, c.button));
        EXPECT_EQ(box(c.box).text(), c.shown) << c.arrowName;
    }
    // Stepping Edit15 also updates the millimetre box: 15 × 0.4 = 6.
    EXPECT_DOUBLE_EQ(h.design.centerMmPerPt, 0.4);
    EXPECT_EQ(box("Edit16").text(), "6");
    EXPECT_DOUBLE_EQ(h.design.outlineLineMm, 0.4);
    EXPECT_EQ(h.design.centerCharGapMm, 0);
    EXPECT_DOUBLE_EQ(h.design.centerLineGapMm, 0.4);
}

TEST_F(CenterText, ASizeWithNothingSelectedChangesExactlyTheCharacterAfterTheCaret) {
    RichEdit& e = centre("abcd");
    // A length of 0 leaves only a caret, placed before the character at index 2.
    e.select(2, 0);
    // The new size goes only to the character after the caret, which ends up selected with start 2
    // and length 1.
    ASSERT_TRUE(type("Fontsizec", "30"));
    const RichTextDocument& d = h.texts.centerLines;
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_EQ(d.formatAt(i).sizePt, i == 2 ? 30 : 15) << i;
    // The millimetre box shows 30 points × 0.5 = 15.
    EXPECT_EQ(box("Edit16").text(), "15");
    EXPECT_EQ(d.selectionStart(), 2u);
    EXPECT_EQ(d.selectionLength(), 1u);
}

// Showing the selection's attributes selects nothing and changes nothing,
// also where the caret moves to characters of another size or font.
TEST_F(CenterText, MovingTheCaretOnlyShowsTheAttributes) {
    RichEdit& e = centre("ab");
    // Only the second character, 'b', gets the larger size, italic, another font and charset 161.
    FormatChange big;
    big.sizePt = 40;
    big.italic = true;
    big.fontName = "DejaVu Sans";
    big.charset = 161;
    e.edit().setFormat(1, 1, big);
    const RichTextDocument before = h.texts.centerLines;
    // The counter is cleared after the formatting, so only redraw requests caused by the caret
    // moves are counted.
    h.showrCalls = 0;
    // The caret ends before 'b', so the bar shows its attributes: 40 points, its font, Greek for
    // charset 161, italic pressed, and 40 × 0.5 = 20 mm.
    e.select(1, 0);
    e.select(0, 0);
    e.select(1, 0);
    EXPECT_EQ(h.texts.centerLines, before);
    EXPECT_EQ(h.texts.centerLines.selectionLength(), 0u);
    EXPECT_EQ(box("Fontsizec").text(), "40");
    EXPECT_EQ(get<ComboBox>("fontnamec").text(), "DejaVu Sans");
    EXPECT_EQ(get<ComboBox>("ComboBox4").text(), "Greek");
    EXPECT_TRUE(get<SpeedButton>("SpeedButton12").down());
    EXPECT_EQ(box("Edit16").text(), "20");
    EXPECT_EQ(h.showrCalls, 0);
}

TEST_F(CenterText, TheFontBarFormatsTheCentreSelection) {
    RichEdit& e = centre("abc");
    // Selects 'a' and 'b'; the third character keeps the start-up format.
    e.select(0, 2);
    ASSERT_TRUE(click("SpeedButton11"));
    ComboBox& fonts = get<ComboBox>("fontnamec");
    ASSERT_TRUE(user([&] { fonts.select(fonts.indexOf("Liberation Serif")); }));
    // Typed, not installed: not applied, and the box shows the font in use.
    EXPECT_FALSE(user([&] { fonts.type("Unlisted Font"); }));
    EXPECT_EQ(fonts.text(), "Liberation Serif");
    EXPECT_EQ(h.messages().shown.back(),
              "Шрифт «Unlisted Font» не установлен. Выберите шрифт из списка.");
    ComboBox& charsets = get<ComboBox>("ComboBox4");
    // Item 15 stores charset 204. Item 19, "Other", stores nothing, so 204 stays.
    ASSERT_TRUE(user([&] { charsets.select(15); }));
    ASSERT_TRUE(user([&] { charsets.select(19); }));  // "Other": nothing
    const RichTextDocument& d = h.texts.centerLines;
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_TRUE(d.formatAt(i).bold);
        EXPECT_EQ(d.formatAt(i).fontName, "Liberation Serif");
        EXPECT_EQ(d.formatAt(i).charset, 204);
    }
    EXPECT_FALSE(d.formatAt(2).bold);
    EXPECT_EQ(d.formatAt(2).fontName, "Arial");
    // The edge editors are untouched.
    EXPECT_TRUE(h.texts.upperRows.empty());
    EXPECT_EQ(h.texts.upperRows.defaultFormat(), h.texts.lowerRows.defaultFormat());
    EXPECT_GT(h.showrCalls, 0);  // through the editor's change handler
}

TEST_F(CenterText, TheFontDialogSetsTheSelectionAndTheBar) {
    RichEdit& e = centre("abc");
    e.select(1, 1);
    FontChoice chosen;
    chosen.name = "DejaVu Sans";
    chosen.sizePt = 0;  // below one point: one point
    chosen.bold = true;
    chosen.color = 0x00FF00;
    chosen.charset = 2;
    h.scripted.fonts.answers.push_back(chosen);
    // Clicking SpeedButton13 opens the font dialog, which takes the queued choice and applies it
    // to the selected character at index 1.
    ASSERT_TRUE(click("SpeedButton13"));
    const CharFormat& f = h.texts.centerLines.formatAt(1);
    EXPECT_EQ(f.fontName, "DejaVu Sans");
    EXPECT_EQ(f.sizePt, 1);
    EXPECT_TRUE(f.bold);
    EXPECT_EQ(f.color, 0x00FF00u);
    EXPECT_EQ(f.charset, 2);
    EXPECT_EQ(box("Fontsizec").text(), "1");
    // The millimetre box shows 1 point × 0.5 = 0.5, using the size after 0 is raised to one point.
    EXPECT_EQ(box("Edit16").text(), "0.5");
    // Charset 2 is shown as Symbol, and the bold and italic buttons follow the chosen style.
    EXPECT_EQ(get<ComboBox>("ComboBox4").text(), "Symbol");
    EXPECT_TRUE(get<SpeedButton>("SpeedButton11").down());
    EXPECT_FALSE(get<SpeedButton>("SpeedButton12").down());
}

TEST_F(CenterText, AngleQuotesConvertAllThreeEditorsWhenTurnedOnAndNothingWhenTurnedOff) {
    editor("Editor1").setDocument(RichTextDocument::fromPlainText(std::string_view("\"А\"")));
    editor("Editor2").setDocument(RichTextDocument::fromPlainText(std::string_view("«Б\"")));
    centre("a\"b\"c\"d");
    CheckBox& option = get<CheckBox>("CheckBox14");
    // Turning the option on converts the straight quotes already in all three editors, alternating
    // opening and closing marks. A straight quote after an open « closes it, so «Б" becomes «Б».
    option.click();
    EXPECT_EQ(h.texts.upperRows.plainTextUtf8(), "«А»");
    EXPECT_EQ(h.texts.lowerRows.plainTextUtf8(), "«Б»");
    EXPECT_EQ(h.texts.centerLines.plainTextUtf8(), "a«b»c«d");

    // The second click turns the option off. The recordKey hook then logs each key the centre
    // editor receives together with its editor type, which is 3 for the centre.
    option.click();
    std::vector<std::pair<int, char32_t>> keys;
    center.recordKey = [&](int editorType, char32_t ch) { keys.emplace_back(editorType, ch); };
    // Position 7 is the end of the seven-character centre text.
    editor("editorc").edit().setCaret(7);
    editor("editorc").typeText("\"");  // off: typed as it is
    EXPECT_EQ(h.texts.centerLines.plainTextUtf8(), "a«b»c«d\"");
    EXPECT_EQ(keys, (std::vector<std::pair<int, char32_t>>{{3, U'"'}}));
    // Typing into the centre editor leaves the upper rows as they were after the conversion.
    EXPECT_EQ(h.texts.upperRows.plainTextUtf8(), "«А»");
}

}  // namespace
}  // namespace velund
