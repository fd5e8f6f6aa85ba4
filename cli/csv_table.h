// The table of a batch (--merge): a CSV file read whole, its first row the
// column names, every further row one seal.
//
// The file is UTF-8 (a byte-order mark at its start is skipped), fields are
// separated by commas, or by semicolons when the header row holds semicolons
// and no commas (as spreadsheets under Russian settings save it). A field in
// double quotes may hold separators, line breaks and doubled quotes, as RFC
// 4180 has it; spaces around a field are part of it. Blank lines are passed
// over. The fields are split by libcsv in its strict mode.
//
// Limits: at most kMaxTableBytes of file; a column name must be unique and
// not empty.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace velund::cli {

// A file that is no table: unreadable, not UTF-8, a stray quote, no header.
// The message names the place ("line 4: ...").
class TableError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

inline constexpr std::size_t kMaxTableBytes = 64u << 20;

struct CsvTable {
    std::vector<std::string> columns;
    // One per data row, in file order (row 1 is the first row below the
    // header); a row may have fewer or more fields than there are columns.
    std::vector<std::vector<std::string>> rows;

    // The column's index, or nothing when no column has that name.
    std::optional<std::size_t> column(std::string_view name) const;
};

// Parses the bytes of a CSV file. Throws TableError.
CsvTable parseCsvTable(std::string_view bytes);

// Reads and parses a CSV file. Throws TableError naming the file.
CsvTable readCsvTable(const std::filesystem::path& path);

}  // namespace velund::cli
