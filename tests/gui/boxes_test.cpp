// Typing into the boxes: the text reaches its control when the user is done
// with the box, the handler runs once, what it writes back shows, and bad
// text gets the model's message without changing the design.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSlider>

#include "gui/bindings/spin_edit_binding.h"
#include "tests/gui/gui_fixture.h"

namespace velund::gui::testing {
namespace {

TEST_F(GuiFixture, TypingIntoTheRadiusBoxSetsTheRadius) {
    showPage(MainWindow::Outline);
    int changes = 0;
    model().formPage.Edit6.addObserver([&] { ++changes; });
    typeInto("Edit6", "15.5");
    EXPECT_DOUBLE_EQ(model().design.radiusMm, 15.5);
    EXPECT_EQ(changes, 1);  // once, at Return, not per keystroke
    // The circle's handler mirrors the radius into the Y box, and the
    // schematic is drawn again.
    EXPECT_EQ(widget<QLineEdit>("Edit7")->text(), "15.5");
    EXPECT_TRUE(messages().empty());
}

TEST_F(GuiFixture, TextBeingTypedIsCommittedBeforeAnyOtherInput) {
    showPage(MainWindow::Outline);
    auto* box = widget<QLineEdit>("Edit1");
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, "0.8");
    EXPECT_DOUBLE_EQ(model().design.frameLine1Mm, 0.4);  // not yet
    // A click on a button that does not take the focus.
    QTest::mouseClick(widget<QCheckBox>("CheckBox1"), Qt::LeftButton);
    EXPECT_DOUBLE_EQ(model().design.frameLine1Mm, 0.8);
    EXPECT_TRUE(model().design.frameOfPictures);
}

TEST_F(GuiFixture, AMouseMoveLeavesTheBoxBeingTypedInto) {
    showPage(MainWindow::Outline);
    auto* box = widget<QLineEdit>("Edit6");
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, "-");  // on the way to "-5"
    mouse(widget<QWidget>("sform"), QEvent::MouseMove, {80, 80}, Qt::NoButton, Qt::NoButton);
    EXPECT_TRUE(messages().empty());
    QTest::keyClicks(box, "5");
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_DOUBLE_EQ(model().design.radiusMm, 5);  // a radius is taken without its sign
    EXPECT_TRUE(messages().empty());
}

TEST_F(GuiFixture, ABoxShowsWhatItsHandlerWritesBack) {
    showPage(MainWindow::Rows);
    typeInto("Edit11", "0");  // "мм на пт": 0 becomes 0.1
    EXPECT_DOUBLE_EQ(model().design.edgeMmPerPt, 0.1);
    EXPECT_EQ(widget<QLineEdit>("Edit11")->text(), "0.1");
    EXPECT_EQ(widget<QLineEdit>("Edit12")->text(), "1.5");  // 15 points × 0.1
    EXPECT_TRUE(widget<QLineEdit>("Edit12")->isReadOnly());
}

TEST_F(GuiFixture, TextThatIsNotANumberIsReportedOnceAndChangesNothing) {
    showPage(MainWindow::Outline);
    typeInto("Edit6", "abc");
    ASSERT_EQ(messages().size(), 1u);
    // The box's name and the text in the user's words; the box shows the
    // radius in use again.
    EXPECT_EQ(messages()[0], "Радиус: «abc» — не число");
    EXPECT_DOUBLE_EQ(model().design.radiusMm, 19);
    EXPECT_EQ(widget<QLineEdit>("Edit6")->text(), "19");
    // Leaving the box with the same text says nothing more.
    auto* other = widget<QLineEdit>("Edit1");
    other->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(messages().size(), 1u);
}

TEST_F(GuiFixture, ArrowsStepTheBoxThroughTheModel) {
    showPage(MainWindow::Outline);
    QTest::mouseClick(widget<ArrowButtons>("UpDown1")->upButton(), Qt::LeftButton);
    EXPECT_DOUBLE_EQ(model().design.frameLine1Mm, 0.5);
    EXPECT_EQ(widget<QLineEdit>("Edit1")->text(), "0.5");
    auto* size = widget<SpinEditWidget>("SpinEdit1");
    QTest::mouseClick(size->arrows()->downButton(), Qt::LeftButton);
    EXPECT_EQ(model().design.sizeMm, 39);
    EXPECT_EQ(size->box()->text(), "39");
}

TEST_F(GuiFixture, ChoosingAListItemRunsItsHandler) {
    showPage(MainWindow::RowParameters);
    auto* position = widget<QComboBox>("ComboBox1");
    ASSERT_EQ(position->count(), 3);
    EXPECT_EQ(position->itemText(2), "Посередине");
    position->setFocus();
    QTest::keyClick(position, Qt::Key_Down);
    EXPECT_EQ(model().design.rows[1].position, 1);
}

TEST_F(GuiFixture, SlidersWriteTheInkColour) {
    showPage(MainWindow::Raster);
    auto* red = widget<QSlider>("TrackBar2");
    ASSERT_EQ(red->orientation(), Qt::Vertical);
    red->setFocus();
    QTest::keyClick(red, Qt::Key_End);
    EXPECT_EQ(model().design.inkColor, 0x0000FFu);
    EXPECT_EQ(widget<QLabel>("StatusBar1")->text(), "R: 255, G: 0, B: 0");
}

TEST_F(GuiFixture, TheStarSampleShowsTheSymbolTheSealDraws) {
    showPage(MainWindow::RowParameters);
    auto* star = widget<QLineEdit>("LabeledEdit8");
    for (int k = 1; k < 8; ++k)
        QTest::mouseClick(widget<ArrowButtons>("UpDown20")->upButton(), Qt::LeftButton);
    EXPECT_EQ(model().design.rows[1].starKind, 8);
    // The six-pointed star the seal draws, in the face that has it.
    EXPECT_EQ(star->text(), QString::fromUtf8("✡"));
    EXPECT_EQ(star->font().family().toStdString(),
              model().rowParametersPage.LabeledEdit8.fontName());
    EXPECT_NE(star->font().family(), "wingdings");
    EXPECT_TRUE(star->isReadOnly());
}

}  // namespace
}  // namespace velund::gui::testing
