// Fontconfig's answers kept between runs: used while everything they depend
// on is unchanged, asked again otherwise, and never trusted from a file that
// is damaged, planted or stale.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "platform/system/temp_folder.h"
#include "platform/type/font_answers.h"
#include "platform/type/font_matcher.h"

namespace velund {
namespace {

namespace fs = std::filesystem;

// One run's view of the kept answers: the file is read again, as a new
// process would.
class KeptAnswers : public ::testing::Test {
  protected:
    void SetUp() override {
        // A private configuration home, so that a user's own fontconfig file
        // can be made to appear.
        if (const char* home = std::getenv("XDG_CONFIG_HOME")) configHome_ = home;
        setenv("XDG_CONFIG_HOME", folder_.file("config").c_str(), 1);
        newRun();
    }
    void TearDown() override {
        font_answers::useFile({});
        if (configHome_) {
            setenv("XDG_CONFIG_HOME", configHome_->c_str(), 1);
        } else {
            unsetenv("XDG_CONFIG_HOME");
        }
    }

    void newRun() {
        font_answers::save();
        font_answers::useFile(file_);
    }
    // The answer to `question`, and whether fontconfig had to be asked.
    std::pair<std::string, bool> ask(const std::string& question, const std::string& fresh) {
        bool asked = false;
        const std::string answer = font_answers::answer(question, [&] {
            asked = true;
            return fresh;
        });
        return {answer, asked};
    }

    std::optional<std::string> configHome_;
    TempFolder folder_;
    fs::path file_ = folder_.file("font-answers");
};

TEST_F(KeptAnswers, AreUsedByTheNextRunWithoutAskingAgain) {
    EXPECT_EQ(ask("best Arial", "1:0/fonts/a.ttf"),
              std::make_pair(std::string("1:0/fonts/a.ttf"), true));
    EXPECT_EQ(ask("named \n\t:odd", ""), std::make_pair(std::string(), true));
    // Within the run and in the next one the same answers come back unasked.
    EXPECT_EQ(ask("best Arial", "other"), std::make_pair(std::string("1:0/fonts/a.ttf"), false));
    newRun();
    EXPECT_EQ(ask("best Arial", "other"), std::make_pair(std::string("1:0/fonts/a.ttf"), false));
    EXPECT_EQ(ask("named \n\t:odd", "other"), std::make_pair(std::string(), false));
    // A new question is asked, and kept beside the old answers.
    EXPECT_TRUE(ask("best Times", "x").second);
    newRun();
    EXPECT_FALSE(ask("best Times", "y").second);
    EXPECT_FALSE(ask("best Arial", "y").second);
}

TEST_F(KeptAnswers, AreAskedAgainOnceTheConfigurationChanges) {
    ask("best Arial", "old");
    newRun();
    // The user's own fontconfig file appears.
    fs::create_directories(folder_.file("config") / "fontconfig");
    std::ofstream(folder_.file("config") / "fontconfig" / "fonts.conf") << "<fontconfig/>\n";
    EXPECT_EQ(ask("best Arial", "new"), std::make_pair(std::string("new"), true));
    newRun();
    // The answers kept now are the new configuration's.
    EXPECT_EQ(ask("best Arial", "newer"), std::make_pair(std::string("new"), false));
    // Another language is another environment.
    const char* lang = std::getenv("FC_LANG");
    setenv("FC_LANG", "de", 1);
    newRun();
    EXPECT_EQ(ask("best Arial", "german"), std::make_pair(std::string("german"), true));
    if (lang != nullptr) {
        setenv("FC_LANG", lang, 1);
    } else {
        unsetenv("FC_LANG");
    }
}

TEST_F(KeptAnswers, AreNotTrustedFromADamagedOrForeignFile) {
    ask("best Arial", "kept");
    newRun();
    std::string good;
    {
        std::ifstream in(file_, std::ios::binary);
        good.assign(std::istreambuf_iterator<char>(in), {});
    }
    ASSERT_FALSE(good.empty());
    const struct {
        const char* what;
        std::string text;
    } damaged[] = {
        {"empty", ""},
        {"other magic", "velund-font-answers 9\n" + good.substr(good.find('\n') + 1)},
        {"cut short", good.substr(0, good.size() / 2)},
        {"one byte less", good.substr(0, good.size() - 1)},
        {"trailing bytes", good + "1:x"},
        {"huge length", "velund-font-answers 1\n99999999:x"},
        {"binary", std::string("\0\xff\x01:", 4)},
    };
    for (const auto& d : damaged) {
        std::ofstream(file_, std::ios::binary | std::ios::trunc) << d.text;
        font_answers::useFile(file_);
        EXPECT_EQ(ask("best Arial", "asked"), std::make_pair(std::string("asked"), true)) << d.what;
    }
    // A link in the file's place is not followed.
    fs::remove(file_);
    const fs::path elsewhere = folder_.file("elsewhere");
    std::ofstream(elsewhere, std::ios::binary) << good;
    fs::create_symlink(elsewhere, file_);
    font_answers::useFile(file_);
    EXPECT_TRUE(ask("best Arial", "asked").second);
    // Another user's file is not read.
    if (::geteuid() == 0) {
        fs::remove(file_);
        std::ofstream(file_, std::ios::binary) << good;
        ASSERT_EQ(::chown(file_.c_str(), 65534, 65534), 0);
        font_answers::useFile(file_);
        EXPECT_TRUE(ask("best Arial", "asked").second);
    }
}

TEST_F(KeptAnswers, AFileThatCannotBeWrittenCostsNothing) {
    file_ = "/proc/velund-cannot-be-here/font-answers";
    font_answers::useFile(file_);
    EXPECT_TRUE(ask("best Arial", "a").second);
    font_answers::save();
    EXPECT_FALSE(fs::exists(file_));
}

// Texts joined into one answer come back whole, whatever bytes they hold; a
// damaged answer gives back the texts that are whole.
TEST(FontAnswerFields, JoinAndSplitBackAnyBytes) {
    const std::vector<std::string> texts{"", "Times New Roman", "12:ab",
                                         std::string("\0\n:\xff", 4), "/usr/share/fonts/a b.ttf"};
    const std::string joined = font_answers::joinFields(texts);
    EXPECT_EQ(font_answers::splitFields(joined), texts);
    EXPECT_EQ(font_answers::splitFields(joined.substr(0, joined.size() - 3)),
              std::vector<std::string>(texts.begin(), texts.end() - 1));
    EXPECT_EQ(font_answers::splitFields("x:y"), std::vector<std::string>{});
}

// The font matcher gives the same faces and names from kept answers as from
// fontconfig itself.
TEST_F(KeptAnswers, GiveTheMatcherFontconfigsOwnAnswers) {
    const std::vector<std::string> names{"Arial", "Times New Roman", "Liberation Serif",
                                         "No Such Font Velund", ""};
    struct Seen {
        std::optional<FaceCandidates::Face> best;
        std::string substitute;
        std::vector<std::string> named;
        bool operator==(const Seen&) const = default;
    };
    auto look = [&](const std::string& name, bool bold) {
        const FaceCandidates faces = findFaces({&name, 1}, bold, false);
        return Seen{faces.best(), substituteFamily(name), installedFamiliesNamed(name)};
    };
    std::vector<Seen> asked;
    for (const std::string& name : names) {
        for (const bool bold : {false, true}) {
            asked.push_back(look(name, bold));
            // The best face is the first of fontconfig's whole ranking.
            const FaceCandidates ranking = findFaces({&name, 1}, bold, false);
            ASSERT_GT(ranking.size(), 0) << name;
            EXPECT_EQ(asked.back().best, (FaceCandidates::Face{ranking.file(0), ranking.index(0)}))
                << name;
        }
    }
    const std::vector<std::string> installed = installedFontFamilies();
    EXPECT_FALSE(installed.empty());
    newRun();
    std::size_t i = 0;
    for (const std::string& name : names) {
        for (const bool bold : {false, true})
            EXPECT_EQ(look(name, bold), asked[i++]) << name << (bold ? " bold" : "");
    }
    EXPECT_EQ(installedFontFamilies(), installed);
}

}  // namespace
}  // namespace velund
