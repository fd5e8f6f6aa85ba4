// The "Строки" page: the editors, the font bar over the active editor, the
// charset list, millimetres per point, the angle quotes of the edge editors.
#include <gtest/gtest.h>

#include "edgetext/text_editing.h"
#include "text_pages_fixture.h"

namespace velund {
namespace {

using test_support::EdgePagesFixture;

struct RowsPageTest : EdgePagesFixture {
    // An editor holding `text` in the start-up format, entered by the user.
    RichEdit& enterWith(const std::string& name, std::string_view text) {
        RichEdit& e = editor(name);
        e.setDocument(RichTextDocument::fromPlainText(text));
        e.enter();
        return e;
    }
};

TEST_F(RowsPageTest, StartUpLeavesTheUpperEditorActiveAndThreeMillimetres) {
    EXPECT_EQ(h.design.activeEditor, 1);
    EXPECT_EQ(box("Edit11").text(), "0.2");
    EXPECT_EQ(box("FontSize").text(), "15");
    EXPECT_EQ(box("Edit12").text(), "3");
    EXPECT_TRUE(box("Edit12").readOnly());
    const ComboBox& charsets = get<ComboBox>("ComboBox3");
    ASSERT_EQ(charsets.items().size(), 20u);
    EXPECT_EQ(charsets.items()[17], "Eruropean");
    EXPECT_EQ(charsets.text(), "Default");
    const ComboBox& fonts = get<ComboBox>("FontName");
    EXPECT_EQ(fonts.items(), (std::vector<std::string>{"arial narrow", "DejaVu Sans",
                                                       "Liberation Sans", "Liberation Serif"}));
    EXPECT_EQ(fonts.text(), "Arial");
    for (const RichTextDocument* d : {&h.texts.upperRows, &h.texts.lowerRows}) {
        EXPECT_EQ(d->defaultFormat().fontName, "Arial");
        EXPECT_EQ(d->defaultFormat().sizePt, 15);
    }
}

TEST(FontNames, SortedWithoutCaseThenByTheirOwnLettersEachOnce) {
    using Names = std::vector<std::string>;
    const struct {
        Names given, sorted;
    } cases[] = {
        {{}, {}},
        {{"b", "A", "c"}, {"A", "b", "c"}},
        {{"arial", "Arial", "ARIAL", "Arial"}, {"ARIAL", "Arial", "arial"}},
        {{"Sans", "Sans Mono", "sans", "Sans"}, {"Sans", "sans", "Sans Mono"}},
        {{"Zeta", "\xC3\xA9t\xC3\xA9", "Eta", "eta"}, {"Eta", "eta", "Zeta", "\xC3\xA9t\xC3\xA9"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(sortedFontNames(c.given), c.sorted);
}

TEST_F(RowsPageTest, TypedStraightQuotesBecomeAngleQuotesWhenTheOptionIsOn) {
    get<CheckBox>("CheckBox14").click();
    struct Case {
        const char* before;  // already in the editor, caret at its end
        const char* typed;
        const char* after;
    };
    const Case cases[] = {
        {"", "\"word\"", "«word»"},
        {"«", "\"", "«»"},
        {"»", "\"", "»«"},
        {"a", "\"b\"c\"d", "a«b»c«d"},
    };
    for (const Case& c : cases) {
        RichEdit& e = enterWith("Editor1", c.before);
        e.edit().setCaret(e.document().length());
        ASSERT_TRUE(user([&] { e.typeText(c.typed); }));
        EXPECT_EQ(e.document().plainTextUtf8(), c.after) << c.before << c.typed;
        EXPECT_EQ(e.document().caret(), e.document().length());
    }
}

TEST_F(RowsPageTest, BoldWithTheCaretInTheLowerEditorMakesTheNextCharacterBoldAndSelectsIt) {
    RichEdit& e = enterWith("Editor2", "АБВ");
    e.select(1, 0);
    h.showrCalls = 0;
    ASSERT_TRUE(click("BoldButton"));
    const RichTextDocument& d = h.texts.lowerRows;
    EXPECT_TRUE(d.formatAt(1).bold);
    EXPECT_FALSE(d.formatAt(0).bold);
    EXPECT_FALSE(d.formatAt(2).bold);
    EXPECT_EQ(d.selectionStart(), 1u);
    EXPECT_EQ(d.selectionLength(), 1u);
    EXPECT_TRUE(get<SpeedButton>("BoldButton").down());
    EXPECT_FALSE(h.texts.upperRows.formatAt(0).bold);
    EXPECT_EQ(h.showrCalls, 1);  // through the editor's change handler

    ASSERT_TRUE(click("BoldButton"));  // up again: bold removed
    EXPECT_FALSE(d.formatAt(1).bold);
    EXPECT_FALSE(get<SpeedButton>("BoldButton").down());
}

TEST_F(RowsPageTest, MillimetresPerPointAndTheSizeInMillimetres) {
    struct Case {
        const char* typed;
        double stored;
        const char* shown;
        const char* sizeMm;  // for 15 points
    };
    const Case cases[] = {
        {"0.2", 0.2, "0.2", "3"},   {"0", 0.1, "0.1", "1.5"},    {"-2", 0.1, "0.1", "1.5"},
        {"0.3", 0.3, "0.3", "4.5"}, {"1e-1", 0.1, "0.1", "1.5"},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(type("Edit11", c.typed)) << c.typed;
        EXPECT_DOUBLE_EQ(h.design.edgeMmPerPt, c.stored) << c.typed;
        EXPECT_EQ(box("Edit11").text(), c.shown) << c.typed;
        EXPECT_EQ(box("Edit12").text(), c.sizeMm) << c.typed;
    }
    // An empty box is passed over; text that is no number keeps the factor.
    EXPECT_TRUE(type("Edit11", ""));
    EXPECT_FALSE(type("Edit11", "abc"));
    EXPECT_DOUBLE_EQ(h.design.edgeMmPerPt, 0.1);
    ASSERT_EQ(h.messages().shown.size(), 1u);
    EXPECT_EQ(h.messages().shown[0], "'abc' is not a valid floating point value");
}

TEST_F(RowsPageTest, TheMillimetreArrowsStepTheFactorAndTheSizeFollows) {
    ASSERT_TRUE(arrow("UpDown16", UpDownButton::Up));
    EXPECT_DOUBLE_EQ(h.design.edgeMmPerPt, 0.3);
    EXPECT_EQ(box("Edit12").text(), "4.5");
    EXPECT_DOUBLE_EQ(h.design.lastStepValue, 0.30000000000000004);
    for (int i = 0; i < 4; ++i)
        ASSERT_TRUE(arrow("UpDown16", UpDownButton::Down));
    // 0.3 → 0.2 → 0.1 → 0 (stored as 0.1) → 0
    EXPECT_DOUBLE_EQ(h.design.edgeMmPerPt, 0.1);
    EXPECT_EQ(box("Edit11").text(), "0.1");
}

TEST_F(RowsPageTest, TheSizeBoxSizesTheSelectionAndShowsMillimetres) {
    RichEdit& e = enterWith("Editor1", "АБВ");
    e.select(0, 2);
    ASSERT_TRUE(type("FontSize", "20"));
    EXPECT_EQ(h.texts.upperRows.formatAt(0).sizePt, 20);
    EXPECT_EQ(h.texts.upperRows.formatAt(1).sizePt, 20);
    EXPECT_EQ(h.texts.upperRows.formatAt(2).sizePt, 15);
    EXPECT_EQ(box("Edit12").text(), "4");
    // Up-down arrows step the size box.
    ASSERT_TRUE(arrow("UpDown14", UpDownButton::Up));
    EXPECT_EQ(h.texts.upperRows.formatAt(0).sizePt, 21);
    // Not a number: the message, and the size stays.
    EXPECT_FALSE(type("FontSize", "x1"));
    EXPECT_EQ(h.messages().shown.back(), "'x1' is not a valid integer value");
    EXPECT_EQ(h.texts.upperRows.formatAt(0).sizePt, 21);
}

TEST_F(RowsPageTest, TheCharsetListShowsTheSelectionsCharset) {
    struct Case {
        int charset;
        const char* shown;
    };
    const Case cases[] = {{204, "Cyrillic(Russian)"}, {254, "Other"}, {1, "Default"}, {0, "ANSI"},
                          {238, "Eruropean"},         {2, "Symbol"}};
    for (const Case& c : cases) {
        CharFormat f;
        f.charset = static_cast<std::uint8_t>(c.charset);
        RichEdit& e = editor("Editor1");
        e.setDocument(RichTextDocument::fromPlainText(std::string_view("Ы"), f));
        e.select(0, 1);
        EXPECT_EQ(get<ComboBox>("ComboBox3").text(), c.shown) << c.charset;
    }
}

TEST_F(RowsPageTest, ChoosingACharsetSetsItOnTheSelectionExceptOther) {
    RichEdit& e = enterWith("Editor1", "ab");
    e.select(0, 2);
    ComboBox& list = get<ComboBox>("ComboBox3");
    ASSERT_TRUE(user([&] { list.select(9); }));  // Greek
    EXPECT_EQ(h.texts.upperRows.formatAt(1).charset, 161);
    ASSERT_TRUE(user([&] { list.select(19); }));  // Other: nothing
    EXPECT_EQ(h.texts.upperRows.formatAt(1).charset, 161);
}

// The font controls follow the active editor, not the one whose selection
// moved: entering Editor2 and then moving the mouse selection in Editor1
// shows Editor2's selection.
TEST_F(RowsPageTest, FontControlsFollowTheActiveEditor) {
    CharFormat big;
    big.sizePt = 40;
    big.bold = true;
    editor("Editor2").setDocument(RichTextDocument::fromPlainText(std::string_view("Н"), big));
    editor("Editor1").setDocument(RichTextDocument::fromPlainText(std::string_view("В")));
    editor("Editor2").enter();
    editor("Editor2").select(0, 1);
    editor("Editor1").select(0, 1);  // with the mouse, without entering
    EXPECT_EQ(box("FontSize").text(), "40");
    EXPECT_TRUE(get<SpeedButton>("BoldButton").down());
    EXPECT_EQ(box("Edit12").text(), "8");
    // Filling the controls changed nothing in either editor.
    EXPECT_EQ(h.texts.upperRows.formatAt(0).sizePt, 15);
    EXPECT_EQ(h.texts.lowerRows.formatAt(0).sizePt, 40);
}

TEST_F(RowsPageTest, OnlyANamePickedFromTheListSetsTheFont) {
    RichEdit& e = enterWith("Editor1", "АБ");
    e.select(0, 1);
    ComboBox& fonts = get<ComboBox>("FontName");
    ASSERT_TRUE(user([&] { fonts.select(fonts.indexOf("DejaVu Sans")); }));
    EXPECT_EQ(h.texts.upperRows.formatAt(0).fontName, "DejaVu Sans");
    ASSERT_TRUE(user([&] { fonts.type("Liberation Serif"); }));  // typed, as listed
    EXPECT_EQ(h.texts.upperRows.formatAt(0).fontName, "Liberation Serif");
    // A name no installed font has changes nothing, says so and gives way
    // to the font in use.
    EXPECT_FALSE(user([&] { fonts.type("No Such Font"); }));
    EXPECT_EQ(h.texts.upperRows.formatAt(0).fontName, "Liberation Serif");
    EXPECT_EQ(fonts.text(), "Liberation Serif");
    EXPECT_EQ(h.messages().shown.back(),
              "Шрифт «No Such Font» не установлен. Выберите шрифт из списка.");
    // Letter case aside, a listed name is that font.
    ASSERT_TRUE(user([&] { fonts.type("dejavu sans"); }));
    EXPECT_EQ(h.texts.upperRows.formatAt(0).fontName, "DejaVu Sans");
    EXPECT_EQ(fonts.text(), "DejaVu Sans");
}

// A font that is not installed comes in with loaded text; it is shown and
// kept (the glyph engine substitutes it when drawing).
TEST_F(RowsPageTest, AFontThatIsNotInstalledIsShownAndKept) {
    CharFormat missing;
    missing.fontName = "Velund Missing Font";
    RichEdit& e = editor("Editor1");
    e.setDocument(RichTextDocument::fromPlainText(std::string_view("АБ"), missing));
    e.select(0, 2);
    EXPECT_EQ(get<ComboBox>("FontName").text(), "Velund Missing Font");
    EXPECT_EQ(get<ComboBox>("FontName").itemIndex(), -1);
    ASSERT_TRUE(type("FontSize", "30"));
    EXPECT_EQ(h.texts.upperRows.formatAt(0).fontName, "Velund Missing Font");
    EXPECT_EQ(h.texts.upperRows.formatAt(0).sizePt, 30);
}

TEST_F(RowsPageTest, TheFontDialogStartsFromTheSelectionAndSetsEverythingItShows) {
    RichEdit& e = enterWith("Editor1", "АБ");
    e.select(1, 0);
    FontChoice chosen;
    chosen.name = "DejaVu Sans";
    chosen.sizePt = 25;
    chosen.bold = true;
    chosen.italic = true;
    chosen.underline = true;
    chosen.strikeOut = true;
    chosen.color = 0x0000FF;
    chosen.charset = 204;
    h.scripted.fonts.answers.push_back(chosen);
    ASSERT_TRUE(click("SpeedButton1"));

    ASSERT_EQ(h.scripted.fonts.initials.size(), 1u);
    EXPECT_EQ(h.scripted.fonts.initials[0].name, "Arial");
    EXPECT_EQ(h.scripted.fonts.initials[0].sizePt, 15);
    const CharFormat& f = h.texts.upperRows.formatAt(1);
    EXPECT_EQ(f.fontName, "DejaVu Sans");
    EXPECT_EQ(f.sizePt, 25);
    EXPECT_TRUE(f.bold && f.italic && f.underline && f.strikeOut);
    EXPECT_EQ(f.color, 0x0000FFu);
    EXPECT_EQ(f.charset, 204);
    EXPECT_EQ(h.texts.upperRows.formatAt(0).sizePt, 15);
    EXPECT_EQ(get<ComboBox>("FontName").text(), "DejaVu Sans");
    EXPECT_EQ(box("FontSize").text(), "25");
    EXPECT_EQ(box("Edit12").text(), "5");
    EXPECT_EQ(get<ComboBox>("ComboBox3").text(), "Cyrillic(Russian)");
    EXPECT_TRUE(get<SpeedButton>("BoldButton").down());
    EXPECT_TRUE(get<SpeedButton>("ItalicButton").down());

    // Cancelled: nothing changes.
    const RichTextDocument before = h.texts.upperRows;
    const int redraws = h.showrCalls;
    ASSERT_TRUE(click("SpeedButton1"));
    EXPECT_EQ(h.texts.upperRows, before);
    EXPECT_EQ(h.showrCalls, redraws);
}

TEST_F(RowsPageTest, TheClearButtonsEmptyTheirEditor) {
    editor("Editor1").setDocument(RichTextDocument::fromPlainText(std::string_view("ВЕРХ")));
    editor("Editor2").setDocument(RichTextDocument::fromPlainText(std::string_view("НИЗ")));
    h.showrCalls = 0;
    ASSERT_TRUE(click("SpeedButton10"));
    EXPECT_TRUE(h.texts.lowerRows.empty());
    EXPECT_EQ(h.texts.upperRows.plainTextUtf8(), "ВЕРХ");
    EXPECT_EQ(h.showrCalls, 1);
    ASSERT_TRUE(click("SpeedButton9"));
    EXPECT_TRUE(h.texts.upperRows.empty());
    EXPECT_EQ(h.texts.upperRows.defaultFormat().fontName, "Arial");
}

TEST_F(RowsPageTest, TypedCharactersPassTheKeyHandlersAndAskForARedraw) {
    std::vector<std::pair<int, char32_t>> keys;
    rows.recordKey = [&](int editorType, char32_t ch) { keys.emplace_back(editorType, ch); };
    editor("Editor1").enter();
    editor("Editor1").keyPress(U'Ж');
    editor("Editor1").keyPress(RichEdit::kBackspace);
    editor("Editor1").keyPress(U'Я');
    editor("Editor2").keyPress(U'н');
    EXPECT_EQ(keys, (std::vector<std::pair<int, char32_t>>{
                        {1, U'Ж'}, {1, RichEdit::kBackspace}, {1, U'Я'}, {2, U'н'}}));
    EXPECT_EQ(h.texts.upperRows.plainTextUtf8(), "Я");
    EXPECT_EQ(h.texts.lowerRows.plainTextUtf8(), "н");
    EXPECT_EQ(h.showrCalls, 4);
}

}  // namespace
}  // namespace velund
