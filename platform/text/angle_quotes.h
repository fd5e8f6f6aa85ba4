// Typed straight double quotes turned into Russian angle quotes.
#pragma once

#include "platform/text/rich_text.h"

namespace velund {

// Scans the document from the first to the last position with a flag that
// starts cleared: "«" sets it, "»" clears it, and a straight double quote
// (U+0022) flips it and becomes "«" when it is now set, "»" when it is now
// cleared, keeping its format. So quotes alternate opening and closing, and
// existing angle quotes decide what the next straight quote is. When anything
// was replaced the caret ends after the last replaced character and the result
// is true; a document without straight quotes is left alone.
bool convertToAngleQuotes(RichTextDocument& doc);

}  // namespace velund
