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
