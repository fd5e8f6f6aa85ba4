// The texts of a seal: the contents of the three rich-text editors. Line r of
// the upper and lower documents is the upper and lower line of edge row r;
// the centre document holds the centre lines. Every character carries its
// own font, size in points, style, charset and colour.
#pragma once

#include "platform/text/rich_text.h"

namespace velund {

struct TSealTexts {
    RichTextDocument upperRows;    // the "Верхние строки" editor
    RichTextDocument lowerRows;    // the "Нижние строки" editor
    RichTextDocument centerLines;  // the centre-text editor

    friend bool operator==(const TSealTexts&, const TSealTexts&) = default;
};

// Empty editors typing black 15-point "Arial", as at start-up.
inline TSealTexts startupTexts() {
    CharFormat arial;
    arial.fontName = "Arial";
    arial.sizePt = 15;
    TSealTexts texts;
    texts.upperRows.setDefaultFormat(arial);
    texts.lowerRows.setDefaultFormat(arial);
    texts.centerLines.setDefaultFormat(arial);
    return texts;
}

}  // namespace velund
