// Placeholders of a batch (--merge): "{column}" in the design's texts and in
// the output name stands for that column's field of the row being drawn.
//
// A placeholder is "{", a name of at least one character without braces or
// line breaks, and "}". Text in braces that names no column is refused
// before anything is drawn (see placeholderNames).
#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text/rich_text.h"

namespace velund::cli {

// A row that cannot fill its placeholders: the message says why.
class RowError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// A row's field for a column name; throws RowError when the row has none.
using FieldLookup = std::function<const std::string&(std::string_view name)>;

// Where a placeholder stands: the whole "{name}" and the name.
struct PlaceholderSpan {
    std::size_t start = 0, length = 0;
    std::u32string name;
};

// The placeholders of a text, in order.
std::vector<PlaceholderSpan> findPlaceholders(std::u32string_view text);

// The names of the placeholders of a text, in order, repeats included.
std::vector<std::string> placeholderNames(std::u32string_view text);
std::vector<std::string> placeholderNames(std::string_view utf8);

// The text with every placeholder replaced by its field.
std::string fillPlaceholders(std::string_view utf8, const FieldLookup& field);

// Replaces every placeholder of the document by its field; the field's
// characters take the format of the placeholder's "{". A field with a line
// break would start another row or centre line, and is refused (RowError).
void fillPlaceholders(RichTextDocument& document, const FieldLookup& field);

}  // namespace velund::cli
