/*
 * Tests the RTF writer and reader of RichTextDocument. They cover round trips through writeRtf and
 * then readRtf, the exact text of the header and the font and colour tables, hand-written samples
 * in the style of common word processors, escape and formatting rules, rejection of non-RTF input,
 * best-effort reading of broken input, and seeded random inputs. The helpers fmt and mixedDocument
 * build the formats and the document several tests share. expectRoundTrip and expectStable compare
 * a document with what is read back from its own output.
 */
#include "platform/text/rtf.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>

namespace velund {
namespace {

using namespace std::string_view_literals;
using ::testing::HasSubstr;
using ::testing::Not;

// Builds a CharFormat from a face, a size in points, a charset and a colour, and leaves bold,
// italic, underline and strike at CharFormat's defaults. The charset is narrowed to uint8_t, so
// only 0 to 255 keep their value.
CharFormat fmt(std::string name, int size, int charset, Color color = 0) {
    CharFormat f;
    f.fontName = std::move(name);
    f.sizePt = size;
    f.charset = static_cast<std::uint8_t>(charset);
    f.color = color;
    return f;
}

// Fonts, sizes, styles, charsets (204, 0, 161, 2, 1) and colours mixed, with
// characters outside Windows-1251 and characters RTF must escape.
RichTextDocument mixedDocument() {
    CharFormat cyrillic = fmt("Arial", 15, 204);
    CharFormat latin = fmt("Arial", 12, 0, rgb(255, 0, 0));
    latin.bold = true;
    CharFormat greek = fmt("Times New Roman", 20, 161, rgb(1, 2, 3));
    greek.italic = true;
    greek.underline = true;
    CharFormat symbol = fmt("Symbol", 30, 2, rgb(0, 0, 1));
    symbol.strikeOut = true;
    CharFormat plain = fmt("Courier New", 9, 1);

    // This default format equals the cyrillic run, and the header test expects it as \f0 with
    // \fcharset204 and \fs30, that is 15 points written in half points.
    RichTextDocument doc(fmt("Arial", 15, 204));
    doc.append(U"Привет, ", cyrillic);
    doc.append(U"World\n", latin);
    doc.append(U"Αλφα ★ Ж\n", greek);
    doc.append(U"\u00B7ab", symbol);
    doc.append(U"😀 \\{}; \t€ end", plain);
    return doc;
}

// Compares plain text, run count and default format one by one before full equality, so a failure
// shows which part differs. Each message carries the label and the generated RTF.
void expectRoundTrip(const RichTextDocument& doc, const std::string& what) {
    const std::string rtf = writeRtf(doc);
    const RichTextDocument back = readRtf(rtf);
    EXPECT_EQ(back.plainTextUtf8(), doc.plainTextUtf8()) << what << "\n" << rtf;
    EXPECT_EQ(back.runs().size(), doc.runs().size()) << what << "\n" << rtf;
    EXPECT_EQ(back.defaultFormat(), doc.defaultFormat()) << what << "\n" << rtf;
    EXPECT_TRUE(back == doc) << what << "\n" << rtf;
}

TEST(RtfWrite, RoundTrips) {
    expectRoundTrip(mixedDocument(), "mixed");
    // With no text, the default format, including all four style flags and a colour in the next
    // case, must still come back even though no run carries it.
    expectRoundTrip(RichTextDocument(), "empty");
    CharFormat unusual = fmt("Tahoma", 40, 238, rgb(10, 20, 30));
    unusual.bold = unusual.italic = unusual.underline = unusual.strikeOut = true;
    expectRoundTrip(RichTextDocument(unusual), "empty with its own default format");
    // Trailing breaks matter because the reader takes a final \par as the end mark, so a document
    // ending in a break needs one \par more than it has breaks.
    expectRoundTrip(RichTextDocument::fromPlainText(U"abc\n"), "ending with a line break");
    expectRoundTrip(RichTextDocument::fromPlainText(U"\n"), "one line break");
    expectRoundTrip(RichTextDocument::fromPlainText(U"\n\n"), "two line breaks");
    expectRoundTrip(RichTextDocument::fromPlainText(U"\n\nx\n"), "empty lines around");
    // A control word ends at a space that the reader consumes. Text that starts with a digit, a
    // space or a hyphen right after a word must not be read as part of the word's parameter.
    expectRoundTrip(RichTextDocument::fromPlainText(U"1 23 x-y ", fmt("Arial", 10, 1)),
                    "digits and spaces after control words");
    expectRoundTrip(RichTextDocument::fromPlainText(U"日本語 ｱ", fmt("MS Mincho", 10, 128)),
                    "double-byte code page");
    // The reader drops literal control bytes, so U+0001 and U+007F must be escaped. U+10FFFF is
    // the largest code point and needs a surrogate pair.
    expectRoundTrip(RichTextDocument::fromPlainText(U"\u0001\u007F\u0080\uFFFD\U0010FFFF"),
                    "control and edge code points");
    // In the font table ';' ends an entry and braces open or close groups, so a name holding them
    // must be escaped for the round trip to keep it whole.
    expectRoundTrip(RichTextDocument::fromPlainText(U"x", fmt("Шрифт; {a}\\b", 10, 204)),
                    "font name with Cyrillic and RTF syntax");
    expectRoundTrip(RichTextDocument::fromPlainText(U"x", fmt("", 10, 0)), "empty font name");

    // A line break keeps its own format.
    RichTextDocument breaks = RichTextDocument::fromPlainText(U"a\nb");
    FormatChange boldGreen;
    boldGreen.bold = true;
    boldGreen.color = rgb(0, 255, 0);
    // In "a\nb" index 1 is the line break alone, so the writer must put the format change before
    // the \par and not only before the text.
    breaks.setFormat(1, 1, boldGreen);
    expectRoundTrip(breaks, "formatted line break");
}

TEST(RtfWrite, HeaderAndTablesInRichEditStyle) {
    const std::string rtf = writeRtf(mixedDocument());
    // rfind with position 0 searches only at the start, so this is a prefix check.
    EXPECT_EQ(
        rtf.rfind(R"({\rtf1\ansi\ansicpg1251\deff0{\fonttbl{\f0\fnil\fcharset204 Arial;})", 0), 0u)
        << rtf;
    // The same face with two charsets gets two entries.
    EXPECT_THAT(rtf, HasSubstr(R"({\f1\fnil\fcharset0 Arial;})"));
    EXPECT_THAT(rtf, HasSubstr(R"(\fcharset161 Times New Roman;)"));
    EXPECT_THAT(rtf, HasSubstr(R"(\fcharset2 Symbol;)"));
    // Index 0 of the colour table is "auto"; the others in order of use.
    EXPECT_THAT(rtf, HasSubstr(R"({\colortbl ;\red255\green0\blue0;\red1\green2\blue3;)"
                               R"(\red0\green0\blue1;})"));
    // A control symbol such as \'cf ends the word before it, so no space delimiter is written
    // after \fs30.
    EXPECT_THAT(rtf, HasSubstr(R"(\viewkind4\uc1\pard\f0\fs30\'cf)"));
    // Colour 1 is red, the first colour used after the auto entry. The space after \cf1 is the
    // delimiter, not text.
    EXPECT_THAT(rtf, HasSubstr(R"(\b\cf1 World\par)"));
    // The last nine characters are \par, CR LF, the closing brace and CR LF. The \par is the end
    // mark, since the text itself ends with "end".
    EXPECT_EQ(rtf.substr(rtf.size() - 9), "\\par\r\n}\r\n");
}

TEST(RtfWrite, CharactersInTheFontsCodePageAsHexElseUnicode) {
    const std::string rtf = writeRtf(mixedDocument());
    EXPECT_THAT(rtf, HasSubstr(R"(\'cf\'f0\'e8\'e2\'e5\'f2, )"));  // Привет in Windows-1251
    EXPECT_THAT(rtf, Not(HasSubstr(R"(\u1055)")));
    EXPECT_THAT(rtf, HasSubstr(R"(\'c1\'eb\'f6\'e1 \u9733? \u1046?)"));        // Αλφα in 1253
    EXPECT_THAT(rtf, HasSubstr(R"(\'b7ab)"));                                  // symbol byte
    EXPECT_THAT(rtf, HasSubstr(R"(\u-10179?\u-8704? \\\{\}; \tab\'88 end)"));  // 😀, €
    // Double-byte characters as two escaped bytes.
    const std::string dbcs =
        writeRtf(RichTextDocument::fromPlainText(U"あ", fmt("MS Mincho", 10, 128)));
    EXPECT_THAT(dbcs, HasSubstr(R"(\'82\'a0)"));
}

// Colour 0 means auto. The table then holds only its empty entry 0, no \cf is written, and 0 is
// read back.
TEST(RtfWrite, ColorZeroIsAutoAndOtherColorsExact) {
    RichTextDocument doc = RichTextDocument::fromPlainText(U"ink");
    const std::string rtf = writeRtf(doc);
    EXPECT_THAT(rtf, HasSubstr(R"({\colortbl ;})"));
    EXPECT_THAT(rtf, Not(HasSubstr(R"(\cf)")));
    EXPECT_EQ(readRtf(rtf).formatAt(0).color, 0u);

    // Each single-channel colour catches swapped channels, and 0x00ABCDEF checks that all three
    // bytes survive exactly.
    for (Color c : {rgb(0, 0, 1), rgb(0, 1, 0), rgb(1, 0, 0), rgb(255, 255, 255), 0x00ABCDEFu}) {
        RichTextDocument one = RichTextDocument::fromPlainText(U"x", fmt("Arial", 10, 1, c));
        EXPECT_EQ(readRtf(writeRtf(one)).formatAt(0).color, c) << std::hex << c;
    }
}

// Sizes below 1 become 1 and sizes above 1638 points become 1638, whatever the writer is given.
TEST(RtfWrite, SizesAreClampedToWhatRtfHolds) {
    struct Case {
        int size, expected;
    };
    for (Case c : {Case{0, 1}, Case{-5, 1}, Case{1, 1}, Case{1638, 1638}, Case{100000, 1638}}) {
        RichTextDocument doc = RichTextDocument::fromPlainText(U"x", fmt("Arial", c.size, 1));
        EXPECT_EQ(readRtf(writeRtf(doc)).formatAt(0).sizePt, c.expected) << c.size;
    }
}

// As WordPad (RichEdit 2.0 and later) saves a short formatted text.
constexpr std::string_view kWordPadSample =
    "{\\rtf1\\ansi\\ansicpg1251\\deff0\\nouicompat\\deflang1049{\\fonttbl{\\f0\\fnil\\fcharset204 "
    "Arial;}{\\f1\\fswiss\\fcharset0 Times New Roman;}}\r\n"
    "{\\colortbl ;\\red255\\green0\\blue0;}\r\n"
    "{\\*\\generator Riched20 10.0.19041}\\viewkind4\\uc1 \r\n"
    "\\pard\\f0\\fs30\\lang1049\\'cf\\'f0\\'e8\\'e2\\'e5\\'f2, \\b\\'ec\\'e8\\'f0\\b0 !\\par\r\n"
    "\\cf1\\i\\f1\\fs24\\lang1033 Red italic\\cf0\\i0\\par\r\n"
    "\\ul underlined\\ulnone  \\strike struck\\strike0\\par\r\n"
    "\\f0\\fs30\\lang1049\\par\r\n"
    "}\r\n";

TEST(RtfRead, WordPadSample) {
    const RichTextDocument doc = readRtf(kWordPadSample);
    // The second-to-last \par yields the trailing '\n' and the last one is the end mark. That
    // gives four lines, the last empty.
    EXPECT_EQ(doc.plainTextUtf8(), "Привет, мир!\nRed italic\nunderlined struck\n");
    ASSERT_EQ(doc.lineCount(), 4u);

    const CharFormat arial = fmt("Arial", 15, 204);
    CharFormat arialBold = arial;
    arialBold.bold = true;
    CharFormat redItalic = fmt("Times New Roman", 12, 0, rgb(255, 0, 0));
    redItalic.italic = true;
    CharFormat underlined = fmt("Times New Roman", 12, 0);
    underlined.underline = true;
    CharFormat struck = fmt("Times New Roman", 12, 0);
    struck.strikeOut = true;

    // Indices count code points: "Привет, " fills 0 to 7, м is 8, \b0 ends bold before '!' at 11,
    // the break is 12 and R is 13.
    EXPECT_EQ(doc.formatAt(0), arial);       // П
    EXPECT_EQ(doc.formatAt(8), arialBold);   // м
    EXPECT_EQ(doc.formatAt(11), arial);      // !
    // \cf1, \f1 and \fs24 give red Times New Roman at 12 points. \lang is ignored.
    EXPECT_EQ(doc.formatAt(13), redItalic);  // R
    EXPECT_EQ(doc.line(2).front().format, underlined);
    EXPECT_EQ(doc.line(2).back().format, struck);
    EXPECT_EQ(doc.line(2)[10].format, fmt("Times New Roman", 12, 0));  // the space between
    // The expected default is the first run's Arial at 15 points, not the 12 points the reader
    // gives when no \fs is seen.
    EXPECT_EQ(doc.defaultFormat(), arial);
}

// In the style of LibreOffice Writer: style sheet, info, starred destinations,
// \loch\hich\dbch, and \uN followed by a one-byte fallback.
constexpr std::string_view kLibreOfficeSample = R"({\rtf1\ansi\deff3\adeflang1025
{\fonttbl{\f0\froman\fprq2\fcharset0 Times New Roman;}{\f1\froman\fprq2\fcharset2 Symbol;}{\f2\fswiss\fprq2\fcharset0 Arial;}{\f3\froman\fprq2\fcharset204 Liberation Serif{\*\falt Times New Roman};}{\f4\fswiss\fprq2\fcharset204 Liberation Sans{\*\falt Arial};}{\f5\fnil\fprq2\fcharset0 Noto Sans CJK SC;}}
{\colortbl;\red0\green0\blue0;\red0\green0\blue255;\red0\green0\blue128;}
{\stylesheet{\s0\snext0\dbch\af5\langfe2052\dbch\af7\afs24\alang1081\loch\f3\fs24\lang1049 Normal;}
{\*\cs15\snext15\cf3\ul\ulc0\langfe255\alang255\lang255 Internet Link;}
}{\*\generator LibreOffice/7.4.7.2$Linux_X86_64 LibreOffice_project/40$Build-2}{\info{\title Seal}{\creatim\yr2024\mo3\dy5\hr10\min12}{\revtim\yr2024\mo3\dy5\hr10\min13}{\printim\yr0\mo0\dy0\hr0\min0}}{\*\userprops}\deftab709
\hyphauto1\viewscale100
{\*\pgdsctbl
{\pgdsc0\pgdscuse451\pgwsxn11906\pghsxn16838\marglsxn1134\margrsxn1134\margtsxn1134\margbsxn1134\pgdscnxt0 Default Page Style;}}
\formshade{\*\pgdscno0}\paperh16838\paperw11906\margl1134\margr1134\margt1134\margb1134\sectd\sbknone\sectunlocked1\pgndec\pgwsxn11906\pghsxn16838\marglsxn1134\margrsxn1134\margtsxn1134\margbsxn1134\ftnbj\ftnstart1\ftnrstcont\ftnnar\aenddoc\aftnrstcont\aftnstart1\aftnnrlc
{\*\ftnsep\chftnsep}\pgndec\pard\plain \s0\dbch\af5\langfe2052\dbch\af7\afs24\alang1081\loch\f3\fs24\lang1049{\rtlch \ltrch\loch
\u1055\'cf\u1088\'f0\u1080\'e8\u1074\'e2\u1077\'e5\u1090\'f2, }{\b\rtlch \ltrch\loch
\u1084\'ec\u1080\'e8\u1088\'f0}{\rtlch \ltrch\loch
!}
\par \pard\plain \s0\dbch\af5\langfe2052\dbch\af7\afs24\alang1081\loch\f3\fs24\lang1049{\cf2\i\rtlch \ltrch\hich\af4\loch\fs28\f4
Blue italic}{\rtlch \ltrch\loch\f4 \u9733\'3f}
\par \pard\plain \s0\dbch\af5\langfe2052\dbch\af7\afs24\alang1081\loch\f3\fs24\lang1049{\rtlch \ltrch\loch\f1\fs24
\u61623\'b7\'b7}{\rtlch \ltrch\loch
 \u26085\'3f\u26412\'3f}
\par })";

TEST(RtfRead, LibreOfficeSample) {
    const RichTextDocument doc = readRtf(kLibreOfficeSample);
    EXPECT_EQ(doc.plainTextUtf8(), "Привет, мир!\nBlue italic★\n·· 日本");

    // The font and size come from \loch\f3\fs24 after each \plain. The style sheet and the
    // \dbch\af settings do not change them.
    const CharFormat serif = fmt("Liberation Serif", 12, 204);
    CharFormat serifBold = serif;
    serifBold.bold = true;
    // \fs28 is 14 points, and \cf2 is blue because entry 0 of this colour table is empty.
    CharFormat blueItalic = fmt("Liberation Sans", 14, 204, rgb(0, 0, 255));
    blueItalic.italic = true;

    EXPECT_EQ(doc.formatAt(0), serif);
    EXPECT_EQ(doc.formatAt(8), serifBold);
    EXPECT_EQ(doc.formatAt(11), serif);
    EXPECT_EQ(doc.line(1).front().format, blueItalic);
    // The ★ group sets only \f4. \i, \cf2 and \fs28 ended with the previous group, so the
    // paragraph's 12 points apply.
    EXPECT_EQ(doc.line(1).back().format, fmt("Liberation Sans", 12, 204));  // ★
    EXPECT_EQ(doc.line(2).front().format, fmt("Symbol", 12, 2));
    // The last group has no \f, so " 日本" falls back to the paragraph's \f3. Its leading space is
    // text, because the line end after \loch already ended the word.
    EXPECT_EQ(doc.line(2).back().format, serif);
}

TEST(RtfRead, TextAndEscapes) {
    struct Case {
        const char* name;
        std::string_view rtf;
        std::u32string text;
    };
    const Case cases[] = {
        {"plain", R"({\rtf1 abc})", U"abc"},
        {"a final \\par is the end mark", R"({\rtf1 abc\par})", U"abc"},
        {"the one before it is a break", R"({\rtf1 abc\par\par})", U"abc\n"},
        {"\\line breaks the line", R"({\rtf1 a\line b\line})", U"a\nb\n"},
        {"backslash before a line end is \\par", "{\\rtf1 a\\\nb}", U"a\nb"},
        {"tab", R"({\rtf1 a\tab b})", U"a\tb"},
        {"CRLF of the file ignored", "{\\rtf1 a\r\nb\rc\nd}", U"abcd"},
        {"escaped syntax", R"({\rtf1 \{\}\\})", U"{}\\"},
        {"control symbols", R"({\rtf1 a\~b\_c\-d})", U"a\u00A0b\u2011c\u00ADd"},
        {"named characters", R"({\rtf1 \emdash\endash\lquote\rquote\ldblquote\rdblquote\bullet})",
         U"—–‘’“”•"},
        {"unknown words ignored", R"({\rtf1 \foo12 a\bar-3 b\baz c})", U"abc"},
        {"starred destination skipped", R"({\rtf1 {\*\unknown hidden {nested}}shown})", U"shown"},
        {"known destinations skipped",
         R"({\rtf1 {\info{\title T}}{\stylesheet{\s0 Normal;}}{\pict 0102}{\header h}x})", U"x"},
        {"field result kept", R"({\rtf1 {\field{\*\fldinst HYPERLINK "u"}{\fldrslt link}}})",
         U"link"},
        {"hidden text dropped", R"({\rtf1 \v hidden\v0 shown})", U"shown"},
        {"binary data skipped", "{\\rtf1 {\\pict\\bin4 }}{{}x}", U"x"},
        {"\\u with the default skip of one", R"({\rtf1 \u1055?\u1088?})", U"Пр"},
        {"\\uc2 skips two", R"({\rtf1\uc2 \u12354\'82\'a0x})", U"あx"},
        {"\\uc0 skips nothing", R"({\rtf1\uc0 \u1055 x})", U"Пx"},
        {"\\uc is scoped to its group", R"({\rtf1 {\uc2 \u1055??}\u1088??})", U"Пр?"},
        {"a fallback ends at a brace", R"({\rtf1\uc3 \u1055 a}b})", U"П"},
        {"negative \\u", R"({\rtf1 \u-3?})", U"\uFFFD"},
        {"surrogate pair", R"({\rtf1 \u-10179?\u-8704?})", U"😀"},
        {"lone surrogates", R"({\rtf1 \u-10179?x\u-8704?})", U"\uFFFDx\uFFFD"},
        {"\\u0 dropped", R"({\rtf1 a\u0?b})", U"ab"},
        {"ANSI code page when the font has no charset",
         R"({\rtf1\ansi\ansicpg1252{\fonttbl{\f0 Arial;}}\f0 caf\'e9})", U"café"},
        {"system code page without either", R"({\rtf1 \'c0})", U"А"},
        {"font charset over the ANSI code page",
         R"({\rtf1\ansicpg1252{\fonttbl{\f0\fcharset161 A;}{\f1\fcharset204 B;}}\f0\'c1\f1\'c1})",
         U"ΑБ"},
        {"double-byte pair", R"({\rtf1{\fonttbl{\f0\fcharset128 M;}}\f0\'82\'a0\'83A})", U"あア"},
        {"lead byte without a trail", R"({\rtf1{\fonttbl{\f0\fcharset128 M;}}\f0\'82\par x})",
         U"\uFFFD\nx"},
        {"literal bytes above 0x7F", "{\\rtf1 \xcf\xf0}", U"Пр"},
        {"undefined byte", R"({\rtf1 \'98})", U"\uFFFD"},
        {"symbol private-use characters", R"({\rtf1{\fonttbl{\f0\fcharset2 Symbol;}}\f0\u61623?})",
         U"\u00B7"},
        {"literal control bytes dropped", "{\\rtf1 a\x01\x00z\tb}"sv, U"az\tb"},
        {"leading blanks before the document", " \r\n{\\rtf1 x}", U"x"},
        {"nothing but the start", "{\\rtf", U""},
    };
    for (const Case& c : cases) {
        // text() returns UTF-32, so every expected string is compared by code point.
        EXPECT_EQ(readRtf(c.rtf).text(), c.text) << c.name;
    }
}

TEST(RtfRead, CharacterFormatting) {
    // Colour table entries: 0 is 9,9,9, 1 is explicit black, 2 is 1,2,3 and 3 is empty. \deff1
    // names a font without \fcharset, which reads as charset 1. Worked sizes: \fs31 gives 15 (31/2
    // truncated), out-of-range values are clamped to 1 or 1638, and a bare \fs gives 12.
    const RichTextDocument doc = readRtf(
        R"({\rtf1\deff1{\fonttbl{\f0\fnil\fcharset0 Zero;}{\f1 One;}})"
        R"({\colortbl\red9\green9\blue9;\red0\green0\blue0;\red1\green2\blue3;;})"
        R"(a{\b\i\ul\strike\fs40\f0\cf2 b}c\b1\i1\ul1 d\b0\i0\ul0 e\ulw f\ulnone g)"
        R"(\fs31 h\fs99999999999 i\fs0 j\fs-7 k\fs l\plain\cf1 m\cf3 n\cf99999999999 o\cf0 p)"
        R"(\f7 q\f0\strike1 r\strike0 s\f-99999999999 t})");
    struct Case {
        char32_t ch;
        std::string font;
        int charset, size;
        bool bold, italic, underline, strike;
        Color color;
    };
    const Case cases[] = {
        {U'a', "One", 1, 12, false, false, false, false, 0},  // \deff font without \fcharset
        {U'b', "Zero", 0, 20, true, true, true, true, rgb(1, 2, 3)},
        {U'c', "One", 1, 12, false, false, false, false, 0},  // the group's state restored
        {U'd', "One", 1, 12, true, true, true, false, 0},
        {U'e', "One", 1, 12, false, false, false, false, 0},
        {U'f', "One", 1, 12, false, false, true, false, 0},
        {U'g', "One", 1, 12, false, false, false, false, 0},
        {U'h', "One", 1, 15, false, false, false, false, 0},  // half points truncated
        {U'i', "One", 1, 1638, false, false, false, false, 0},
        {U'j', "One", 1, 1, false, false, false, false, 0},
        {U'k', "One", 1, 1, false, false, false, false, 0},
        {U'l', "One", 1, 12, false, false, false, false, 0},             // \fs alone: 12 points
        {U'm', "One", 1, 12, false, false, false, false, 0},             // explicit black is 0
        {U'n', "One", 1, 12, false, false, false, false, 0},             // an empty entry: auto
        {U'o', "One", 1, 12, false, false, false, false, 0},             // out of the table
        {U'p', "One", 1, 12, false, false, false, false, rgb(9, 9, 9)},  // entry 0 given
        {U'q', "One", 1, 12, false, false, false, false, rgb(9, 9, 9)},  // unknown font: \deff
        {U'r', "Zero", 0, 12, false, false, false, true, rgb(9, 9, 9)},
        {U's', "Zero", 0, 12, false, false, false, false, rgb(9, 9, 9)},
        {U't', "One", 1, 12, false, false, false, false, rgb(9, 9, 9)},
    };
    // Every letter must survive as text, so a letter swallowed by a control word's parameter fails
    // here before formats are compared.
    ASSERT_EQ(doc.length(), std::size(cases));
    for (std::size_t i = 0; i < doc.length(); ++i) {
        const Case& c = cases[i];
        ASSERT_EQ(doc.charAt(i), c.ch);
        CharFormat expected = fmt(c.font, c.size, c.charset, c.color);
        expected.bold = c.bold;
        expected.italic = c.italic;
        expected.underline = c.underline;
        expected.strikeOut = c.strike;
        EXPECT_EQ(doc.formatAt(i), expected) << "character " << static_cast<char>(c.ch);
    }
}

TEST(RtfRead, FontTableForms) {
    // Entries without groups, names in the font's code page or as \uN, an
    // entry number defined twice, and a name without its ';'.
    const RichTextDocument doc =
        readRtf(R"({\rtf1{\fonttbl\f0\fswiss Plain One;\f1\fcharset204 \'d8\'f0\'e8\'f4\'f2;)"
                R"({\f2\fcharset0 \u1046?ext \'3b x;}{\f3 Old;}{\f3 New;}{\f4 Unclosed}})"
                R"(\f0 a\f1 b\f2 c\f3 d\f4 e})");
    // \'3b is escaped, so it stays in the name instead of ending the entry. The second \f3 entry
    // replaces the first. An entry missing its ';' still ends at its closing brace.
    const std::string names[] = {"Plain One", "Шрифт", "Жext ; x", "New", "Unclosed"};
    ASSERT_EQ(doc.length(), 5u);
    for (std::size_t i = 0; i < 5; ++i)
        EXPECT_EQ(doc.formatAt(i).fontName, names[i]) << i;
    EXPECT_EQ(doc.formatAt(1).charset, 204);
}

TEST(RtfRead, RejectsOnlyWhatIsNotRtf) {
    // Only the start decides: "{\rtf" is required, case-sensitive, after optional blanks. An
    // exception other than RtfError is not caught and fails the test.
    for (std::string_view bad : {"", "   ", "hello", "{\\rt", "{rtf1 x}", "\\rtf1", "{\\RTF1 x}"}) {
        try {
            readRtf(bad);
            ADD_FAILURE() << "accepted: " << bad;
        } catch (const RtfError& e) {
            EXPECT_THAT(e.what(), HasSubstr("not an RTF document"));
        }
    }
}

TEST(RtfRead, MalformedInputGivesBestEffort) {
    struct Case {
        const char* name;
        std::string rtf;
        std::u32string text;
    };
    // Broken input is read without throwing. Text after the outer group closes is ignored, an
    // invalid \' escape is dropped while the letters after it stay, a \bin longer than the input
    // consumes the rest, and a truncated table gives empty text.
    const Case cases[] = {
        {"missing closing braces", "{\\rtf1 {\\b abc{\\i def", U"abcdef"},
        {"extra closing braces", "{\\rtf1 abc}}}def}", U"abc"},
        {"truncated \\'h", "{\\rtf1 abc\\'4", U"abc"},
        {"\\' at the end", "{\\rtf1 abc\\'", U"abc"},
        {"backslash at the end", "{\\rtf1 abc\\", U"abc"},
        {"bad hex digits", "{\\rtf1 a\\'zzb}", U"azzb"},
        {"huge numbers",
         "{\\rtf1\\fs99999999999\\f-99999999999\\cf99999999999\\deff99999999999"
         "\\ansicpg99999999999 x\\uc99999999999 \\u99999999999 \\u-99999999999 yz}",
         U"x\uFFFD"},
        {"huge \\bin", "{\\rtf1 a\\bin99999999999 bcd}", U"a"},
        {"truncated font table", "{\\rtf1{\\fonttbl{\\f0\\fcharset204 Ari", U""},
        {"truncated colour table", "{\\rtf1{\\colortbl;\\red255", U""},
        {"a word with a long name", "{\\rtf1 \\" + std::string(100000, 'a') + " x}", U"x"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(readRtf(c.rtf).text(), c.text) << c.name;
    }
}

TEST(RtfRead, DeepNestingNeedsNoRecursion) {
    // 100000 nested groups, each with saved state, must be handled iteratively. The \b in the
    // innermost group ends when all close, so y is not bold, and input left open still yields its
    // text.
    const std::size_t depth = 100000;
    const std::string open = "{\\rtf1 " + std::string(depth, '{') + "\\b x";
    const RichTextDocument closed = readRtf(open + std::string(depth, '}') + "y}");
    EXPECT_EQ(closed.text(), U"xy");
    EXPECT_TRUE(closed.formatAt(0).bold);
    EXPECT_FALSE(closed.formatAt(1).bold);
    EXPECT_EQ(readRtf(open).text(), U"x");
}

TEST(RtfRead, BigInputsStayLinear) {
    // 200000 runs and 100000 lines: the reader appends runs, never re-splices.
    std::string rtf = "{\\rtf1 ";
    // Each pass adds 'a', 'b' and '\n'. 100000 passes give 300000 characters minus the final \par
    // taken as the end mark, and 100000 lines.
    for (int i = 0; i < 100000; ++i)
        rtf += "\\b a\\b0 b\\par ";
    rtf += "}";
    const RichTextDocument doc = readRtf(rtf);
    EXPECT_EQ(doc.length(), 300000u - 1);
    EXPECT_EQ(doc.lineCount(), 100000u);
    EXPECT_EQ(readRtf(writeRtf(doc)), doc);
}

// Whatever the reader makes of an input, writing it and reading that back
// gives the same document.
void expectStable(std::string_view rtf, int iteration) {
    // A failed ASSERT in this helper only returns from the helper, so the fuzz loop goes on and
    // reports the iteration. lineCount must be one more than the number of '\n'.
    RichTextDocument doc;
    ASSERT_NO_THROW(doc = readRtf(rtf)) << "iteration " << iteration;
    const std::size_t breaks = std::count(doc.text().begin(), doc.text().end(), U'\n');
    ASSERT_EQ(doc.lineCount(), breaks + 1) << "iteration " << iteration;
    const RichTextDocument again = readRtf(writeRtf(doc));
    ASSERT_TRUE(again == doc) << "iteration " << iteration << "\n" << rtf;
}

TEST(RtfFuzz, RandomBytesAfterTheHeader) {
    // A fixed seed makes every iteration reproduce the same input.
    std::mt19937 rng(20240305);
    // Bytes biased towards RTF syntax, so control words and groups occur.
    const std::string syntax = "{}\\\\\\'*;-0123456789abfiucsvlpr \r\n";
    for (int iteration = 0; iteration < 3000; ++iteration) {
        std::string rtf = "{\\rtf1";
        // A length of 0 tests the bare "{\rtf1" header with no closing brace.
        const int length = std::uniform_int_distribution<int>(0, 400)(rng);
        for (int i = 0; i < length; ++i) {
            if (rng() % 2 == 0) {
                rtf += syntax[rng() % syntax.size()];
            } else {
                // The other half of the bytes takes any of the 256 values, including NUL and bytes
                // above 0x7F.
                rtf += static_cast<char>(rng() % 256);
            }
        }
        expectStable(rtf, iteration);
    }
}

TEST(RtfFuzz, MutationsOfAValidDocument) {
    // kWordPadSample follows the first document's closing brace, so it is trailing data until an
    // edit breaks the first document's braces.
    const std::string valid = writeRtf(mixedDocument()) + std::string(kWordPadSample);
    const std::string pieces[] = {"{",   "}",    "\\",   "\\'",   "\\u",   "\\uc2 ",     "\\bin3 ",
                                  "\\*", "\\f1", "\\fs", "\\par", "\\'82", "{\\fonttbl", ";"};
    std::mt19937 rng(7);
    for (int iteration = 0; iteration < 3000; ++iteration) {
        std::string rtf = valid;
        const int edits = 1 + static_cast<int>(rng() % 8);
        for (int e = 0; e < edits; ++e) {
            // Keep "{\rtf1" so that the input stays RTF.
            const std::size_t at = 6 + rng() % (rtf.size() - 5);
            switch (rng() % 4) {
                case 0:
                    if (at < rtf.size()) rtf[at] = static_cast<char>(rng() % 256);
                    break;
                case 1:
                    rtf.erase(at, rng() % 40);
                    break;
                case 2:
                    rtf.insert(at, pieces[rng() % std::size(pieces)]);
                    break;
                case 3:
                    rtf.resize(at);
                    break;
            }
            // A document cut down to the bare header is replaced by the valid one, so later edits
            // have a body to change.
            if (rtf.size() < 7) rtf = valid;
        }
        expectStable(rtf, iteration);
    }
}

}  // namespace
}  // namespace velund
