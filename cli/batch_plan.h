// The plan of a batch (--merge): which rows of the table are drawn, into
// which files, and which are refused before any drawing.
//
// Output names: each placeholder of -o's name is filled with the row's
// field. A field may not hold a '/' or a control character, and a part of
// the path made from fields may not be empty, "." or "..", so no row writes
// outside the folder the name's fixed part gives. Two rows of the table that
// would write the same file: the later one is refused, whichever rows
// --rows selects, so a table split over several runs is judged alike.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "cli/csv_table.h"
#include "cli/options.h"
#include "cli/placeholders.h"

namespace velund::cli {

// One row to draw (rows counted from 1 below the header) and its file.
struct RowJob {
    std::size_t row = 0;
    std::string outputPath;
};

// A row that is not drawn, and why.
struct RowFailure {
    std::size_t row = 0;
    std::string message;
};

struct BatchPlan {
    std::vector<RowJob> jobs;         // in table order
    std::vector<RowFailure> refused;  // in table order
    std::size_t selected = 0;         // rows the slice holds
};

// The field of `name` in data row `row` (from 1). Throws RowError for a row
// without that field.
const std::string& rowField(const CsvTable& table, std::size_t row, std::string_view name);

// Refuses (UsageError) a placeholder that names no column; `where` says
// where it stands ("-o", "the upper lines").
void checkPlaceholders(const CsvTable& table, const std::vector<std::string>& names,
                       const std::string& where);

// The output name of data row `row`. Throws RowError.
std::string outputNameFor(const std::string& outputTemplate, const CsvTable& table,
                          std::size_t row);

// The folder the fixed part of an output name gives ("out" for
// "out/{ИНН}.png", "out/a" for "out/a/{region}/{ИНН}.png"); empty for the
// working folder.
std::string fixedFolderOf(const std::string& outputTemplate);

// The rows of the --rows slice (all without it) with their files, and the
// refused ones. Throws UsageError for a slice that starts past the table's
// end or a table without rows.
BatchPlan planBatch(const CsvTable& table, const MergeOption& merge,
                    const std::string& outputTemplate);

}  // namespace velund::cli
