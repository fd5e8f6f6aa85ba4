/*
 * Works out, before anything is drawn, which table rows of a --merge batch are drawn and into
 * which file. Each row's output name comes from splitting the -o template at the '/' characters
 * outside placeholders and filling each part from the row's fields. Fields or parts that would
 * escape the template's folder are refused. planBatch names every row of the table, not only the
 * selected ones, and keys the names by their lexically normal form, so a later row that would
 * write an earlier row's file is refused.
 */
#include "cli/batch_plan.h"

#include <filesystem>
#include <map>
#include <optional>

#include "platform/text/charset.h"

namespace velund::cli {

namespace {

// The template split at each '/' that is not inside a placeholder.
std::vector<std::string> pathParts(const std::string& outputTemplate) {
    // The template is walked as UTF-32 because the placeholder spans count code points. span skips
    // every placeholder that ends at or before i, which relies on the spans being ordered by
    // start. "out/{a/b}.png" gives "out" and "{a/b}.png".
    const std::u32string text = utf8ToUtf32(outputTemplate);
    const std::vector<PlaceholderSpan> spans = findPlaceholders(text);
    std::vector<std::string> parts;
    std::size_t partStart = 0, span = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        while (span < spans.size() && spans[span].start + spans[span].length <= i)
            ++span;
        const bool inside = span < spans.size() && spans[span].start <= i;
        if (text[i] == U'/' && !inside) {
            parts.push_back(
                utf32ToUtf8(std::u32string_view(text).substr(partStart, i - partStart)));
            partStart = i + 1;
        }
    }
    // The last part is pushed unconditionally, so a template ending in '/' yields an empty final
    // part and one without any '/' yields itself.
    parts.push_back(utf32ToUtf8(std::u32string_view(text).substr(partStart)));
    return parts;
}

bool hasControl(const std::string& s) {
    // Bytes below 0x20 and DEL count as control characters; UTF-8 multibyte sequences use bytes of
    // 0x80 and above and pass.
    for (const char c : s)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return true;
    return false;
}

std::string joinedColumns(const CsvTable& table) {
    std::string out;
    for (const std::string& c : table.columns)
        out += (out.empty() ? "" : ", ") + c;
    return out;
}

}  // namespace

const std::string& rowField(const CsvTable& table, std::size_t row, std::string_view name) {
    const std::optional<std::size_t> column = table.column(name);
    if (!column) throw RowError("no column '" + std::string(name) + "'");
    // rows.at throws std::out_of_range, not RowError, for a row past the table. A column beyond
    // the row's length means a short row, reported with both counts.
    const std::vector<std::string>& fields = table.rows.at(row - 1);
    if (*column >= fields.size())
        throw RowError("missing column '" + std::string(name) + "' (the row has " +
                       std::to_string(fields.size()) + " fields, the header " +
                       std::to_string(table.columns.size()) + ")");
    return fields[*column];
}

void checkPlaceholders(const CsvTable& table, const std::vector<std::string>& names,
                       const std::string& where) {
    for (const std::string& name : names) {
        if (!table.column(name))
            throw UsageError("{" + name + "} in " + where +
                             " names no column of the table (its columns: " + joinedColumns(table) +
                             ")");
    }
}

std::string outputNameFor(const std::string& outputTemplate, const CsvTable& table,
                          std::size_t row) {
    // Each field the template uses is checked as it is filled in. A '/' would add a path part, so
    // it is refused outright.
    const FieldLookup field = [&](std::string_view name) -> const std::string& {
        const std::string& value = rowField(table, row, name);
        if (value.find('/') != std::string::npos)
            throw RowError("the output name would leave its folder: the field of column '" +
                           std::string(name) + "' holds a '/'");
        if (value.empty())
            throw RowError("the field of column '" + std::string(name) +
                           "' is empty, and the output name needs it");
        if (hasControl(value))
            throw RowError("the field of column '" + std::string(name) +
                           "' holds a control character, which no file name should");
        return value;
    };
    std::string path;
    for (const std::string& part : pathParts(outputTemplate)) {
        const std::string filled = fillPlaceholders(part, field);
        // Only parts built from placeholders are checked; fixed parts are taken as written. With
        // ИНН = 123, "out/{ИНН}.png" builds "out/123.png/", and pop_back drops the final '/'.
        if (!placeholderNames(part).empty()) {
            if (filled.empty())
                throw RowError("the output name " + fillPlaceholders(outputTemplate, field) +
                               " has an empty part");
            if (filled == "." || filled == "..")
                throw RowError("the output name would leave its folder: a part of it is '" +
                               filled + "'");
        }
        path += filled + "/";
    }
    path.pop_back();
    return path;
}

std::string fixedFolderOf(const std::string& outputTemplate) {
    // Only the text before the first placeholder counts, up to its last '/'.
    // "out/a/{region}/{ИНН}.png" keeps "out/a/" and returns "out/a", a leading '/' alone returns
    // "/", and "{ИНН}.png" has no '/' and returns empty.
    const std::u32string text = utf8ToUtf32(outputTemplate);
    const std::vector<PlaceholderSpan> spans = findPlaceholders(text);
    const std::u32string_view fixed =
        std::u32string_view(text).substr(0, spans.empty() ? text.size() : spans.front().start);
    const std::size_t slash = fixed.rfind(U'/');
    if (slash == std::u32string_view::npos) return {};
    return utf32ToUtf8(fixed.substr(0, slash == 0 ? 1 : slash));
}

BatchPlan planBatch(const CsvTable& table, const MergeOption& merge,
                    const std::string& outputTemplate) {
    const std::size_t count = table.rows.size();
    if (count == 0) throw UsageError("the table has no rows below its column names");
    const std::size_t first = merge.firstRow.value_or(1);
    // firstRow defaults to 1, and lastRow defaults to the row count and is clamped to it. A slice
    // from 3 to 100 over 10 rows selects rows 3 to 10, so selected is 8.
    const std::size_t last = std::min(merge.lastRow.value_or(count), count);
    if (first > count)
        throw UsageError("--rows starts at row " + std::to_string(first) + " but the table has " +
                         std::to_string(count) + " rows");
    BatchPlan plan;
    plan.selected = last - first + 1;
    // Every row's name, so a collision is judged over the whole table.
    std::map<std::string, std::size_t> taken;
    // Every row is named so collisions are judged over the whole table. An unselected row's errors
    // are dropped silently, but its name is still claimed.
    for (std::size_t row = 1; row <= count; ++row) {
        const bool selected = row >= first && row <= last;
        std::string name;
        try {
            // A row with more fields than columns was cut or shifted.
            const std::vector<std::string>& fields = table.rows[row - 1];
            // Fields past the header's columns are tolerated only when they are empty.
            for (std::size_t k = table.columns.size(); k < fields.size(); ++k) {
                if (!fields[k].empty())
                    throw RowError("the row has " + std::to_string(fields.size()) +
                                   " fields, the header " + std::to_string(table.columns.size()));
            }
            name = outputNameFor(outputTemplate, table, row);
        } catch (const RowError& e) {
            if (selected) plan.refused.push_back({row, e.what()});
            continue;
        }
        // lexically_normal makes "out/./a.png" and "out/a.png" the same key. emplace keeps the
        // first entry, so at->second names the row that claimed the name first.
        const std::string key = std::filesystem::path(name).lexically_normal().string();
        const auto [at, fresh] = taken.emplace(key, row);
        if (!selected) continue;
        if (!fresh) {
            plan.refused.push_back({row, "the output name " + name + " is row " +
                                             std::to_string(at->second) + "'s already"});
            continue;
        }
        plan.jobs.push_back({row, name});
    }
    return plan;
}

}  // namespace velund::cli
