// Warnings of velund-render: fonts that are not installed and outlines that
// leave the drawing area.
#include "cli/warnings.h"

#include <gtest/gtest.h>

#include "tests/cli/cli_seal.h"

namespace velund::cli {
namespace {

RichTextDocument textIn(const std::string& text, const std::string& font, int charset = 204) {
    CharFormat format;
    format.fontName = font;
    format.charset = static_cast<std::uint8_t>(charset);
    return RichTextDocument::fromPlainText(std::string_view(text), format);
}

TEST(CliWarnings, FontsThatAreNotInstalledNameTheFaceUsed) {
    const auto substitute = [](const std::string& font) -> std::string {
        return font.rfind("Missing", 0) == 0 ? "Noto Sans" : "";
    };
    const RichTextDocument upper = textIn("ООО «ВЕЛУНД»", "Missing Serif");
    const RichTextDocument lower = textIn("* МОСКВА *", "Liberation Sans");
    const RichTextDocument symbols = textIn("abc", "Missing Dings", kSymbolCharset);
    const RichTextDocument blank = textIn(" \n ", "Missing Blank");
    RichTextDocument mixed = textIn("ИНН", "Missing Serif");
    mixed.append(U" 77", textIn("x", "Missing Mono").formatAt(0));

    EXPECT_EQ(fontWarnings({&upper, &lower, &symbols, &blank, &mixed}, substitute),
              (std::vector<std::string>{
                  "font \"Missing Mono\" is not installed; \"Noto Sans\" is used instead",
                  "font \"Missing Serif\" is not installed; \"Noto Sans\" is used instead"}));
    EXPECT_TRUE(fontWarnings({&lower}, substitute).empty());
}

TEST(CliWarnings, OutlinesBeyondTheDrawingAreaSayHowFarTheyReach) {
    struct Case {
        std::vector<std::string> shape;
        const char* warning;  // empty: none
    };
    const Case cases[] = {
        {{"--shape", "circle:19"}, ""},
        {{"--shape", "circle:20"}, ""},
        {{"--shape", "ellipse:19,14"}, ""},
        {{"--shape", "ellipse:22,15"},
         "the outline reaches 22 mm from the centre, beyond the 40 mm drawing area (20 mm): the "
         "seal is cut off; --area 44 or a smaller outline holds it"},
        {{"--shape", "ellipse:22,15", "--area", "44"}, ""},
        {{"--shape", "rect:18,20.5"},
         "the outline reaches 20.5 mm from the centre, beyond the 40 mm drawing area (20 mm): the "
         "seal is cut off; --area 41 or a smaller outline holds it"},
        {{"--shape", "polygon:6,20"}, ""},
        {{"--shape", "polyline:0,-25;15,10;-15,10"},
         "the outline reaches 25 mm from the centre, beyond the 40 mm drawing area (20 mm): the "
         "seal is cut off; --area 50 or a smaller outline holds it"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shape[1]);
        std::vector<std::string> args = {"-o", "x.png"};
        args.insert(args.end(), c.shape.begin(), c.shape.end());
        const CliSeal seal(args);
        const std::vector<std::string> warnings = outlineWarnings(seal.window->design);
        if (c.warning[0] == '\0') {
            EXPECT_TRUE(warnings.empty()) << warnings.front();
        } else {
            EXPECT_EQ(warnings, std::vector<std::string>{c.warning});
        }
    }
}

}  // namespace
}  // namespace velund::cli
