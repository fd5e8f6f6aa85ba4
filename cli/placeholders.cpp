/*
 * Finds {name} placeholders in text and replaces them with values looked up by name. All scanning
 * works on UTF-32 text, so positions count code points, while names and values cross the interface
 * as UTF-8. nextPlaceholder is the one scanner every public function loops over. Each loop
 * restarts just past the previous placeholder, or past the inserted value when a document is
 * edited in place.
 */
#include "cli/placeholders.h"

#include <optional>

#include "platform/text/charset.h"

namespace velund::cli {

namespace {

using Found = PlaceholderSpan;

// The first placeholder at or after `from`.
std::optional<Found> nextPlaceholder(std::u32string_view text, std::size_t from) {
    for (std::size_t open = text.find(U'{', from); open != std::u32string_view::npos;
         open = text.find(U'{', open + 1)) {
        // A name may not hold braces or line breaks. A '{' inside the name restarts the search at
        // that brace, so in "{{A}" the match is "{A}", while "{}" and an unclosed "{A" stay plain
        // text.
        std::size_t end = open + 1;
        while (end < text.size() && text[end] != U'{' && text[end] != U'}' && text[end] != U'\n' &&
               text[end] != U'\r')
            ++end;
        if (end < text.size() && text[end] == U'}' && end > open + 1)
            return Found{open, end + 1 - open,
                         std::u32string(text.substr(open + 1, end - open - 1))};
    }
    return std::nullopt;
}

}  // namespace

std::vector<PlaceholderSpan> findPlaceholders(std::u32string_view text) {
    std::vector<PlaceholderSpan> spans;
    for (auto p = nextPlaceholder(text, 0); p; p = nextPlaceholder(text, p->start + p->length))
        spans.push_back(*p);
    return spans;
}

std::vector<std::string> placeholderNames(std::u32string_view text) {
    std::vector<std::string> names;
    for (auto p = nextPlaceholder(text, 0); p; p = nextPlaceholder(text, p->start + p->length))
        names.push_back(utf32ToUtf8(p->name));
    return names;
}

std::vector<std::string> placeholderNames(std::string_view utf8) {
    return placeholderNames(utf8ToUtf32(utf8));
}

std::string fillPlaceholders(std::string_view utf8, const FieldLookup& field) {
    const std::u32string text = utf8ToUtf32(utf8);
    std::string out;
    std::size_t at = 0;
    // Text between placeholders is copied unchanged. Each value is inserted as is and never
    // scanned, because the search resumes in the source text after the placeholder.
    for (auto p = nextPlaceholder(text, 0); p; p = nextPlaceholder(text, at)) {
        out += utf32ToUtf8(std::u32string_view(text).substr(at, p->start - at));
        out += field(utf32ToUtf8(p->name));
        at = p->start + p->length;
    }
    out += utf32ToUtf8(std::u32string_view(text).substr(at));
    return out;
}

void fillPlaceholders(RichTextDocument& document, const FieldLookup& field) {
    std::size_t at = 0;
    for (auto p = nextPlaceholder(document.text(), 0); p;
         p = nextPlaceholder(document.text(), at)) {
        const std::string name = utf32ToUtf8(p->name);
        const std::u32string value = utf8ToUtf32(field(name));
        // A value holding a line break is refused with RowError, which names the column.
        if (value.find_first_of(U"\r\n") != std::u32string::npos)
            throw RowError("the field of column '" + name + "' has a line break");
        // The value takes the formatting found at the placeholder's opening brace.
        document.replace(p->start, p->length, value, document.formatAt(p->start));
        // Resuming after the inserted value keeps braces inside the value from being read as
        // placeholders. Later positions have shifted by the difference between the value's length
        // and the placeholder's length.
        at = p->start + value.size();
    }
}

}  // namespace velund::cli
