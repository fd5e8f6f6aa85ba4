// The rich-text editor as the user edits it: typing with the caret's
// attributes, deleting, selecting, formatting, the order of its change and
// selection-change reports, positions as the editor counts them, RTF.
#include "controls/rich_edit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/text/rtf.h"

namespace velund {
namespace {

CharFormat boldArial() {
    CharFormat f;
    f.bold = true;
    return f;
}

// An editor over its own document that logs what it reports.
struct Editor {
    RichTextDocument doc;
    RichEdit edit{"Editor1", doc};
    std::vector<std::string> log;

    explicit Editor(std::string_view text = {}) {
        doc = RichTextDocument::fromPlainText(text);
        edit.onChange = [this] { log.push_back("change:" + doc.plainTextUtf8()); };
        edit.onSelectionChange = [this] {
            log.push_back("selection:" + std::to_string(doc.selectionStart()) + "+" +
                          std::to_string(doc.selectionLength()));
        };
        edit.onKeyPress = [this](char32_t ch) { log.push_back("key:" + std::to_string(ch)); };
    }
};

TEST(RichEditTyping, TypedCharactersTakeTheCaretsAttributes) {
    Editor e;
    e.doc.append(U"Ж", boldArial());
    e.doc.append(U"\nб", CharFormat{});
    e.doc.setCaret(1);  // after the bold letter
    e.edit.keyPress(U'х');
    EXPECT_TRUE(e.doc.formatAt(1).bold);
    e.doc.setCaret(3);  // the start of the second line: the plain letter after it
    e.edit.keyPress(U'ы');
    EXPECT_FALSE(e.doc.formatAt(3).bold);
    EXPECT_EQ(e.doc.plainTextUtf8(), "Жх\nыб");
    EXPECT_EQ(e.doc.caret(), 4u);
}

TEST(RichEditTyping, KeysEditAsARichEditControlDoes) {
    struct Case {
        const char* text;
        std::size_t selStart, selLength;
        char32_t key;  // 0: the Delete key
        const char* expected;
        std::size_t caret;
    };
    const Case cases[] = {
        {"абв", 3, 0, RichEdit::kBackspace, "аб", 2},
        {"абв", 1, 1, RichEdit::kBackspace, "ав", 1},  // the selection goes
        {"абв", 1, 0, 0, "ав", 1},
        {"абв", 0, 2, 0, "в", 0},
        {"абв", 2, 0, RichEdit::kReturn, "аб\nв", 3},
        {"абв", 0, 3, U'x', "x", 1},  // typing replaces the selection
        {"абв", 1, 0, RichEdit::kTab, "а\tбв", 2},
        {"аб\nв", 3, 0, RichEdit::kBackspace, "абв", 2},  // joins the lines
    };
    for (const Case& c : cases) {
        Editor e(c.text);
        e.doc.setSelection(c.selStart, c.selLength);
        if (c.key == 0)
            e.edit.deleteForward();
        else
            e.edit.keyPress(c.key);
        EXPECT_EQ(e.doc.plainTextUtf8(), c.expected) << c.text << " " << c.selStart;
        EXPECT_EQ(e.doc.caret(), c.caret) << c.text << " " << c.selStart;
    }
}

TEST(RichEditTyping, KeysThatChangeNothingReportNothing) {
    Editor e("аб");
    e.doc.setCaret(0);
    e.edit.keyPress(RichEdit::kBackspace);  // nothing before the caret
    e.edit.keyPress(1);                     // a control code
    e.doc.setCaret(2);
    e.edit.deleteForward();  // nothing after the caret
    EXPECT_EQ(e.log, (std::vector<std::string>{"key:8", "key:1"}));
    EXPECT_EQ(e.doc.plainTextUtf8(), "аб");
}

TEST(RichEditReports, AKeySeenFirstThenTheChangeThenTheMovedCaret) {
    Editor e("а");
    e.doc.setCaret(1);
    e.edit.keyPress(U'б');
    EXPECT_EQ(e.log, (std::vector<std::string>{"key:1073", "change:аб", "selection:2+0"}));
}

TEST(RichEditReports, SelectingReportsOnlyAMove) {
    Editor e("абв");
    e.edit.select(0, 0);  // where it is: nothing
    e.edit.select(1, 2);
    e.edit.select(1, 5);  // clamped to the text: no move
    EXPECT_EQ(e.log, (std::vector<std::string>{"selection:1+2"}));
}

// The selection handler sees the change it follows: the font controls show
// the new format.
TEST(RichEditReports, FormattingWithoutASelectionChangesTheNextCharacterAndSelectsIt) {
    Editor e("абв");
    e.doc.setCaret(1);
    bool boldSeen = false;
    e.edit.onSelectionChange = [&] { boldSeen = e.doc.selectionFormat().bold; };
    FormatChange bold;
    bold.bold = true;
    e.edit.formatSelection(bold);
    EXPECT_TRUE(e.doc.formatAt(1).bold);
    EXPECT_FALSE(e.doc.formatAt(0).bold);
    EXPECT_FALSE(e.doc.formatAt(2).bold);
    EXPECT_EQ(e.doc.selectionStart(), 1u);
    EXPECT_EQ(e.doc.selectionLength(), 1u);
    EXPECT_TRUE(boldSeen);
    EXPECT_EQ(e.log.front(), "change:абв");
}

TEST(RichEditReports, ClearingAndReplacingTheContentReportChangeAndMove) {
    Editor e("абв");
    e.doc.setCaret(3);
    e.edit.clear();
    EXPECT_EQ(e.log, (std::vector<std::string>{"change:", "selection:0+0"}));
    e.log.clear();
    e.edit.setDocument(RichTextDocument::fromPlainText(std::string_view("где")));
    EXPECT_EQ(e.log, (std::vector<std::string>{"change:где"}));  // the caret stayed at 0
}

// A line break is two positions for the editor: "аб\nв" is а б CR LF в.
TEST(RichEditPositions, ALineBreakCountsTwice) {
    Editor e("аб\nв");
    EXPECT_EQ(e.edit.textLength(), 5u);
    struct Case {
        std::size_t editor, document;
    };
    const Case cases[] = {{0, 0}, {2, 2}, {3, 2}, {4, 3}, {5, 4}, {30000, 4}};
    for (const Case& c : cases)
        EXPECT_EQ(e.edit.documentPosition(c.editor), c.document) << c.editor;
    EXPECT_EQ(e.edit.editorPosition(3), 4u);
    e.edit.setSel(1, 3);  // б and the line break
    EXPECT_EQ(e.doc.selectionStart(), 1u);
    EXPECT_EQ(e.doc.selectionLength(), 2u);
    EXPECT_EQ(e.edit.selStart(), 1u);
    EXPECT_EQ(e.edit.selLength(), 3u);
    e.edit.setSel(30000, 0);  // after loading: the end of any shorter text
    EXPECT_EQ(e.doc.caret(), 4u);
}

TEST(RichEditRtf, TheWholeContentGoesOutAndComesBackWithItsFormats) {
    Editor e;
    e.doc.append(U"Жир", boldArial());
    CharFormat greek;
    greek.fontName = "Times New Roman";
    greek.charset = 161;
    greek.sizePt = 22;
    e.doc.append(U"\nΩ", greek);
    const std::string rtf = e.edit.saveRtf();

    Editor copy("старое");
    copy.edit.loadRtf(rtf);
    EXPECT_EQ(copy.doc, e.doc);
    EXPECT_EQ(copy.log.back(), "change:Жир\nΩ");
}

TEST(RichEditRtf, BytesThatAreNotRtfChangeNothing) {
    Editor e("текст");
    EXPECT_THROW(e.edit.loadRtf("not rtf"), RtfError);
    EXPECT_EQ(e.doc.plainTextUtf8(), "текст");
    EXPECT_TRUE(e.log.empty());
}

}  // namespace
}  // namespace velund
