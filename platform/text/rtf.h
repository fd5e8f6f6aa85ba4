// RTF writer and reader for rich-text documents.
//
// The subset kept is what a RichTextDocument holds: per character the font
// name and charset (font table), size in whole points (\fs), bold, italic,
// underline, strike-out and colour (colour table). Paragraph formatting,
// pictures, tables and the like are dropped on reading.
//
// Writer, in the style of a rich-edit control:
//   {\rtf1\ansi\ansicpg1251\deff0{\fonttbl{\f0\fnil\fcharset204 Arial;}...}
//   {\colortbl ;\red255\green0\blue0;...}\viewkind4\uc1\pard\f0\fs30 ...\par}
// - one font-table entry per distinct (font name, charset) pair;
// - colour 0 (the seal's ink) is written as \cf0, the colour table's empty
//   "auto" entry, and reads back as 0; any other colour gets an entry of its
//   own (its low 24 bits) and reads back exactly;
// - sizes are clamped to 1..1638 points (\fs2..\fs3276);
// - a character above 0x7F is written as \'hh in the code page of its
//   charset (two of them for a double-byte code page) when that code page
//   holds it, else as \uN? (N a signed 16-bit value, a surrogate pair above
//   U+FFFF);
// - every line ends with \par, the last one too: like a rich-edit control,
//   the reader takes a final \par as the end mark of the text, not as a line
//   break. The end mark carries the document's default format.
//
// Reader: best effort on anything that starts with "{\rtf" (leading blanks
// allowed); RtfError only when the input is not RTF at all. Unknown control
// words are ignored, \* destinations and known non-text destinations (info,
// stylesheet, pict, ...) skipped, unbalanced braces tolerated (missing closing
// braces end the document at the end of the input; text after the outermost
// group is ignored), groups deeper than 1000 levels merged into the deepest
// one, numbers clamped. It runs in one pass without recursion, in time linear
// in the input. \line, like \par, breaks the line (so does a table's \row,
// and its \cell becomes a tab). \'hh is read in the code page of the current
// font's charset, or of \ansicpg when the font has none (Windows-1251 when
// neither is given). Sizes in half points are truncated to whole points;
// text without \fs is 12 points, as RTF defines.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/text/rich_text.h"

namespace velund {

class RtfError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

inline constexpr int kRtfMinSizePt = 1;
inline constexpr int kRtfMaxSizePt = 1638;

std::string writeRtf(const RichTextDocument& doc);
// The text's bytes are charged to the run's budget first
// (platform/system/run_budget.h): BudgetError when they do not fit.
RichTextDocument readRtf(std::string_view rtf);
// An RTF file, held to the run's text budget by its size before it is read.
// Throws IoError for the file, BudgetError, or RtfError for its content.
RichTextDocument readRtfFile(const std::filesystem::path& path);

}  // namespace velund
