// The pieces of a batch (--merge) below the program: the CSV table, the
// placeholders and the plan of rows and output names.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/batch_plan.h"
#include "cli/csv_table.h"
#include "cli/placeholders.h"

namespace velund::cli {
namespace {

using Rows = std::vector<std::vector<std::string>>;

struct TableCase {
    const char* name;
    std::string bytes;
    std::vector<std::string> columns;
    Rows rows;
};

class CsvTables : public ::testing::TestWithParam<TableCase> {};

// Columns and rows are compared apart, so a failure shows which half went wrong. Going by the
// cases, a quoted field may hold the separator, a doubled quote and a line break, and a leading
// byte order mark is dropped. A header split on ';' makes "1,5" one field. Spaces around fields
// are kept, blank lines are passed over, and rows are neither padded nor cut to the header's
// width.
TEST_P(CsvTables, SplitAsSpreadsheetsWriteThem) {
    const CsvTable table = parseCsvTable(GetParam().bytes);
    EXPECT_EQ(table.columns, GetParam().columns);
    EXPECT_EQ(table.rows, GetParam().rows);
}

// The lambda makes each case's name its test name, so every name must be unique and made of
// letters, digits and '_'.
INSTANTIATE_TEST_SUITE_P(
    Cases, CsvTables,
    ::testing::Values(
        TableCase{"plain", "a,b\n1,2\n3,4\n", {"a", "b"}, {{"1", "2"}, {"3", "4"}}},
        TableCase{"no_final_line_break", "a,b\n1,2", {"a", "b"}, {{"1", "2"}}},
        TableCase{"crlf", "a,b\r\n1,2\r\n", {"a", "b"}, {{"1", "2"}}},
        TableCase{"quoted_separator_quote_and_line_break",
                  "ИНН,Название\n77,\"ООО \"\"Ромашка\"\", Москва\"\n78,\"две\nстроки\"\n",
                  {"ИНН", "Название"},
                  {{"77", "ООО \"Ромашка\", Москва"}, {"78", "две\nстроки"}}},
        TableCase{"byte_order_mark", "\xEF\xBB\xBFИНН\n1\n", {"ИНН"}, {{"1"}}},
        TableCase{"semicolons", "a;b\n1,5;2\n", {"a", "b"}, {{"1,5", "2"}}},
        TableCase{"spaces_are_kept", "a,b\n x , y\n", {"a", "b"}, {{" x ", " y"}}},
        TableCase{"blank_lines_passed_over", "a\n\n1\n\n2\n", {"a"}, {{"1"}, {"2"}}},
        TableCase{"empty_fields", "a,b,c\n,,\n", {"a", "b", "c"}, {{"", "", ""}}},
        TableCase{"short_and_long_rows", "a,b\n1\n1,2,3\n", {"a", "b"}, {{"1"}, {"1", "2", "3"}}},
        TableCase{"header_only", "a,b\n", {"a", "b"}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

struct BadTable {
    const char* name;
    std::string bytes;
    // Only a substring is checked, so the error's wording may grow around it.
    std::string message;  // a part of the error
};

class BadCsvTables : public ::testing::TestWithParam<BadTable> {};

// FAIL() catches a table that was accepted. An exception other than TableError leaves the catch
// and gtest reports it. On a mismatch the whole message is printed.
TEST_P(BadCsvTables, AreRefusedNamingTheLine) {
    try {
        parseCsvTable(GetParam().bytes);
        FAIL() << "accepted";
    } catch (const TableError& e) {
        EXPECT_NE(std::string(e.what()).find(GetParam().message), std::string::npos) << e.what();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BadCsvTables,
    ::testing::Values(BadTable{"empty_file", "", "no header row"},
                      BadTable{"windows_1251", "a\n\xC8\xCD\xCD\n", "line 2: not UTF-8"},
                      BadTable{"overlong_utf8", "a\n\xC0\xAF\n", "line 2: not UTF-8"},
                      BadTable{"stray_quote", "a,b\n1,2\nx\"y,3\n", "line 3: a quote"},
                      BadTable{"unclosed_quote", "a\n\"open\n", "not closed"},
                      BadTable{"text_after_closing_quote", "a\n\"x\"y\n", "line 2"},
                      BadTable{"nul_byte", std::string("a\n1\0", 4), "NUL"},
                      BadTable{"unnamed_column", "a,,c\n1,2,3\n", "column 2 has no name"},
                      BadTable{"column_twice", "a,b,a\n", "column 'a' twice"}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- placeholders ----

TEST(Placeholders, AreBracedNamesWithoutBreaksOrBraces) {
    // Going by the expected names, "{}" gives nothing, and "{x{y}" gives "y" because the last
    // opening brace starts the name. "{z\n}" is dropped for its line break, and the space inside
    // "a b" is kept. The bare ИНН outside braces is plain text.
    EXPECT_EQ(placeholderNames(std::string_view("ИНН {ИНН}, {a b} {} {x{y} {z\n}")),
              (std::vector<std::string>{"ИНН", "a b", "y"}));
}

TEST(Placeholders, FillOutputNamesAndRichTextKeepingTheFormat) {
    // The lookup returns a reference, so the values are function-local statics that outlive each
    // call. An unknown name throws RowError, and that is how a missing column reaches the caller.
    const FieldLookup field = [](std::string_view name) -> const std::string& {
        static const std::string inn = "7701", city = "Москва";
        if (name == "ИНН") return inn;
        if (name == "Город") return city;
        throw RowError("missing column '" + std::string(name) + "'");
    };
    // A name used twice is filled at each place.
    EXPECT_EQ(fillPlaceholders(std::string_view("out/{ИНН}-{ИНН}.png"), field),
              "out/7701-7701.png");

    CharFormat bold;
    bold.bold = true;
    bold.fontName = "Times New Roman";
    // "г. " is three characters, so the filled "Москва" takes characters 3 to 8. The loop below
    // thus counts characters, not UTF-8 bytes, and checks that the value takes the bold format of
    // the placeholder it replaced. Character 2, the space, keeps the plain format.
    RichTextDocument doc = RichTextDocument::fromPlainText(std::string_view("г. "));
    doc.append(U"{Город}", bold);
    doc.append(U"\nИНН {ИНН}", CharFormat{});
    fillPlaceholders(doc, field);
    EXPECT_EQ(doc.plainTextUtf8(), "г. Москва\nИНН 7701");
    for (std::size_t i = 3; i < 9; ++i)
        EXPECT_EQ(doc.formatAt(i), bold) << i;
    EXPECT_FALSE(doc.formatAt(2).bold);

    // A name the lookup does not know makes the fill of the document throw.
    RichTextDocument missing = RichTextDocument::fromPlainText(std::string_view("{КПП}"));
    EXPECT_THROW(fillPlaceholders(missing, field), RowError);
}

TEST(Placeholders, RefuseALineBreakInADesignText) {
    // Every name gets the same two-line value. A CSV field may hold a line break (see the quoted
    // case), but filling a design text with one throws.
    const FieldLookup field = [](std::string_view) -> const std::string& {
        static const std::string twoLines = "две\nстроки";
        return twoLines;
    };
    RichTextDocument doc = RichTextDocument::fromPlainText(std::string_view("{a}"));
    EXPECT_THROW(fillPlaceholders(doc, field), RowError);
}

// ---- the plan ----

CsvTable table(const std::string& bytes) {
    return parseCsvTable(bytes);
}

// Rows are numbered from 1 after the header. Row 2 gives "out/../b.png", which leaves out/, and
// row 3 gives an empty name. Row 4 gives "out/a.png" again, so its message names row 1. Row 5
// gives "out/...png", a plain file name. Row 6 lacks a field that no placeholder uses. Row 7 has
// an extra non-empty field and row 8 a control character. `selected` counts all nine rows, drawn
// and refused alike.
TEST(BatchPlan, GivesEveryRowItsFileAndRefusesBadNames) {
    const CsvTable t = table(
        "id,region\n"
        "a,north\n"    // 1
        "../b,x\n"     // 2: leaves the folder
        ",x\n"         // 3: empty name
        "a,south\n"    // 4: the same file as row 1 (region is not in the name)
        "..,x\n"       // 5: "...png" stays in the folder
        "c\n"          // 6: fine, region unused
        "d,x,extra\n"  // 7: more fields than columns
        "e\x01,x\n"    // 8: a control character
        "f,x,\n");     // 9: an empty extra field is a trailing separator
    const BatchPlan plan = planBatch(t, MergeOption{}, "out/{id}.png");
    std::vector<std::size_t> drawn;
    for (const RowJob& job : plan.jobs)
        drawn.push_back(job.row);
    EXPECT_EQ(drawn, (std::vector<std::size_t>{1, 5, 6, 9}));
    EXPECT_EQ(plan.jobs[0].outputPath, "out/a.png");
    std::vector<std::size_t> refused;
    for (const RowFailure& f : plan.refused)
        refused.push_back(f.row);
    EXPECT_EQ(refused, (std::vector<std::size_t>{2, 3, 4, 7, 8}));
    EXPECT_NE(plan.refused[0].message.find("leave"), std::string::npos);
    EXPECT_NE(plan.refused[2].message.find("row 1"), std::string::npos);
    EXPECT_EQ(plan.selected, 9u);
}

// The column "a/b" holds a slash and still works as a placeholder, while the value of {reg}
// becomes a folder part. Row 1 gives out/n/x.svg. Row 2's "." is refused, and row 3's ".." is
// refused as leaving the folder.
TEST(BatchPlan, PlaceholdersInFolderPartsAndNamesWithSlashes) {
    const CsvTable t = table("a/b,reg\nx,n\ny,.\nz,..\n");
    const BatchPlan plan = planBatch(t, MergeOption{}, "out/{reg}/{a/b}.svg");
    ASSERT_EQ(plan.jobs.size(), 1u);
    EXPECT_EQ(plan.jobs[0].outputPath, "out/n/x.svg");
    ASSERT_EQ(plan.refused.size(), 2u);
    EXPECT_EQ(plan.refused[0].row, 2u);
    EXPECT_EQ(plan.refused[1].row, 3u);
    EXPECT_NE(plan.refused[1].message.find("leave"), std::string::npos);
}

// Rows 3 and 4 are selected, because a last row past the end is cut to the table's end. Row 3's
// "a" collides with row 1 outside the slice and is refused, and row 4's "c" is drawn. A first row
// past the four rows, or a table with a header only, is a usage error.
TEST(BatchPlan, SlicesJudgeCollisionsOverTheWholeTable) {
    const CsvTable t = table("id\na\nb\na\nc\n");
    MergeOption slice;
    slice.firstRow = 3;
    slice.lastRow = 10;  // past the end: up to the last row
    const BatchPlan plan = planBatch(t, slice, "{id}.png");
    ASSERT_EQ(plan.jobs.size(), 1u);
    EXPECT_EQ(plan.jobs[0].row, 4u);
    ASSERT_EQ(plan.refused.size(), 1u);
    EXPECT_EQ(plan.refused[0].row, 3u);
    EXPECT_EQ(plan.selected, 2u);

    slice.firstRow = 5;
    EXPECT_THROW(planBatch(t, slice, "{id}.png"), UsageError);
    EXPECT_THROW(planBatch(table("id\n"), MergeOption{}, "{id}.png"), UsageError);
}

TEST(BatchPlan, OutputFolderIsTheFixedPartOfTheName) {
    // The folder ends at the last slash before the first brace, so the "x" before {ИНН} is left
    // out. A name with no slash gives "", and a leading slash keeps "/".
    EXPECT_EQ(fixedFolderOf("out/{ИНН}.png"), "out");
    EXPECT_EQ(fixedFolderOf("out/a/{r}/{ИНН}.png"), "out/a");
    EXPECT_EQ(fixedFolderOf("out/x{ИНН}.png"), "out");
    EXPECT_EQ(fixedFolderOf("{ИНН}.png"), "");
    EXPECT_EQ(fixedFolderOf("/{ИНН}.png"), "/");
}

// The third argument says where the placeholders came from and appears in the message. The message
// lists the columns in the table's order, joined by ", ".
TEST(BatchPlan, PlaceholdersMustNameColumns) {
    const CsvTable t = table("ИНН,КПП\n1,2\n");
    EXPECT_NO_THROW(checkPlaceholders(t, {"ИНН", "КПП"}, "-o"));
    try {
        checkPlaceholders(t, {"ИНН", "ОГРН"}, "the centre lines");
        FAIL();
    } catch (const UsageError& e) {
        EXPECT_STREQ(e.what(),
                     "{ОГРН} in the centre lines names no column of the table (its columns: "
                     "ИНН, КПП)");
    }
}

}  // namespace
}  // namespace velund::cli
