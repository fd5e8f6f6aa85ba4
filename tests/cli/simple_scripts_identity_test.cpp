// Seals in scripts that need no shaping (Cyrillic, Latin, Greek, precomposed
// diacritics, stars) come out pixel for pixel as the one-character layout
// draws them; the same switch changes right-to-left and joined text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/finishing.h"
#include "cli_seal.h"
#include "platform/type/font_engine.h"
#include "tests/support/readme_seal.h"

namespace velund::cli {
namespace {

struct SealCase {
    const char* name;
    std::vector<std::string> args;
};

void PrintTo(const SealCase& c, std::ostream* os) {
    *os << c.name;
}

class ShapingSwitch : public ::testing::Test {
  protected:
    ~ShapingSwitch() override { FontEngine::instance().setShaping(true); }

    static Bitmap render(const std::vector<std::string>& args, bool shaping) {
        FontEngine::instance().setShaping(shaping);
        std::vector<std::string> all = {"-o", "seal.png"};
        all.insert(all.end(), args.begin(), args.end());
        CliSeal seal(all);
        createRaster(*seal.window, seal.services);
        return seal.window->rasterPage.raster();
    }
};

struct SimpleScripts : ShapingSwitch, ::testing::WithParamInterface<SealCase> {};

TEST_P(SimpleScripts, LayOutExactlyAsOneCharacterAtATime) {
    const Bitmap shaped = render(GetParam().args, true);
    const Bitmap single = render(GetParam().args, false);
    ASSERT_EQ(shaped.width(), single.width());
    ASSERT_EQ(shaped.height(), single.height());
    long long differing = 0;
    for (int y = 0; y < shaped.height(); ++y)
        for (int x = 0; x < shaped.width(); ++x)
            differing += shaped.pixel(x, y) != single.pixel(x, y);
    EXPECT_EQ(differing, 0);
}

std::string fiftyRows() {
    std::string rows;
    for (int r = 0; r < 50; ++r)
        rows += "ОБЩЕСТВО С ОГРАНИЧЕННОЙ ОТВЕТСТВЕННОСТЬ\n";
    return rows;
}

INSTANTIATE_TEST_SUITE_P(
    Seals, SimpleScripts,
    ::testing::Values(
        SealCase{"readme",
                 testing::readmeSealOptions({"--size", "700", "--seed", "5", "--blur", "top-left",
                                             "--lines", "150", "--rotate", "-4"})},
        SealCase{"bench_seal_2800",
                 {"--size", "2800", "--upper", "ОБЩЕСТВО С ОГРАНИЧЕННОЙ ОТВЕТСТВЕННОСТЬЮ",
                  "--lower", "* МОСКВА *"}},
        SealCase{"fifty_rows", {"--size", "1000", "--upper", fiftyRows()}},
        SealCase{"latin_greek_kazakh",
                 {"--shape", "rect:18,12", "--upper", "Żółć gęślą jaźń Ελληνικά ÆØÅ ß", "--lower",
                  "ҚАЗАҚСТАН РЕСПУБЛИКАСЫ – Tiếng Việt", "--center", "Hello (1) [2]"}}),
    [](const ::testing::TestParamInfo<SealCase>& info) { return info.param.name; });

TEST_F(ShapingSwitch, ChangesRightToLeftAndJoinedText) {
    const std::vector<std::string> args = {"--upper", "العربية", "--lower", "שלום עולם"};
    const Bitmap shaped = render(args, true);
    const Bitmap single = render(args, false);
    bool same = true;
    for (int y = 0; y < shaped.height() && same; ++y)
        for (int x = 0; x < shaped.width() && same; ++x)
            same = shaped.pixel(x, y) == single.pixel(x, y);
    EXPECT_FALSE(same);
}

}  // namespace
}  // namespace velund::cli
