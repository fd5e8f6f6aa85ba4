// A design saved through the file dialog, a new seal, the design opened
// again: every control is as it was, and the widgets show it.
#include <QLineEdit>
#include <map>

#include "controls/check_box.h"
#include "controls/combo_box.h"
#include "controls/entry_box.h"
#include "controls/speed_button.h"
#include "controls/spin_edit.h"
#include "controls/up_down.h"
#include "tests/gui/gui_fixture.h"

namespace velund::gui::testing {
namespace {

// What every box, check box, button, list and arrow of the window shows.
std::map<std::string, std::string> controlStates(MainWindow& w) {
    std::map<std::string, std::string> out;
    auto flag = [](bool on) { return std::string(1, on ? '1' : '0'); };
    for (Control* c : w.registry.all()) {
        std::string state;
        if (auto* e = dynamic_cast<EntryBox*>(c)) state = e->text();
        if (auto* s = dynamic_cast<SpinEdit*>(c)) state = s->text();
        if (auto* b = dynamic_cast<CheckBox*>(c)) state = flag(b->checked());
        if (auto* b = dynamic_cast<SpeedButton*>(c)) state = flag(b->down());
        if (auto* l = dynamic_cast<ComboBox*>(c)) state = l->text();
        if (auto* u = dynamic_cast<UpDown*>(c)) state = std::to_string(u->position());
        if (auto* r = dynamic_cast<RichEdit*>(c)) state = r->saveRtf();
        out.emplace(c->name(), state + " shown " + flag(c->visible()));
    }
    return out;
}

TEST_F(GuiFixture, ADesignSavedThroughTheDialogOpensAsItWas) {
    auto* upper = widget<QWidget>("Editor1");
    upper->setFocus();
    typeKeys(upper, QString::fromUtf8("ОБЩЕСТВО"));
    showPage(MainWindow::Outline);
    click("SpeedButton5");
    QTest::mouseClick(widget<QWidget>("sform"), Qt::LeftButton, Qt::NoModifier, {125, 75});
    typeInto("Edit1", "0.7");
    showPage(MainWindow::Raster);
    typeInto("LabeledEdit20", "8");
    const auto saved = controlStates(model());

    const std::string file = (folder.path() / "design.q80").string();
    files.answers.push_back(file);
    QTest::keyClick(&frame(), Qt::Key_S, Qt::ControlModifier);
    ASSERT_TRUE(std::filesystem::exists(file));
    QTest::keyClick(&frame(), Qt::Key_N, Qt::ControlModifier);
    EXPECT_NE(controlStates(model()), saved);
    files.answers.push_back(file);
    QTest::keyClick(&frame(), Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(controlStates(model()), saved);
    EXPECT_TRUE(messages().empty());
    // The widgets show it too.
    EXPECT_EQ(widget<QLineEdit>("Edit1")->text(), "0.7");
}

}  // namespace
}  // namespace velund::gui::testing
