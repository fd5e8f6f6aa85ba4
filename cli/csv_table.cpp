/*
 * Turns the bytes of a CSV file into a CsvTable. The size, UTF-8 and NUL checks run over the whole
 * buffer before libcsv sees it, so each of those errors can name a line without any parsing. The
 * separator is picked from the header line, and libcsv's callbacks gather fields into a Collector
 * record by record. The first record becomes the column names, checked for empty and repeated
 * names, and the rest become the rows. readCsvTable reads the file first and prefixes the path to
 * any parse error.
 */
#include "cli/csv_table.h"

#include <csv.h>

#include <algorithm>
#include <memory>

#include "platform/system/file_io.h"

namespace velund::cli {

namespace {

// The line (from 1) of byte `offset`.
std::size_t lineOf(std::string_view bytes, std::size_t offset) {
    offset = std::min(offset, bytes.size());
    return 1 + static_cast<std::size_t>(std::count(bytes.begin(), bytes.begin() + offset, '\n'));
}

// The offset of the first byte that is not part of well-formed UTF-8
// (overlong forms, surrogates and code points past U+10FFFF included), or
// npos.
std::size_t firstInvalidUtf8(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size()) {
        const auto b = static_cast<unsigned char>(s[i]);
        std::size_t length = 0;
        char32_t min = 0, cp = 0;
        if (b < 0x80) {
            ++i;
            continue;
        } else if ((b & 0xE0) == 0xC0) {
            // The lead byte fixes the sequence length, the smallest code point that length may
            // encode, and its payload bits; for C3 A9, cp becomes (0x03 << 6) | 0x29 = 0xE9, which
            // is at least 0x80 and so valid.
            length = 2, min = 0x80, cp = b & 0x1F;
        } else if ((b & 0xF0) == 0xE0) {
            length = 3, min = 0x800, cp = b & 0x0F;
        } else if ((b & 0xF8) == 0xF0) {
            length = 4, min = 0x10000, cp = b & 0x07;
        } else {
            // A continuation byte (10xxxxxx) in lead position, or a byte from F8 up, cannot start
            // a sequence.
            return i;
        }
        // A sequence cut off by the end of the input is reported at its lead byte.
        if (i + length > s.size()) return i;
        for (std::size_t k = 1; k < length; ++k) {
            const auto c = static_cast<unsigned char>(s[i + k]);
            if ((c & 0xC0) != 0x80) return i;
            cp = (cp << 6) | (c & 0x3F);
        }
        // The minimum rejects overlong forms: C0 80 decodes to 0, which is below 0x80, so the
        // offset of C0 is returned.
        if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return i;
        i += length;
    }
    return std::string_view::npos;
}

// The separator the header row uses: ';' when its first line (outside
// quotes) has semicolons and no commas, ',' otherwise.
unsigned char separatorOf(std::string_view bytes) {
    // A doubled quote toggles twice and leaves the state as it was, so only line breaks outside
    // quotes end the scan.
    bool quoted = false, comma = false, semicolon = false;
    for (const char c : bytes) {
        if (c == '"') quoted = !quoted;
        if (quoted) continue;
        if (c == '\n' || c == '\r') break;
        comma = comma || c == ',';
        semicolon = semicolon || c == ';';
    }
    return semicolon && !comma ? ';' : ',';
}

// Filled by the libcsv callbacks: fields go into current until a record ends, and then the whole
// record moves into records.
struct Collector {
    std::vector<std::vector<std::string>> records;
    std::vector<std::string> current;
};

void onField(void* field, std::size_t length, void* data) {
    auto* c = static_cast<Collector*>(data);
    // A null field pointer is taken as an empty field.
    c->current.emplace_back(field ? static_cast<const char*>(field) : "", field ? length : 0);
}

void onRecord(int, void* data) {
    auto* c = static_cast<Collector*>(data);
    // After the move, clear() puts current into a known empty state before the next record's
    // fields arrive.
    c->records.push_back(std::move(c->current));
    c->current.clear();
}

// Spaces belong to the field: nothing is trimmed.
int noSpace(unsigned char) {
    return 0;
}

}  // namespace

std::optional<std::size_t> CsvTable::column(std::string_view name) const {
    for (std::size_t i = 0; i < columns.size(); ++i)
        if (columns[i] == name) return i;
    return std::nullopt;
}

CsvTable parseCsvTable(std::string_view bytes) {
    // kMaxTableBytes >> 20 converts bytes to megabytes for the message: 64u << 20 reads as "64
    // MB".
    if (bytes.size() > kMaxTableBytes)
        throw TableError("more than " + std::to_string(kMaxTableBytes >> 20) + " MB");
    // The mark is dropped before the checks and before separator detection, so it never becomes
    // part of the first column's name.
    if (bytes.starts_with("\xEF\xBB\xBF")) bytes.remove_prefix(3);
    if (const std::size_t bad = firstInvalidUtf8(bytes); bad != std::string_view::npos)
        throw TableError("line " + std::to_string(lineOf(bytes, bad)) +
                         ": not UTF-8 text (save the table as CSV UTF-8)");
    if (bytes.find('\0') != std::string_view::npos)
        throw TableError("line " + std::to_string(lineOf(bytes, bytes.find('\0'))) +
                         ": a NUL byte");

    csv_parser parser;
    // With CSV_STRICT, a quote inside an unquoted field stops csv_parse with CSV_EPARSE; with
    // CSV_STRICT_FINI, an unclosed quote at the end makes csv_fini fail.
    if (csv_init(&parser, CSV_STRICT | CSV_STRICT_FINI) != 0) throw TableError("out of memory");
    // The parser lives on the stack; this owner only runs csv_free on it, so its buffers are
    // released on every throw below.
    const std::unique_ptr<csv_parser, void (*)(csv_parser*)> owner(&parser, csv_free);
    csv_set_delim(&parser, separatorOf(bytes));
    csv_set_space_func(&parser, noSpace);
    Collector collector;
    const std::size_t parsed =
        csv_parse(&parser, bytes.data(), bytes.size(), onField, onRecord, &collector);
    // csv_parse returns how many bytes it consumed; a shortfall means it stopped, and that offset
    // gives the line of the error.
    if (parsed != bytes.size()) {
        if (csv_error(&parser) == CSV_EPARSE)
            throw TableError("line " + std::to_string(lineOf(bytes, parsed)) +
                             ": a quote inside a field that does not start with one (quote "
                             "the whole field and double its quotes)");
        throw TableError(csv_strerror(csv_error(&parser)));
    }
    // csv_fini hands over the last field and record when the file does not end with a line break;
    // without this call that row would be lost.
    if (csv_fini(&parser, onField, onRecord, &collector) != 0)
        throw TableError("line " + std::to_string(lineOf(bytes, bytes.size())) +
                         ": a quoted field is not closed at the end of the file");

    if (collector.records.empty()) throw TableError("no header row");
    CsvTable table;
    table.columns = std::move(collector.records.front());
    for (std::size_t i = 0; i < table.columns.size(); ++i) {
        const std::string& name = table.columns[i];
        if (name.empty())
            throw TableError("header: column " + std::to_string(i + 1) + " has no name");
        // column() returns the first index with that name, so a later duplicate finds an earlier
        // index; for "a,b,a", at i = 2 it returns 0 and the header is refused.
        if (table.column(name) != i) throw TableError("header: column '" + name + "' twice");
    }
    table.rows.assign(std::make_move_iterator(collector.records.begin() + 1),
                      std::make_move_iterator(collector.records.end()));
    return table;
}

CsvTable readCsvTable(const std::filesystem::path& path) {
    std::string bytes;
    try {
        bytes = readFileBytes(path);
    } catch (const IoError& e) {
        // Read errors keep IoError's own description; only the parse errors below get the path
        // prefixed here.
        throw TableError(e.describe());
    }
    try {
        return parseCsvTable(bytes);
    } catch (const TableError& e) {
        throw TableError(path.string() + ": " + e.what());
    }
}

}  // namespace velund::cli
