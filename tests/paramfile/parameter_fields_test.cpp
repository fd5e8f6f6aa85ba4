// The table of fields is the file format: every stored control and value
// once, in the sections' order, with a fixed tail of 4324 bytes.
#include "paramfile/parameter_fields.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace velund {
namespace {

std::vector<std::string> namesOf(ParameterSection section) {
    std::vector<std::string> names;
    for (const ParameterField& f : parameterFields())
        if (f.section == section) names.push_back(f.name);
    return names;
}

TEST(ParameterFields, EveryStoredControlAppearsOnceInItsSectionAndOrder) {
    std::vector<std::string> texts = {"ComboBox1", "fontnamec", "FontName", "Fontsizec",
                                      "FontSize"};
    for (int i = 1; i <= 21; ++i)
        texts.push_back("LabeledEdit" + std::to_string(i));
    for (int i = 1; i <= 18; ++i)
        texts.push_back("Edit" + std::to_string(i));
    EXPECT_EQ(namesOf(ParameterSection::C), texts);

    std::vector<std::string> checks;
    for (int i = 1; i <= 14; ++i)
        checks.push_back("CheckBox" + std::to_string(i));
    EXPECT_EQ(namesOf(ParameterSection::D), checks);

    std::vector<std::string> buttons = {"BoldButton", "ItalicButton"};
    for (int i = 1; i <= 35; ++i)
        buttons.push_back("SpeedButton" + std::to_string(i));
    EXPECT_EQ(namesOf(ParameterSection::E), buttons);

    std::vector<std::string> values = {"SpinEdit1", "spinedit2"};
    for (int i = 1; i <= 7; ++i) {
        values.push_back("Panel" + std::to_string(i) + ".Color");
        values.push_back("Panel" + std::to_string(i) + ".Font.Color");
    }
    for (int i = 1; i <= 4; ++i)
        values.push_back("TrackBar" + std::to_string(i));
    for (int i = 2; i <= 9; ++i)
        values.push_back("UpDown" + std::to_string(i));
    values.push_back("UpDown9");
    for (int i = 10; i <= 41; ++i)
        values.push_back("UpDown" + std::to_string(i));
    EXPECT_EQ(namesOf(ParameterSection::F), values);

    // Names are unique apart from the second UpDown9 slot.
    std::map<std::string, int> seen;
    for (const ParameterField& f : parameterFields())
        if (f.name.rfind("reserved", 0) != 0 && f.name.find("reserved") == std::string::npos)
            ++seen[f.name];
    for (const auto& [name, count] : seen)
        EXPECT_EQ(count, name == "UpDown9" ? 2 : 1) << name;
}

TEST(ParameterFields, SectionsComeInOrderAndTheTailIsFixed) {
    std::size_t tail = 0;
    int section = 0;
    for (const ParameterField& f : parameterFields()) {
        const int s = static_cast<int>(f.section);
        EXPECT_GE(s, section) << f.name;
        section = s;
        if (f.section >= ParameterSection::D) {
            EXPECT_GT(f.fixedSize, 0u) << f.name;
            tail += f.fixedSize;
        }
    }
    EXPECT_EQ(tail, kParameterTailSize);
    EXPECT_EQ(namesOf(ParameterSection::B).size(), 58u);
}

}  // namespace
}  // namespace velund
