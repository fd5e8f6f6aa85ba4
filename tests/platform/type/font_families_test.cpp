// The installed font families that fill the font lists.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "platform/type/font_matcher.h"

namespace velund {
namespace {

TEST(FontFamilies, EachInstalledFamilyOnce) {
    const std::vector<std::string> families = installedFontFamilies();
    // The build installs the Liberation faces (Arial's and Times New Roman's
    // metric twins); "Arial" itself is only an alias.
    for (const char* name : {"Liberation Sans", "Liberation Serif"})
        EXPECT_NE(std::find(families.begin(), families.end(), name), families.end()) << name;
    EXPECT_EQ(std::find(families.begin(), families.end(), "Arial"), families.end());
    EXPECT_EQ(std::set<std::string>(families.begin(), families.end()).size(), families.size());
    for (const std::string& f : families)
        EXPECT_FALSE(f.empty());
}

}  // namespace
}  // namespace velund

namespace velund {
namespace {

// A family that is not installed names the face drawn instead; an installed
// one, or one whose metric twin stands for it, names none.
TEST(FontFamilies, SubstitutesAreNamedOnlyForFamiliesThatAreNotInstalled) {
    for (const char* installed :
         {"Liberation Sans", "liberation serif", "Arial", "Times New Roman"})
        EXPECT_EQ(substituteFamily(installed), "") << installed;
    const std::string used = substituteFamily("No Such Font Velund");
    EXPECT_FALSE(used.empty());
    const std::vector<std::string> families = installedFontFamilies();
    EXPECT_NE(std::find(families.begin(), families.end(), used), families.end()) << used;
}

}  // namespace
}  // namespace velund

#include "platform/type/font_engine.h"

namespace velund {
namespace {

// Whether a name is installed is answered alike before and after the
// engine stops asking fontconfig name by name: an installed family in any
// letter case is drawn in its own face, a name that is not installed in
// the face every other such name gets.
TEST(FontFamilies, InstalledNamesAreFoundAmongThousandsThatAreNot) {
    FontEngine engine;
    auto family = [&](const std::string& name) {
        return engine.metrics(LogFont{.faceName = name, .height = 40}).family;
    };
    const std::string fallback = family("");
    ASSERT_FALSE(fallback.empty());
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        EXPECT_EQ(family("Liberation Serif"), "Liberation Serif");
        EXPECT_EQ(family("liberation MONO"), "Liberation Mono");
        for (int i = 0; i < 200; ++i)
            family("Missing Font " + std::to_string(round) + "-" + std::to_string(i));
    }
    EXPECT_EQ(family("Missing Font after all that"), fallback);
    EXPECT_EQ(family("LIBERATION SANS"), "Liberation Sans");
}

}  // namespace
}  // namespace velund

namespace velund {
namespace {

// The best face found without ranking the others is the first face of the
// whole ranking, for every installed family, for aliases, names that are not
// installed and the default family, in every style, and for a list of
// families.
TEST(FontFamilies, BestFaceIsTheFirstOfTheRanking) {
    std::vector<std::vector<std::string>> requests{
        {""}, {"Arial"}, {"Times New Roman"}, {"Courier New"}, {"Symbol"}, {"Wingdings"},
        {"No Such Font Velund"}, {"serif"}, {"monospace"}, {"Arial", "Liberation Serif"}};
    for (const std::string& family : installedFontFamilies())
        requests.push_back({family});
    for (const std::vector<std::string>& families : requests) {
        for (const bool bold : {false, true}) {
            for (const bool italic : {false, true}) {
                const FaceCandidates ranked = findFaces(families, bold, italic);
                ASSERT_GT(ranked.size(), 0) << families.front();
                const std::optional<FaceCandidates::Face> best =
                    findFaces(families, bold, italic).best();
                ASSERT_TRUE(best.has_value()) << families.front();
                EXPECT_EQ(*best, (FaceCandidates::Face{ranked.file(0), ranked.index(0)}))
                    << families.front() << (bold ? " bold" : "") << (italic ? " italic" : "");
                // Asked after the ranking, it is still its first face.
                EXPECT_EQ(ranked.best(), best) << families.front();
            }
        }
    }
}

}  // namespace
}  // namespace velund
