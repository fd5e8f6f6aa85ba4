// The Russian user guide and the English one beside it: the same sections
// under the same anchors (F1 and the About window open whichever guide the
// window's language calls for, and a link into one must work in the other),
// every link within a guide leading somewhere, and the English guide showing
// the English window wherever the Russian one shows the Russian window.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

namespace velund {
namespace {

const std::filesystem::path kDocs = std::filesystem::path(VELUND_SOURCE_DIR) / "docs";

std::string readGuide(const char* name) {
    std::ifstream in(kDocs / name, std::ios::binary);
    EXPECT_TRUE(in) << (kDocs / name);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Every first group of `pattern` in `text`, in order of appearance.
std::vector<std::string> allOf(const std::string& text, const char* pattern) {
    std::vector<std::string> found;
    const std::regex re(pattern);
    for (auto it = std::sregex_iterator(text.begin(), text.end(), re); it != std::sregex_iterator();
         ++it)
        found.push_back((*it)[1].str());
    return found;
}

std::vector<std::string> anchorsOf(const std::string& guide) {
    return allOf(guide, "id=\"([^\"]+)\"");
}

struct Guide {
    const char* file;
};

void PrintTo(const Guide& guide, std::ostream* out) {
    *out << guide.file;
}

class UserGuide : public ::testing::TestWithParam<Guide> {};

// The sections a link may open, one to a chapter of the guide.
TEST_P(UserGuide, HasEverySectionUnderItsAnchor) {
    const std::vector<std::string> anchors = anchorsOf(readGuide(GetParam().file));
    const std::set<std::string> present(anchors.begin(), anchors.end());
    for (const char* section :
         {"window", "rows", "rowparams", "center", "form", "raster", "preview", "files", "samples",
          "output", "stamp", "merge", "example"})
        EXPECT_TRUE(present.count(section)) << GetParam().file << ": no #" << section;
    EXPECT_EQ(present.size(), anchors.size()) << GetParam().file << ": an anchor given twice";
}

TEST_P(UserGuide, EveryLinkWithinTheGuideLeadsToAnAnchor) {
    const std::string guide = readGuide(GetParam().file);
    const std::vector<std::string> anchors = anchorsOf(guide);
    const std::set<std::string> present(anchors.begin(), anchors.end());
    const std::vector<std::string> links = allOf(guide, "href=\"#([^\"]*)\"");
    EXPECT_FALSE(links.empty()) << GetParam().file << ": no table of contents";
    for (const std::string& link : links)
        EXPECT_TRUE(present.count(link)) << GetParam().file << ": #" << link << " leads nowhere";
}

TEST_P(UserGuide, EveryPictureItShowsIsInTheDocsFolder) {
    for (const std::string& picture : allOf(readGuide(GetParam().file), "src=\"([^\"]+)\""))
        EXPECT_TRUE(std::filesystem::is_regular_file(kDocs / picture))
            << GetParam().file << " shows " << picture;
}

INSTANTIATE_TEST_SUITE_P(Guides, UserGuide,
                         ::testing::Values(Guide{"documentation.htm"},
                                           Guide{"documentation-en.htm"}),
                         [](const auto& info) {
                             return std::string(info.param.file) == "documentation.htm"
                                        ? std::string("Russian")
                                        : std::string("English");
                         });

TEST(UserGuides, BothHaveTheSameAnchorsInTheSameOrder) {
    EXPECT_EQ(anchorsOf(readGuide("documentation.htm")),
              anchorsOf(readGuide("documentation-en.htm")));
}

// A picture of the Russian window (screenshots/NAME.png) has its English
// counterpart in screenshots/en/NAME.png; the English guide shows that one,
// in the same order as the Russian guide shows the pictures.
TEST(UserGuides, TheEnglishGuideShowsTheEnglishWindowWhereTheRussianShowsTheRussian) {
    std::vector<std::string> expected;
    for (const std::string& picture : allOf(readGuide("documentation.htm"), "src=\"([^\"]+)\"")) {
        const std::filesystem::path p(picture);
        const std::filesystem::path english = p.parent_path() / "en" / p.filename();
        expected.push_back(std::filesystem::is_regular_file(kDocs / english) ? english.string()
                                                                             : picture);
    }
    EXPECT_EQ(allOf(readGuide("documentation-en.htm"), "src=\"([^\"]+)\""), expected);
}

}  // namespace
}  // namespace velund
