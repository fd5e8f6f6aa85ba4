// Whole runs given hostile input, as velund-render meets it: a design file
// full of large pictures, a huge RTF file, a text naming thousands of fonts
// that are not installed, a million centre lines. Each is refused or drawn
// in a child process under 2 s and 300 MB (bounds far above what the run
// takes, for a slow machine); the picture files of the same sweep are the
// table of tests/platform/pixels/hostile_pictures_test.cpp.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <fstream>
#include <functional>
#include <string>

#include "cli/finishing.h"
#include "paramfile/parameters.h"
#include "platform/system/run_budget.h"
#include "platform/system/temp_folder.h"
#include "tests/cli/cli_seal.h"
#include "tests/support/child_process.h"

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

// `count` one-character runs, each in a font of its own that is not
// installed.
void writeManyFontsRtf(const fs::path& path, int count) {
    std::string rtf = "{\\rtf1\\ansi\\ansicpg1251{\\fonttbl";
    for (int i = 0; i < count; ++i)
        rtf += "{\\f" + std::to_string(i) + "\\fnil\\fcharset204 NoSuchFace" + std::to_string(i) +
               ";}";
    rtf += "}\\pard";
    for (int i = 0; i < count; ++i)
        rtf += "\\f" + std::to_string(i) + "\\fs20 " + static_cast<char>('A' + i % 26);
    rtf += "\\par}";
    std::ofstream(path, std::ios::binary) << rtf;
}

void writeManyLinesRtf(const fs::path& path, int lines) {
    std::string rtf = "{\\rtf1\\ansi\\pard\\fs20 ";
    for (int i = 0; i < lines; ++i)
        rtf += "\\par ";
    rtf += "}";
    std::ofstream(path, std::ios::binary) << rtf;
}

struct HostileRun {
    const char* name;
    std::function<void(const fs::path& folder)> prepare;
    // The options; "@" stands for the prepared file, which without options
    // is a design file opened as velund-render opens one.
    std::vector<std::string> args;
    const char* refusal;  // the start of the error, or null: drawn
};

const HostileRun kRuns[] = {
    {"design file of 55 large pictures",
     [](const fs::path& f) { writeDesignOfLargePictures(f / "input"); },
     {},
     "cannot read @: Pictures over the budget: 638 million pixels in all, at most 128 million"},
    {"RTF file of 200 MB",
     [](const fs::path& f) { writeSparseRtf(f / "input", 200ull << 20); },
     {"--rtf-upper", "@"},
     "cannot read @: Text over the budget: 200 MB in all, at most 16 MB"},
    {"30000 runs in fonts that are not installed",
     [](const fs::path& f) { writeManyFontsRtf(f / "input", 30000); },
     {"--rtf-center", "@"},
     nullptr},
    {"a million centre lines",
     [](const fs::path& f) { writeManyLinesRtf(f / "input", 1000000); },
     {"--rtf-center", "@"},
     nullptr},
};

TEST(HostileRuns, EachIsRefusedOrDrawnCheaply) {
    for (const HostileRun& run : kRuns) {
        SCOPED_TRACE(run.name);
        TempFolder folder;
        run.prepare(folder.path());
        const std::string input = (folder.path() / "input").string();
        std::vector<std::string> args = {"-o", (folder.path() / "out.png").string(), "--size",
                                         "300"};
        for (const std::string& a : run.args)
            args.push_back(a == "@" ? input : a);
        const std::string design = run.args.empty() ? input : "";
        std::string expected = run.refusal ? run.refusal : "";
        if (const std::size_t at = expected.find('@'); at != std::string::npos)
            expected.replace(at, 1, input);
        const auto start = std::chrono::steady_clock::now();
        const test::ChildResult child = test::runInChild([&] {
            try {
                RunBudget budget;
                CliSeal seal(args);
                if (!design.empty()) {
                    ParameterTarget target = seal.window->parameterTarget();
                    try {
                        loadParameterFile(design, target);
                    } catch (const std::exception& e) {
                        throw UsageError("cannot read " + design + ": " + e.what());
                    }
                }
                createRaster(*seal.window, seal.services);
            } catch (const UsageError& e) {
                return std::string(e.what()).rfind(expected, 0) == 0 && !expected.empty() ? 0 : 3;
            }
            return expected.empty() ? 0 : 4;
        });
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        ASSERT_TRUE(child.exited);
        EXPECT_EQ(child.status, 0) << "3: another error, 4: not refused, 125: an exception";
        EXPECT_LT(child.extraMemoryKb, 300 * 1024);
        EXPECT_LT(seconds, 2.0);
    }
}

}  // namespace
}  // namespace velund::cli
