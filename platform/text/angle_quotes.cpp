/*
 * Replaces quotes in one pass over the document and moves the caret only when something changed.
 */
#include "platform/text/angle_quotes.h"

namespace velund {

bool convertToAngleQuotes(RichTextDocument& doc) {
    bool inside = false;
    bool changed = false;
    std::size_t after = 0;
    for (std::size_t p = 0; p < doc.length(); ++p) {
        const char32_t c = doc.charAt(p);
        if (c == U'«') {
            inside = true;
        } else if (c == U'»') {
            inside = false;
        } else if (c == U'"') {
            inside = !inside;
            doc.setCharacter(p, inside ? U'«' : U'»');
            changed = true;
            // For ab"c" the quotes at 2 and 4 become « and », which leaves the caret at 5.
            after = p + 1;
        }
    }
    if (changed) doc.setCaret(after);
    return changed;
}

}  // namespace velund
