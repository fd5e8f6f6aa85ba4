// The command line's syntax as the option library gives it, the messages of
// its mistakes, and the help text and checks made from the option table with
// the ranges of the controls.
#include <gtest/gtest.h>

#include "cli/cli_services.h"
#include "cli/option_ranges.h"
#include "cli/option_table.h"
#include "cli/options.h"
#include "platform/system/version.h"
#include "platform/text/numbers.h"
#include "shell/main_window.h"

namespace velund::cli {
namespace {

// Grouped short switches give the last letter that needs a value either the next argument, as in
// "-qo a.png", or the rest of the same argument, as in "-qoa.png"; after "--" each argument is a
// file, even one starting with "-".
TEST(CliSyntax, JoinedValuesGroupedSwitchesAndTheEndOfOptions) {
    struct Case {
        std::vector<std::string> args;
        const char* output;
        const char* design;
        bool quiet;
        int sizePx;  // 0: not given
    };
    // An empty output marks a case that must be refused: in the fifth, "--" makes "--size.q80",
    // "-o" and "a.png" design files, so more than one is given.
    const Case cases[] = {
        {{"--size=600", "--output=a.png"}, "a.png", "", false, 600},
        {{"-qo", "a.png"}, "a.png", "", true, 0},
        {{"-qoa.png"}, "a.png", "", true, 0},
        {{"-o", "a.png", "--", "-design.q80"}, "a.png", "-design.q80", false, 0},
        {{"--", "--size.q80", "-o", "a.png"}, "", "", false, 0},  // refused below
        {{"d.q80", "-q", "-o", "a.png", "--size", "250"}, "a.png", "d.q80", true, 250},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.front());
        if (c.output[0] == '\0') {
            // After "--" everything is a file: a second one is one too many.
            EXPECT_THROW(parseOptions(c.args), UsageError);
            continue;
        }
        const Options o = parseOptions(c.args);
        EXPECT_EQ(o.outputPath, c.output);
        EXPECT_EQ(o.designPath, c.design);
        // designGiven must follow whether a path was named, so a case with an empty design expects
        // it false.
        EXPECT_EQ(o.designGiven, c.design[0] != '\0');
        EXPECT_EQ(o.quiet, c.quiet);
        // An absent size reads as 0 here, matching the cases' marker for "not given".
        EXPECT_EQ(o.sizePx.value_or(0), c.sizePx);
    }
}

// An option that needs a value takes the next argument even when it starts with "-", so "-17" is
// an angle and "-X-" a text; the joined form "--upper=--Y--" does the same, and repeated --upper
// lines collect in order.
TEST(CliSyntax, ValuesThatLookLikeOptions) {
    const Options o = parseOptions(
        {"-o", "a.png", "--rotate", "-17", "--upper", "-X-", "--upper=--Y--", "--center", "-5 %"},
        controlRanges());
    EXPECT_EQ(o.finishing.at(0).angle, -17);
    EXPECT_EQ(o.text.upper, (std::vector<std::string>{"-X-", "--Y--"}));
    EXPECT_EQ(o.text.center, (std::vector<std::string>{"-5 %"}));
}

// Each mistake must raise UsageError with exactly this message, and a parse that succeeds is
// counted as a failure; the trailing comma in "40,1.5," leaves an empty picture path, and
// "--bogus=3" is quoted whole.
TEST(CliSyntax, MistakesSayWhatIsWrong) {
    const std::pair<std::vector<std::string>, const char*> cases[] = {
        {{"", "-o", "x.png"}, "empty file name for the design file"},
        {{"-o", ""}, "empty file name for --output"},
        {{"-o", "x.png", "--rtf-upper", ""}, "empty file name for --rtf-upper"},
        {{"-o", "x.png", "--rtf-lower", ""}, "empty file name for --rtf-lower"},
        {{"-o", "x.png", "--rtf-center", ""}, "empty file name for --rtf-center"},
        {{"-o", "x.png", "--save-design", ""}, "empty file name for --save-design"},
        {{"-o", "x.png", "--picture", ""}, "empty file name for --picture"},
        {{"-o", "x.png", "--frame-pictures", "40,1.5,"}, "empty file name for --frame-pictures"},
        {{"-o", "x.png", "--size"}, "option --size needs a value"},
        {{"-o", "x.png", "--quiet=yes"}, "--quiet takes no value"},
        {{"-o", "x.png", "--bogus"}, "unknown option --bogus (see --help)"},
        {{"-o", "x.png", "--bogus=3"}, "unknown option --bogus=3 (see --help)"},
        {{"a.q80", "b.q80", "-o", "x.png"}, "more than one design file given"},
        {{"-o", "x.png", "--size", "300", "--dpi", "600"},
         "give the raster's size either with --size or with --dpi"},
        {{"-o", "x.png", "--dpi", "0"}, "--dpi must be at least 1"},
    };
    for (const auto& [args, message] : cases) {
        try {
            parseOptions(args);
            ADD_FAILURE() << message << ": accepted";
        } catch (const UsageError& e) {
            EXPECT_STREQ(e.what(), message);
        }
    }
}

// --version and -h stand alone without -o; the version text joins the program name and kVersion
// with one space.
TEST(CliSyntax, VersionAndHelpNeedNothingElse) {
    EXPECT_TRUE(parseOptions({"--version"}).version);
    EXPECT_TRUE(parseOptions({"-h"}).help);
    EXPECT_EQ(versionText(), std::string("velund-render ") + kVersion);
}

// The ranges the command line reads without a window are those of the
// window's controls, as made and after start-up.
TEST(CliSyntax, RangesAreThoseOfTheWindowsControls) {
    // The separator in force is read first and set back at the end, so whatever start-up does to
    // it does not reach later tests.
    const char separator = decimalSeparator();
    CliServices services;
    ManualClock clock;
    ClockTimers timers(clock);
    WindowEnvironment env(services.services, timers);
    env.decimalSeparator = separator;
    env.fontFamilies = std::vector<std::string>{};
    env.newSealTemplate = false;
    env.undoHistory = false;
    MainWindow window(env);
    // The ranges must match both straight after construction and after FormCreate has run.
    EXPECT_EQ(rangesOf(window), controlRanges());
    window.FormCreate();
    EXPECT_EQ(rangesOf(window), controlRanges());
    setDecimalSeparator(separator);
}

// The ranges come from the controls: other ranges give other checks and
// another help text, and every option of the table is in the help.
TEST(CliSyntax, RangesAndHelpComeFromTheControlsAndTheTable) {
    // Each range holds lowest, highest and initial value, as the help checks show with 300..777
    // and 555; both bounds are inclusive, so 777 and -45 pass while 778, 299 and 46 are refused.
    OptionRanges ranges = controlRanges();
    ranges.rasterPx = {300, 777, 555};
    ranges.rotationDeg = {-45, 45, 0};
    EXPECT_EQ(parseOptions({"-o", "a.png", "--size", "777"}, ranges).sizePx, 777);
    EXPECT_THROW(parseOptions({"-o", "a.png", "--size", "778"}, ranges), UsageError);
    EXPECT_THROW(parseOptions({"-o", "a.png", "--size", "299"}, ranges), UsageError);
    EXPECT_THROW(parseOptions({"-o", "a.png", "--rotate", "46"}, ranges), UsageError);
    EXPECT_EQ(parseOptions({"-o", "a.png", "--rotate", "-45"}, ranges).finishing.at(0).angle, -45);

    // The help is built from these ranges, so its {range} and {initial} markers must be replaced
    // by numbers.
    const std::string help = usageText(ranges);
    EXPECT_NE(help.find("300..777 (the"), std::string::npos) << help;
    EXPECT_NE(help.find("555 in a new one"), std::string::npos) << help;
    EXPECT_NE(help.find("-45..45"), std::string::npos);
    EXPECT_EQ(help.find("{range}"), std::string::npos);
    EXPECT_EQ(help.find("{initial}"), std::string::npos);
    for (const OptionGroup& group : optionTable()) {
        for (const OptionEntry& e : group.options) {
            // The long name follows the last comma, so a name such as "-o,--output" gives
            // "--output"; with no comma rfind gives npos and npos + 1 wraps to 0, keeping the
            // whole name.
            const std::string longName = e.names.substr(e.names.rfind(',') + 1);
            EXPECT_TRUE(help.find("  " + longName) != std::string::npos ||
                        help.find(", " + longName) != std::string::npos)
                << longName;
        }
    }
    // The help is split at each newline and every line must fit in 80 columns; text after the last
    // newline is not checked.
    for (const std::string& line : [&] {
             std::vector<std::string> lines;
             std::size_t at = 0;
             for (std::size_t nl; (nl = help.find('\n', at)) != std::string::npos; at = nl + 1)
                 lines.push_back(help.substr(at, nl - at));
             return lines;
         }())
        EXPECT_LE(line.size(), 80u) << line;
}

// The cases fit the area in inches times the dpi, rounded to the nearest pixel and refused outside
// 250..2800: 40 mm is 1.575 in, so 600 dpi gives 944.9, that is 945, and 158 dpi gives 248.8,
// refused; 200 mm at 400 dpi would be 3150, past 2800.
TEST(CliSyntax, ResolutionGivesTheRasterSide) {
    const Range raster{250, 2800, 1000};
    struct Case {
        int dpi, areaMm, side;  // side 0: refused
    };
    const Case cases[] = {
        {600, 40, 945}, {300, 40, 472}, {159, 40, 250},
        {158, 40, 0},   {400, 200, 0},  {355, 200, 2795},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.dpi) + " dpi over " + std::to_string(c.areaMm) + " mm");
        if (c.side == 0) {
            EXPECT_THROW(rasterSideForDpi(c.dpi, c.areaMm, raster), UsageError);
        } else {
            EXPECT_EQ(rasterSideForDpi(c.dpi, c.areaMm, raster), c.side);
        }
    }
}

}  // namespace
}  // namespace velund::cli
