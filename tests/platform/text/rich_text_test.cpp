/*
 * Checks RichTextDocument, a UTF-32 text that holds a CharFormat for each character, a default
 * format, and a caret with a selection. The tests cover line and position queries, plain-text
 * conversion, and the format that inserted text picks. They also cover erase, replace, partial
 * changes through FormatChange, run merging, selection clamping and equality. convertToAngleQuotes
 * turns straight double quotes into « and » while keeping each character's format. kA, kB and kC
 * differ from one another, so each expected format shows where a character's format came from.
 */
#include "platform/text/rich_text.h"

#include <gtest/gtest.h>

#include "platform/text/angle_quotes.h"

namespace velund {
namespace {

// Builds a format that differs from the default CharFormat only in font name and size.
CharFormat font(std::string name, int size) {
    CharFormat f;
    f.fontName = std::move(name);
    f.sizePt = size;
    return f;
}

CharFormat bold(CharFormat f) {
    f.bold = true;
    return f;
}

const CharFormat kA = font("Arial", 10);
const CharFormat kB = font("Times New Roman", 20);
const CharFormat kC = font("Courier New", 30);

// "ab" in A, then "\n" in A, then "cd" in B: two lines of different fonts.
RichTextDocument twoLines() {
    // The default is kC, which no character uses, so any check that yields kC shows the default
    // was taken.
    RichTextDocument doc(kC);
    doc.append(U"ab\n", kA);
    doc.append(U"cd", kB);
    return doc;
}

TEST(RichText, LinesAndLinearPositions) {
    // The trailing line break starts a fourth, empty line at position 8, which equals the length.
    RichTextDocument doc = RichTextDocument::fromPlainText(U"ab\n\ncde\n", kA);
    EXPECT_EQ(doc.length(), 8u);
    ASSERT_EQ(doc.lineCount(), 4u);
    EXPECT_EQ(doc.lineStart(1), 3u);
    EXPECT_EQ(doc.lineStart(2), 4u);
    EXPECT_EQ(doc.lineStart(3), 8u);
    EXPECT_EQ(doc.lineText(0), U"ab");
    EXPECT_EQ(doc.lineText(1), U"");
    EXPECT_EQ(doc.lineText(2), U"cde");
    EXPECT_EQ(doc.lineText(3), U"");
    // A line past the last gives an empty vector rather than failing.
    EXPECT_TRUE(doc.line(4).empty());

    RichTextDocument empty;
    // An empty document still has one empty line.
    EXPECT_EQ(empty.lineCount(), 1u);
    EXPECT_EQ(empty.lineText(0), U"");
}

TEST(RichText, PlainTextConversions) {
    // The UTF-8 overload decodes to UTF-32, turns both \r\n and a lone \r into \n, and uses the
    // default CharFormat.
    RichTextDocument doc = RichTextDocument::fromPlainText(std::string_view("Привет\r\n★😀\rx"));
    EXPECT_EQ(doc.text(), U"Привет\n★😀\nx");
    EXPECT_EQ(doc.plainTextUtf8(), "Привет\n★😀\nx");
    EXPECT_EQ(doc.lineCount(), 3u);
    EXPECT_EQ(doc.defaultFormat(), CharFormat{});
    EXPECT_EQ(CharFormat{}.fontName, "Arial");
    EXPECT_EQ(CharFormat{}.sizePt, 15);
    EXPECT_EQ(CharFormat{}.charset, 1);
    EXPECT_EQ(CharFormat{}.color, 0u);
}

TEST(RichText, LineCarriesEachCharactersFormat) {
    RichTextDocument doc = twoLines();
    const std::vector<RichChar> second = doc.line(1);
    ASSERT_EQ(second.size(), 2u);
    EXPECT_EQ(second[0], (RichChar{U'c', kB}));
    EXPECT_EQ(second[1], (RichChar{U'd', kB}));
    EXPECT_EQ(doc.formatAt(2), kA);  // the line break
    // A position past the end gives the document's default format.
    EXPECT_EQ(doc.formatAt(99), kC);
}

TEST(RichText, InsertedTextInheritsFormat) {
    struct Case {
        const char* name;
        std::size_t caret;
        CharFormat expected;
    };
    // twoLines(): a b \n c d, positions 0..5.
    const Case cases[] = {
        {"inside a line: the character before", 1, kA},
        {"end of a line: the character before", 2, kA},
        {"start of the document: the character after", 0, kA},
        {"start of a line: its first character", 3, kB},
        {"end of the document", 5, kB},
    };
    // Each case starts from a fresh twoLines() so the insertions do not add up; the caret ends
    // just after the X with nothing selected.
    for (const Case& c : cases) {
        RichTextDocument doc = twoLines();
        doc.setCaret(c.caret);
        doc.insertText(U"X");
        EXPECT_EQ(doc.formatAt(c.caret), c.expected) << c.name;
        EXPECT_EQ(doc.caret(), c.caret + 1) << c.name;
        EXPECT_EQ(doc.selectionLength(), 0u) << c.name;
    }

    RichTextDocument empty(kC);
    // With no character to inherit from, inserted text takes the default format.
    empty.insertText("x");
    EXPECT_EQ(empty.formatAt(0), kC);

    // After a trailing line break the break's own format is the one before.
    RichTextDocument trailing(kC);
    trailing.append(U"a", kA);
    trailing.append(U"\n", kB);
    trailing.setCaret(2);
    trailing.insertText(U"z");
    EXPECT_EQ(trailing.formatAt(2), kB);
}

TEST(RichText, InsertReplacesSelection) {
    RichTextDocument doc = twoLines();
    doc.setSelection(1, 3);  // "b\nc"
    doc.insertText(U"XY");
    EXPECT_EQ(doc.text(), U"aXYd");
    EXPECT_EQ(doc.formatAt(1), kA);  // the first replaced character's format
    EXPECT_EQ(doc.formatAt(3), kB);
    // The caret lands after the two inserted characters, and removing the break has joined the
    // lines.
    EXPECT_EQ(doc.caret(), 3u);
    EXPECT_EQ(doc.lineCount(), 1u);

    doc.setSelection(0, 1);
    // An explicit format overrides inheritance, and \r\n becomes \n, so "Q\nR" has length 3 and
    // the caret ends at 3.
    doc.insertText(U"Q\r\nR", kC);
    EXPECT_EQ(doc.text(), U"Q\nRXYd");
    EXPECT_EQ(doc.formatAt(0), kC);
    EXPECT_EQ(doc.formatAt(1), kC);
    EXPECT_EQ(doc.lineCount(), 2u);
    EXPECT_EQ(doc.caret(), 3u);
}

TEST(RichText, EraseAndReplaceKeepOtherFormatsAndMoveTheSelection) {
    RichTextDocument doc = twoLines();
    doc.setSelection(4, 1);  // "d"
    // Erasing before the selection shifts it left by the erased length: start 4 becomes 2, and it
    // still covers 'd'.
    doc.erase(1, 2);         // "b\n"
    EXPECT_EQ(doc.text(), U"acd");
    EXPECT_EQ(doc.formatAt(0), kA);
    EXPECT_EQ(doc.formatAt(1), kB);
    EXPECT_EQ(doc.lineCount(), 1u);
    EXPECT_EQ(doc.selectionStart(), 2u);
    EXPECT_EQ(doc.selectedText(), U"d");

    doc.replace(0, 2, U"xyz");  // "ac" -> "xyz", format of 'a'
    EXPECT_EQ(doc.text(), U"xyzd");
    // All three new characters take kA from 'a'; the text grew by one, so the selection moved
    // right and still covers 'd'.
    EXPECT_EQ(doc.formatAt(2), kA);
    EXPECT_EQ(doc.formatAt(3), kB);
    EXPECT_EQ(doc.selectedText(), U"d");

    doc.erase(2, 100);  // clamped; the selection inside collapses to the start
    EXPECT_EQ(doc.text(), U"xy");
    // The caret lands at the erase start, 2, which is now the end of the text.
    EXPECT_EQ(doc.caret(), 2u);
    EXPECT_EQ(doc.selectionLength(), 0u);

    doc.erase(7, 1);  // past the end: nothing
    EXPECT_EQ(doc.text(), U"xy");
}

TEST(RichText, SetFormatChangesOnlyTheChosenAttributes) {
    RichTextDocument doc(kA);
    doc.append(U"a", bold(kA));
    CharFormat italicB = kB;
    italicB.italic = true;
    italicB.color = 0x0000FF;
    doc.append(U"b", italicB);
    doc.append(U"c", kC);

    // Only the fields set in the FormatChange are applied, so a's bold and b's italic and color
    // stay.
    FormatChange change;
    change.sizePt = 42;
    change.underline = true;
    doc.setFormat(0, 2, change);

    CharFormat a = bold(kA), b = italicB;
    a.sizePt = b.sizePt = 42;
    a.underline = b.underline = true;
    EXPECT_EQ(doc.formatAt(0), a);
    EXPECT_EQ(doc.formatAt(1), b);
    EXPECT_EQ(doc.formatAt(2), kC);  // outside the range

    FormatChange rest;
    rest.fontName = "Tahoma";
    rest.charset = 204;
    rest.color = 0x123456;
    rest.strikeOut = true;
    rest.bold = false;
    rest.italic = true;
    // The length of 50 reaches past the end and is clamped to the one remaining character.
    doc.setFormat(2, 50, rest);
    CharFormat c = kC;
    c.fontName = "Tahoma";
    c.charset = 204;
    c.color = 0x123456;
    c.strikeOut = true;
    c.italic = true;
    EXPECT_EQ(doc.formatAt(2), c);
}

TEST(RichText, RunsMergeEqualFormats) {
    RichTextDocument doc = RichTextDocument::fromPlainText(U"abcd", kA);
    FormatChange toBold;
    toBold.bold = true;
    doc.setFormat(1, 2, toBold);
    // runs() groups consecutive characters with equal formats, so bolding the middle two gives
    // three runs.
    std::vector<TextRun> runs = doc.runs();
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[1].start, 1u);
    EXPECT_EQ(runs[1].length, 2u);
    EXPECT_TRUE(runs[1].format.bold);

    toBold.bold = false;
    // Setting bold back to false makes all formats equal, so the runs merge into one and the
    // document equals a fresh one.
    doc.setFormat(0, 4, toBold);
    runs = doc.runs();
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].length, 4u);
    EXPECT_EQ(doc, RichTextDocument::fromPlainText(U"abcd", kA));
}

TEST(RichText, SelectionIsClampedToTheDocument) {
    RichTextDocument doc = RichTextDocument::fromPlainText(U"abcd");
    // A start past the end is pulled back to the length, 4, and the length shrinks to fit, here to
    // 0.
    doc.setSelection(100, 5);
    EXPECT_EQ(doc.selectionStart(), 4u);
    EXPECT_EQ(doc.selectionLength(), 0u);
    // The largest size_t as a length is cut to the 3 characters left after start 1.
    doc.setSelection(1, static_cast<std::size_t>(-1));
    EXPECT_EQ(doc.selectionStart(), 1u);
    EXPECT_EQ(doc.selectionLength(), 3u);
    EXPECT_EQ(doc.caret(), 4u);
    EXPECT_EQ(doc.selectedText(), U"bcd");
}

TEST(RichText, SelectionFormat) {
    RichTextDocument doc = twoLines();
    doc.setSelection(3, 2);
    EXPECT_EQ(doc.selectionFormat(), kB);  // the first selected character
    doc.setCaret(2);
    EXPECT_EQ(doc.selectionFormat(), kA);  // the character after the caret: the line break
    doc.setCaret(3);
    EXPECT_EQ(doc.selectionFormat(), kB);
    doc.setCaret(5);
    EXPECT_EQ(doc.selectionFormat(), kB);  // the end: what typing there gives
    EXPECT_EQ(RichTextDocument(kC).selectionFormat(), kC);
}

TEST(RichText, FormatSelectionExtendsAnEmptySelectionToTheNextCharacter) {
    RichTextDocument doc = twoLines();
    doc.setCaret(1);
    FormatChange toBold;
    toBold.bold = true;
    // With nothing selected, formatSelection changes the character after the caret and leaves that
    // one character selected.
    doc.formatSelection(toBold);
    EXPECT_EQ(doc.selectionStart(), 1u);
    EXPECT_EQ(doc.selectionLength(), 1u);  // left selected
    EXPECT_FALSE(doc.formatAt(0).bold);
    EXPECT_TRUE(doc.formatAt(1).bold);
    EXPECT_FALSE(doc.formatAt(2).bold);
    EXPECT_TRUE(doc.selectionFormat().bold);
}

TEST(RichText, FormatSelectionAtTheEndFormatsTheNextTypedText) {
    RichTextDocument doc = twoLines();
    doc.setCaret(5);
    FormatChange toBold;
    toBold.bold = true;
    // At the end there is no next character, so the text stays as it is. The change is held for
    // the next insertion, built on the last character's kB.
    doc.formatSelection(toBold);
    EXPECT_EQ(doc.text(), U"ab\ncd");
    EXPECT_EQ(doc.selectionFormat(), bold(kB));
    doc.insertText(U"e");
    EXPECT_EQ(doc.formatAt(5), bold(kB));
    doc.insertText(U"f");  // typing on keeps it
    EXPECT_EQ(doc.formatAt(6), bold(kB));

    // Moving the caret drops it.
    FormatChange bigger;
    bigger.sizePt = 50;
    doc.formatSelection(bigger);
    doc.setCaret(0);
    doc.setCaret(7);
    doc.insertText(U"g");
    // Moving the caret dropped the pending size, so 'g' inherits plain bold(kB) from the character
    // before it.
    EXPECT_EQ(doc.formatAt(7), bold(kB));

    // In an empty document the default format takes the change.
    RichTextDocument empty(kA);
    FormatChange tahoma;
    tahoma.fontName = "Tahoma";
    tahoma.sizePt = 15;
    empty.formatSelection(tahoma);
    CharFormat expected = kA;
    expected.fontName = "Tahoma";
    expected.sizePt = 15;
    EXPECT_EQ(empty.defaultFormat(), expected);
    empty.insertText(U"x");
    EXPECT_EQ(empty.formatAt(0), expected);
}

TEST(RichText, EqualityComparesContentNotSelection) {
    RichTextDocument built(kC);
    // The caret follows each insertion, so these calls append and give the same content as
    // twoLines().
    built.insertText(U"ab\n", kA);
    built.insertText(U"cd", kB);
    RichTextDocument appended = twoLines();
    appended.setSelection(1, 2);
    EXPECT_EQ(built, appended);

    RichTextDocument otherFormat = twoLines();
    FormatChange toItalic;
    toItalic.italic = true;
    otherFormat.setFormat(2, 1, toItalic);  // only the line break
    EXPECT_NE(otherFormat, appended);

    RichTextDocument otherDefault = twoLines();
    otherDefault.setDefaultFormat(kA);
    // The default format takes part in equality even though no character uses it.
    EXPECT_NE(otherDefault, appended);
}

TEST(RichText, ClearKeepsTheDefaultFormat) {
    RichTextDocument doc = twoLines();
    doc.setSelection(1, 2);
    // clear removes the characters and the selection but keeps kC as the default, so the result
    // equals a new kC document.
    doc.clear();
    EXPECT_TRUE(doc.empty());
    EXPECT_EQ(doc.lineCount(), 1u);
    EXPECT_EQ(doc.caret(), 0u);
    EXPECT_EQ(doc, RichTextDocument(kC));
    doc.insertText(U"x");
    EXPECT_EQ(doc.formatAt(0), kC);
}

TEST(RichText, SetCharacterKeepsFormatAndTracksLineBreaks) {
    RichTextDocument doc = twoLines();
    // Replacing the break with a space joins the two lines, and the character keeps kA.
    doc.setCharacter(2, U' ');
    EXPECT_EQ(doc.text(), U"ab cd");
    EXPECT_EQ(doc.lineCount(), 1u);
    EXPECT_EQ(doc.formatAt(2), kA);
    doc.setCharacter(3, U'\n');
    EXPECT_EQ(doc.lineCount(), 2u);
    EXPECT_EQ(doc.lineText(1), U"d");
}

TEST(AngleQuotes, ConvertsStraightQuotes) {
    struct Case {
        std::u32string in;
        std::u32string out;
        std::size_t caret;  // after the last replaced quote
    };
    // Each straight quote becomes « or » depending on whether the latest angle quote before it
    // opens. Existing « and » count too.
    const Case cases[] = {
        {U"\"word\"", U"«word»", 6},
        {U"«\"", U"«»", 2},  // a quote right after an opening one closes
        {U"»\"x", U"»«x", 2},
        {U"\"a\" and \"b\" end", U"«a» and «b» end", 11},
        {U"«a» \"b", U"«a» «b", 5},
        {U"\"a\n\"b", U"«a\n»b", 4},  // the state carries over line breaks
    };
    for (const Case& c : cases) {
        RichTextDocument doc = RichTextDocument::fromPlainText(c.in);
        EXPECT_TRUE(convertToAngleQuotes(doc));
        EXPECT_EQ(doc.text(), c.out);
        EXPECT_EQ(doc.caret(), c.caret);
        EXPECT_EQ(doc.selectionLength(), 0u);
        EXPECT_FALSE(convertToAngleQuotes(doc)) << "a second pass finds nothing";
    }
}

TEST(AngleQuotes, KeepsFormatAndLeavesDocumentsWithoutQuotesAlone) {
    RichTextDocument doc(kA);
    doc.append(U"\"", bold(kB));
    doc.append(U"w", kA);
    doc.append(U"\"", kC);
    // Each replaced quote keeps its own format: the first stays bold(kB) and the last stays kC.
    EXPECT_TRUE(convertToAngleQuotes(doc));
    EXPECT_EQ(doc.formatAt(0), bold(kB));
    EXPECT_EQ(doc.formatAt(2), kC);

    RichTextDocument plain = RichTextDocument::fromPlainText(U"«no» 'straight' quotes");
    plain.setSelection(3, 2);
    const RichTextDocument before = plain;
    // Single quotes and existing angle quotes are left alone. With nothing to convert it returns
    // false, and the selection is kept.
    EXPECT_FALSE(convertToAngleQuotes(plain));
    EXPECT_EQ(plain, before);
    EXPECT_EQ(plain.selectionStart(), 3u);
    EXPECT_EQ(plain.selectionLength(), 2u);
}

}  // namespace
}  // namespace velund
