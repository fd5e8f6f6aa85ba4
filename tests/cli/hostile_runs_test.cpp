// Whole runs given hostile input, as velund-render meets it: a design file
// full of large pictures, a huge RTF file. Each is refused in a child process
// under 300 MB (the old reader took 5.3 GB for the design); the picture files of the same sweep are
// the table of tests/platform/pixels/hostile_pictures_test.cpp.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <ctime>
#include <fstream>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

#include "cli/finishing.h"
#include "paramfile/parameters.h"
#include "platform/system/run_budget.h"
#include "platform/system/temp_folder.h"
#include "platform/text/rtf.h"
#include "platform/type/font_answers.h"
#include "tests/cli/cli_seal.h"
#include "tests/support/child_process.h"
#include "tests/support/documents.h"
#include "tests/support/sanitizers.h"

namespace velund::cli {
namespace {

namespace fs = std::filesystem;

void put32(std::string& s, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i)
        s[at + i] = static_cast<char>(v >> (8 * i));
}

// A one-bit white BMP of width × height, rows and all.
std::string monoBmp(std::uint32_t width, std::uint32_t height) {
    const std::uint32_t stride = (width + 31) / 32 * 4, offset = 14 + 40 + 8;
    std::string file(offset, '\0');
    file.append(std::size_t{stride} * height, '\xFF');
    file[0] = 'B';
    file[1] = 'M';
    put32(file, 10, offset);
    put32(file, 14, 40);
    put32(file, 18, width);
    put32(file, 22, height);
    put32(file, 26, 1 | (1 << 16));
    put32(file, 46, 2);
    put32(file, 58, 0xFFFFFF);
    return file;
}

// The design file of a started seal with each of its 55 pictures (five
// centre pictures, fifty underline pictures) replaced by an 8000 × 1450
// one: 80 MB, 638 million pixels.
void writeDesignOfLargePictures(const fs::path& path) {
    std::string design;
    {
        CliSeal seal({"-o", "unused.png"});
        design = writeParameters(seal.window->parameterTarget());
    }
    const std::string big = monoBmp(8000, 1450);
    std::string out;
    // A picture block is its length, then a BMP file whose header repeats
    // that length after "BM".
    std::size_t at = 0;
    int replaced = 0;
    while (replaced < 55) {
        const std::size_t bm = design.find("BM", at);
        if (bm == std::string::npos || bm < 4) break;
        std::uint32_t length = 0;
        for (int i = 0; i < 4; ++i)
            length |= static_cast<std::uint32_t>(static_cast<std::uint8_t>(design[bm - 4 + i]))
                      << (8 * i);
        std::uint32_t claimed = 0;
        for (int i = 0; i < 4; ++i)
            claimed |= static_cast<std::uint32_t>(static_cast<std::uint8_t>(design[bm + 2 + i]))
                       << (8 * i);
        if (claimed != length) {  // "BM" inside something else
            at = bm + 2;
            continue;
        }
        out.append(design, at, bm - 4 - at);
        std::string len(4, '\0');
        put32(len, 0, static_cast<std::uint32_t>(big.size()));
        out += len;
        out += big;
        at = bm + length;
        ++replaced;
    }
    ASSERT_EQ(replaced, 55);
    out.append(design, at);
    std::ofstream(path, std::ios::binary) << out;
}

// An RTF file of `bytes` bytes, almost all of it a hole in the file.
void writeSparseRtf(const fs::path& path, std::uint64_t bytes) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::write(fd, "{\\rtf1 ", 7), 7);
    ASSERT_EQ(::ftruncate(fd, static_cast<off_t>(bytes)), 0);
    ::close(fd);
}

struct HostileRun {
    const char* name;
    std::function<void(const fs::path& file)> prepare;
    // What the run does with the file, on a started window.
    std::function<void(CliSeal& seal, const fs::path& file)> load;
    const char* refusal;  // the start of the error's message
};

void openDesign(CliSeal& seal, const fs::path& file) {
    ParameterTarget target = seal.window->parameterTarget();
    loadParameterFile(file, target);
}

void readText(CliSeal&, const fs::path& file) {
    readRtfFile(file);
}

const HostileRun kRuns[] = {
    {"design file of 55 large pictures", writeDesignOfLargePictures, openDesign,
     "Pictures over the budget: 638 million pixels in all, at most 128 million"},
    {"RTF file of 200 MB", [](const fs::path& f) { writeSparseRtf(f, 200ull << 20); }, readText,
     "Text over the budget: 200 MB in all, at most 16 MB"},
};

// The processor time this process has used, in seconds: what a run costs
// whatever else the machine is doing at the time.
double cpuSeconds() {
    timespec t{};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

// A figure for the test's XML report, under `name` with anything but letters
// and digits turned into '_'.
void recordFigure(std::string name, const std::string& value) {
    std::replace_if(
        name.begin(), name.end(),
        [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
    ::testing::Test::RecordProperty(name, value);
}

// Each is refused with its message, in a child process, within 2 s of
// processor time (after the window has started; the 80 MB file is read whole
// first) and 300 MB.
TEST(HostileRuns, EachIsRefusedCheaply) {
    for (const HostileRun& run : kRuns) {
        SCOPED_TRACE(run.name);
        TempFolder folder;
        const fs::path input = folder.file("input");
        run.prepare(input);
        const fs::path cost = folder.file("cost");
        const test::ChildResult child = test::runInChild([&] {
            RunBudget budget;
            CliSeal seal({"-o", folder.file("out.png").string(), "--size", "300"});
            const double start = cpuSeconds();
            try {
                run.load(seal, input);
            } catch (const BudgetError& e) {
                std::ofstream(cost) << cpuSeconds() - start;
                return std::string(e.what()).rfind(run.refusal, 0) == 0 ? 0 : 3;
            }
            return 4;
        });
        ASSERT_TRUE(child.exited);
        EXPECT_EQ(child.status, 0) << "3: another message, 4: not refused, 125: another exception";
        double seconds = -1;
        std::ifstream(cost) >> seconds;
        EXPECT_GE(seconds, 0);
        if (!test::kUnderAddressSanitizer) {
            EXPECT_LT(child.extraMemoryKb, 300 * 1024);
            EXPECT_LT(seconds, 2.0);
        }
        recordFigure(run.name, std::to_string(seconds) + " s");
    }
}

// An RTF file of `count` characters, each in a font of its own that is not
// installed (named in the font table), or all in one installed font.
void writeRtfOfFonts(const fs::path& path, int count, bool eachItsOwn) {
    std::string table = "{\\f0 Arial;}", body;
    for (int i = 0; i < count; ++i) {
        const std::string n = std::to_string(i + 1);
        if (eachItsOwn) table += "{\\f" + n + "\\fnil Missing Font " + n + ";}";
        body += "\\f" + (eachItsOwn ? n : std::string("0")) + " a";
    }
    std::ofstream(path, std::ios::binary)
        << "{\\rtf1\\ansi{\\fonttbl" << table << "}" << body << "}";
}

// An RTF file of `lines` one-letter lines.
void writeRtfOfLines(const fs::path& path, int lines) {
    std::string body;
    body.reserve(static_cast<std::size_t>(lines) * 6);
    for (int i = 0; i < lines; ++i)
        body += "a\\par ";
    std::ofstream(path, std::ios::binary)
        << "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 " << body << "}";
}

// The processor time, in seconds, of a child process that starts
// velund-render's window with `args` (besides -o, the file given as {}) and
// draws the raster, asking fontconfig afresh; negative when the child fails.
// Its memory beyond the parent's must stay under 300 MB.
double renderCost(const std::function<void(const fs::path& file)>& prepare,
                  const std::vector<std::string>& args) {
    TempFolder folder;
    const fs::path input = folder.file("input.rtf");
    prepare(input);
    std::vector<std::string> full{"-o", folder.file("out.png").string()};
    for (const std::string& a : args)
        full.push_back(a == "{}" ? input.string() : a);
    const fs::path cost = folder.file("cost");
    const test::ChildResult child = test::runInChild([&] {
        // Every run starts fontconfig itself: fontconfig's answers kept from
        // earlier runs would spare the plain text's run what the extreme
        // one, naming fonts never asked for, has to pay.
        font_answers::useFile({});
        const double start = cpuSeconds();
        CliSeal seal(full);
        createRaster(*seal.window, seal.services);
        if (seal.window->rasterPage.raster().width() != 2000) return 3;
        std::ofstream(cost) << cpuSeconds() - start;
        return 0;
    });
    EXPECT_TRUE(child.exited);
    EXPECT_EQ(child.status, 0) << "3: no raster, 125: an exception";
    if (!test::kUnderAddressSanitizer) {
        EXPECT_LT(child.extraMemoryKb, 300 * 1024);
    }
    double seconds = -1;
    std::ifstream(cost) >> seconds;
    return seconds;
}

struct CostlyRun {
    const char* name;
    std::function<void(const fs::path& file)> prepare;
    std::vector<std::string> args;
    // The same text as it costs without what makes it extreme, or none.
    std::function<void(const fs::path& file)> yardstick;
};

const CostlyRun kCostlyRuns[] = {
    {"30,000 characters each in a font that is not installed",
     [](const fs::path& f) { writeRtfOfFonts(f, 30000, true); },
     {"--rtf-center", "{}", "--size", "2000"},
     [](const fs::path& f) { writeRtfOfFonts(f, 30000, false); }},
    {"the same as upper and lower rows",
     [](const fs::path& f) { writeRtfOfFonts(f, 30000, true); },
     {"--rtf-upper", "{}", "--rtf-lower", "{}", "--size", "2000"},
     [](const fs::path& f) { writeRtfOfFonts(f, 30000, false); }},
    {"a million centre lines",
     [](const fs::path& f) { writeRtfOfLines(f, 1000000); },
     {"--rtf-center", "{}", "--size", "2000"},
     {}},
};

// Texts that are legitimate but extreme are read and drawn, each in a child
// process, within 2 s of processor time and 300 MB (on this machine's idle
// cores they take 0.25 to 0.6 s, the window's start included; processor
// time, unlike time on the clock, does not grow with the machine's load).
// Naming a font for every character costs at most five times what the same
// text in one font costs, or 0.5 s when that is less (0.3 to 0.36 s here
// against 0.07 to 0.1 s, the first hundred unknown names being looked up in
// full, about a millisecond each; it cost twenty times as much when every
// name was looked up and every change of name was calibrated by drawing).
// The floor keeps the bound from shrinking with the plain text's own cost,
// which the window's faster start cut below the unknown names' fixed part.
TEST(HostileRuns, ExtremeTextsAreDrawnCheaply) {
    for (const CostlyRun& run : kCostlyRuns) {
        SCOPED_TRACE(run.name);
        const double seconds = renderCost(run.prepare, run.args);
        ASSERT_GE(seconds, 0);
        if (test::kUnderAddressSanitizer) {
            std::cout << "[ SKIPPED  ] its cost: " << test::kCostsUnmeasured << "\n";
            continue;  // drawn without a failure, as above
        }
        EXPECT_LT(seconds, 2.0);
        if (run.yardstick) {
            const double plain = renderCost(run.yardstick, run.args);
            ASSERT_GE(plain, 0);
            EXPECT_LT(seconds, 5 * std::max(plain, 0.1));
        }
    }
}

// A closed zigzag of `points` corners between two radii, as --shape takes it.
std::string zigzag(int points, double outer, double inner) {
    std::string s = "polyline:";
    for (int i = 0; i < points; ++i) {
        const double a = 2 * 3.141592653589793 * i / points, r = i % 2 ? outer : inner;
        s += std::to_string(r * std::cos(a)) + "," + std::to_string(r * std::sin(a));
        if (i + 1 < points) s += ";";
    }
    return s;
}

// A frame of 1,000 pictures on a zigzag of 999 corners, whose mitred sides
// run far across each other and beyond the drawing area: its SVG and its PDF
// cost at most twice what its PNG costs (each a whole velund-render process
// at 2000 pixels, in processor time; here they cost about the same, 2.3 to
// 4 s each under load) and stay under 300 MB. The band's cells used to be
// recorded one by one and united: 14.5 s and 716 MB for the SVG against
// 2.4 s and 37 MB for the PNG.
TEST(HostileRuns, PictureFramesOnAZigzagAreWrittenAsVectorsCheaply) {
    TempFolder folder;
    auto cost = [&](const char* output) {
        return test::runProgram({VELUND_RENDER, "-q", "--shape", zigzag(999, 19, 17),
                                 "--frame-pictures", "1000,1.5", "--size", "2000", "-o",
                                 folder.file(output).string()});
    };
    const test::ProgramCost png = cost("seal.png");
    ASSERT_GE(png.seconds, 0) << "the PNG failed";
    for (const char* output : {"seal.svg", "seal.pdf"}) {
        SCOPED_TRACE(output);
        const test::ProgramCost vectors = cost(output);
        ASSERT_GE(vectors.seconds, 0) << "failed";
        if (!test::kUnderAddressSanitizer) {
            EXPECT_LT(vectors.seconds, 2 * std::max(png.seconds, 0.1));
            EXPECT_LT(vectors.peakKb, 300 * 1024);
        }
        recordFigure(output, std::to_string(vectors.seconds) + " s, " +
                                 std::to_string(vectors.peakKb) + " KB; PNG " +
                                 std::to_string(png.seconds) + " s, " + std::to_string(png.peakKb) +
                                 " KB");
    }
}

// velund-render under a temporary folder it cannot make its private folder
// in: one line that names the folder, exit status 1 and no output file (it
// used to abort on an uncaught exception).
TEST(HostileRuns, AnUnusableTemporaryFolderIsAClearFailure) {
    TempFolder folder;
    const fs::path out = folder.file("seal.png");
    const fs::path err = folder.file("stderr");
    for (const std::string& args :
         {"-q --size 300 -o " + test::quoted(out), "--sample oval -o " + test::quoted(out)}) {
        SCOPED_TRACE(args);
        std::string command = "TMPDIR=/proc ";
        command += VELUND_RENDER;
        command += ' ';
        command += args;
        command += " 2>" + test::quoted(err) + " >/dev/null";
        const int status = std::system(command.c_str());
        ASSERT_TRUE(WIFEXITED(status)) << "ended by a signal";
        EXPECT_EQ(WEXITSTATUS(status), 1);
        std::ifstream in(err);
        std::string first, rest;
        std::getline(in, first);
        std::getline(in, rest, '\0');
        EXPECT_EQ(first.rfind("velund-render: Cannot create a temporary folder in /proc", 0), 0u)
            << first;
        EXPECT_EQ(rest, "") << "one line";
        EXPECT_FALSE(fs::exists(out));
    }
}

}  // namespace
}  // namespace velund::cli
