// Text from files shown in messages. A design file, a picture or a text file
// may hold anything: terminal escape sequences, NUL bytes, megabytes on one
// line. What of it goes into a message is made safe to print first.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace velund {

// The longest piece of outside text a message quotes, in characters.
inline constexpr std::size_t kMaxQuotedChars = 80;

// `text` as a message may quote it: control characters (U+0000..U+001F,
// U+007F..U+009F) and bytes that are not UTF-8 written as \xNN (the
// character's code or the byte), and at most `maxChars`
// characters of the result kept, "..." marking a cut.
std::string quoteForMessage(std::string_view text, std::size_t maxChars = kMaxQuotedChars);

// A whole message before it reaches a terminal: the same escapes, nothing cut.
std::string escapeControls(std::string_view text);

}  // namespace velund
