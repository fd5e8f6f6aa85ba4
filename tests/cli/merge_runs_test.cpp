// velund-render --merge as a user runs it: a design saved with placeholders,
// a table of rows, one file per row, bad rows reported by number while the
// others are written, the same pictures in one process or in workers, and
// the same pictures as one run per seal with the texts typed in.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/system/temp_folder.h"
#include "tests/support/documents.h"

namespace velund {
namespace {

namespace fs = std::filesystem;

std::string quoted(const std::string& s) {
    std::string q(1, '\'');
    for (const char c : s) {
        if (c == '\'')
            q.append("'\\''");
        else
            q.push_back(c);
    }
    q.push_back('\'');
    return q;
}

struct RunResult {
    int status = -1;
    std::string err;
};

// Runs velund-render in `folder` with `args`; stderr is kept.
RunResult render(const fs::path& folder, const std::vector<std::string>& args) {
    std::string command = "cd ";
    command.append(quoted(folder.string())).append(" && ").append(VELUND_RENDER);
    for (const std::string& a : args)
        command.append(" ").append(quoted(a));
    command.append(" 2>").append(quoted((folder / "stderr.txt").string())).append(" </dev/null");
    const int status = std::system(command.c_str());
    RunResult run;
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.err = test::readAll(folder / "stderr.txt");
    return run;
}

void writeText(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

class MergeRuns : public ::testing::Test {
  protected:
    void SetUp() override {
        // The design: texts with placeholders, saved as a user would.
        const RunResult saved =
            render(dir(), {"--upper", "ООО «{Название}»", "--lower", "* {Город} *", "--center",
                           "ИНН {ИНН}", "--center-size", "5", "--save-design", "firm.q80"});
        ASSERT_EQ(saved.status, 0) << saved.err;
        writeText(dir() / "table.csv",
                  "ИНН,Название,Город\n"
                  "7701234567,\"Ромашка, \"\"Лютик\"\"\",МОСКВА\n"
                  "7702000000,Велунд,ТВЕРЬ\n"
                  "7703000000,Заря\n"  // no town
                  "7704000000,Север,ОМСК\n");
    }
    fs::path dir() const { return folder_.path(); }

    TempFolder folder_;
};

// Every good row as a file of its own, the row without a town reported by
// its number and the exit status 1; the same bytes from workers as from one
// process, and as from a run with the texts typed in.
TEST_F(MergeRuns, WriteEachRowAndReportTheBadOne) {
    const std::vector<std::string> common = {"firm.q80", "--merge", "table.csv", "--size", "300",
                                             "--seed",   "4",       "--blur",    "top"};
    std::vector<std::string> one = common, two = common;
    one.insert(one.end(), {"-o", "one/{ИНН}.png"});
    two.insert(two.end(), {"-o", "two/{ИНН}.png", "-j", "2"});
    for (const auto& args : {one, two}) {
        const RunResult run = render(dir(), args);
        EXPECT_EQ(run.status, 1) << run.err;
        EXPECT_NE(run.err.find("row 3: missing column 'Город'"), std::string::npos) << run.err;
        EXPECT_NE(run.err.find("1 of 4 rows failed"), std::string::npos) << run.err;
        EXPECT_EQ(run.err.find('\r'), std::string::npos) << "a progress bar off a terminal";
    }
    for (const char* inn : {"7701234567", "7702000000", "7704000000"}) {
        std::string name = inn;
        name.append(".png");
        ASSERT_TRUE(fs::exists(dir() / "one" / name)) << name;
        EXPECT_EQ(test::readAll(dir() / "one" / name), test::readAll(dir() / "two" / name)) << name;
    }
    EXPECT_FALSE(fs::exists(dir() / "one" / "7703000000.png"));

    const RunResult typed =
        render(dir(), {"--upper", "ООО «Ромашка, \"Лютик\"»", "--lower", "* МОСКВА *", "--center",
                       "ИНН 7701234567", "--center-size", "5", "--size", "300", "--seed", "4",
                       "--blur", "top", "-o", "typed.png"});
    ASSERT_EQ(typed.status, 0) << typed.err;
    EXPECT_EQ(test::readAll(dir() / "typed.png"), test::readAll(dir() / "one" / "7701234567.png"));
}

TEST_F(MergeRuns, RowsSliceOnlyItsRows) {
    const RunResult run = render(dir(), {"firm.q80", "--merge", "table.csv", "--rows", "2-9",
                                         "--size", "250", "-q", "-o", "{Город}.svg"});
    EXPECT_EQ(run.status, 1) << run.err;  // row 3 has no town
    EXPECT_TRUE(fs::exists(dir() / "ТВЕРЬ.svg"));
    EXPECT_TRUE(fs::exists(dir() / "ОМСК.svg"));
    EXPECT_FALSE(fs::exists(dir() / "МОСКВА.svg"));

    const RunResult good = render(dir(), {"firm.q80", "--merge", "table.csv", "--rows", "4", "-q",
                                          "--size", "250", "-o", "{ИНН}.pdf"});
    EXPECT_EQ(good.status, 0) << good.err;
    EXPECT_TRUE(fs::exists(dir() / "7704000000.pdf"));
}

struct UsageCase {
    const char* name;
    std::vector<std::string> args;
    const char* message;
};

class MergeUsage : public MergeRuns, public ::testing::WithParamInterface<UsageCase> {};

// Mistakes every row would share stop the run before anything is written.
TEST_P(MergeUsage, IsRefusedBeforeDrawing) {
    const RunResult run = render(dir(), GetParam().args);
    EXPECT_EQ(run.status, 2) << run.err;
    EXPECT_NE(run.err.find(GetParam().message), std::string::npos) << run.err;
    for (const auto& entry : fs::directory_iterator(dir()))
        EXPECT_NE(entry.path().extension(), ".png") << entry.path();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MergeUsage,
    ::testing::Values(
        UsageCase{"unknown_column_in_design",
                  {"firm.q80", "--center", "КПП {КПП}", "--merge", "table.csv", "-o", "{ИНН}.png"},
                  "{КПП} in the centre lines names no column"},
        UsageCase{"unknown_column_in_name",
                  {"firm.q80", "--merge", "table.csv", "-o", "{ОГРН}.png"},
                  "{ОГРН} in -o names no column"},
        UsageCase{"name_without_placeholder",
                  {"firm.q80", "--merge", "table.csv", "-o", "seal.png"},
                  "-o needs a {column}"},
        UsageCase{"missing_table", {"--merge", "nothing.csv", "-o", "{a}.png"}, "nothing.csv"},
        UsageCase{"rows_without_merge", {"--rows", "1-2", "-o", "x.png"}, "--rows needs --merge"},
        UsageCase{"jobs_out_of_range",
                  {"--merge", "table.csv", "-j", "0", "-o", "{ИНН}.png"},
                  "--jobs must be 1 to 64"},
        UsageCase{"rows_past_the_end",
                  {"firm.q80", "--merge", "table.csv", "--rows", "9-10", "-o", "{ИНН}.png"},
                  "the table has 4 rows"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace velund
