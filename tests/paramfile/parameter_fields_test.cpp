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

// The names in each section, written out as the format lists them.
TEST(ParameterFields, EveryStoredControlAppearsOnceInItsSectionAndOrder) {
    const std::vector<std::string> texts = {
        "ComboBox1",     "fontnamec",     "FontName",      "Fontsizec",     "FontSize",
        "LabeledEdit1",  "LabeledEdit2",  "LabeledEdit3",  "LabeledEdit4",  "LabeledEdit5",
        "LabeledEdit6",  "LabeledEdit7",  "LabeledEdit8",  "LabeledEdit9",  "LabeledEdit10",
        "LabeledEdit11", "LabeledEdit12", "LabeledEdit13", "LabeledEdit14", "LabeledEdit15",
        "LabeledEdit16", "LabeledEdit17", "LabeledEdit18", "LabeledEdit19", "LabeledEdit20",
        "LabeledEdit21", "Edit1",         "Edit2",         "Edit3",         "Edit4",
        "Edit5",         "Edit6",         "Edit7",         "Edit8",         "Edit9",
        "Edit10",        "Edit11",        "Edit12",        "Edit13",        "Edit14",
        "Edit15",        "Edit16",        "Edit17",        "Edit18"};
    EXPECT_EQ(namesOf(ParameterSection::C), texts);

    const std::vector<std::string> checks = {"CheckBox1",  "CheckBox2",  "CheckBox3",  "CheckBox4",
                                             "CheckBox5",  "CheckBox6",  "CheckBox7",  "CheckBox8",
                                             "CheckBox9",  "CheckBox10", "CheckBox11", "CheckBox12",
                                             "CheckBox13", "CheckBox14"};
    EXPECT_EQ(namesOf(ParameterSection::D), checks);

    const std::vector<std::string> buttons = {
        "BoldButton",    "ItalicButton",  "SpeedButton1",  "SpeedButton2",  "SpeedButton3",
        "SpeedButton4",  "SpeedButton5",  "SpeedButton6",  "SpeedButton7",  "SpeedButton8",
        "SpeedButton9",  "SpeedButton10", "SpeedButton11", "SpeedButton12", "SpeedButton13",
        "SpeedButton14", "SpeedButton15", "SpeedButton16", "SpeedButton17", "SpeedButton18",
        "SpeedButton19", "SpeedButton20", "SpeedButton21", "SpeedButton22", "SpeedButton23",
        "SpeedButton24", "SpeedButton25", "SpeedButton26", "SpeedButton27", "SpeedButton28",
        "SpeedButton29", "SpeedButton30", "SpeedButton31", "SpeedButton32", "SpeedButton33",
        "SpeedButton34", "SpeedButton35"};
    EXPECT_EQ(namesOf(ParameterSection::E), buttons);

    const std::vector<std::string> values = {
        "SpinEdit1",    "spinedit2",         "Panel1.Color", "Panel1.Font.Color",
        "Panel2.Color", "Panel2.Font.Color", "Panel3.Color", "Panel3.Font.Color",
        "Panel4.Color", "Panel4.Font.Color", "Panel5.Color", "Panel5.Font.Color",
        "Panel6.Color", "Panel6.Font.Color", "Panel7.Color", "Panel7.Font.Color",
        "TrackBar1",    "TrackBar2",         "TrackBar3",    "TrackBar4",
        "UpDown2",      "UpDown3",           "UpDown4",      "UpDown5",
        "UpDown6",      "UpDown7",           "UpDown8",      "UpDown9",
        "UpDown9",      "UpDown10",          "UpDown11",     "UpDown12",
        "UpDown13",     "UpDown14",          "UpDown15",     "UpDown16",
        "UpDown17",     "UpDown18",          "UpDown19",     "UpDown20",
        "UpDown21",     "UpDown22",          "UpDown23",     "UpDown24",
        "UpDown25",     "UpDown26",          "UpDown27",     "UpDown28",
        "UpDown29",     "UpDown30",          "UpDown31",     "UpDown32",
        "UpDown33",     "UpDown34",          "UpDown35",     "UpDown36",
        "UpDown37",     "UpDown38",          "UpDown39",     "UpDown40",
        "UpDown41"};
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
