// The outline on the 150-pixel schematic: a kind button starts placing
// (cross pointer, the shape follows the mouse), a click fixes it.
#include <QLineEdit>

#include "gui/widgets/bitmap_view.h"
#include "tests/gui/gui_fixture.h"

namespace velund::gui::testing {
namespace {

TEST_F(GuiFixture, CircleButtonThenAClickOnTheSchematicPlacesTheCircle) {
    showPage(MainWindow::Outline);
    auto* schematic = widget<BitmapView>("sform");
    ASSERT_EQ(schematic->size(), QSize(150, 150));
    click("SpeedButton7");
    EXPECT_TRUE(widget<QToolButton>("SpeedButton7")->isChecked());
    EXPECT_FALSE(model().design.outlineSet);
    EXPECT_EQ(schematic->cursor().shape(), Qt::CrossCursor);

    // The shape follows the mouse; the status bar shows the position.
    mouse(schematic, QEvent::MouseMove, {125, 75}, Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(model().design.editorRadiusPx, 50);
    EXPECT_TRUE(widget<QLabel>("StatusBar1")->text().startsWith("Координаты  X = 13.3 мм,"));

    QTest::mouseClick(schematic, Qt::LeftButton, Qt::NoModifier, QPoint(125, 75));
    EXPECT_TRUE(model().design.outlineSet);
    EXPECT_EQ(model().design.outlineKind, TOutlineKind::Circle);
    // The box shows as many digits as it has room for, the whole number in
    // its tool tip.
    EXPECT_EQ(model().formPage.Edit6.text(), "13.3333333333333");
    EXPECT_TRUE(widget<QLineEdit>("Edit6")->text().startsWith("13.33"));
    EXPECT_EQ(widget<QLineEdit>("Edit6")->toolTip(), "13.3333333333333");
    EXPECT_DOUBLE_EQ(model().design.radiusMm, 13.3333333333333);
    EXPECT_EQ(schematic->cursor().shape(), Qt::ArrowCursor);
    // The schematic shows the circle, whose box excludes its right edge: the
    // last black pixel 49 pixels right of the centre.
    const QImage shown = schematic->grab().toImage();
    EXPECT_LT(qGray(shown.pixel(124, 75)), 100);
    EXPECT_GT(qGray(shown.pixel(125, 75)), 200);
    EXPECT_GT(qGray(shown.pixel(110, 75)), 200);
}

TEST_F(GuiFixture, PolygonButtonShowsTheCornerCountAndItsLabel) {
    showPage(MainWindow::Outline);
    click("SpeedButton5");
    EXPECT_EQ(widget<QLabel>("label3")->text(), "Кол-во углов");
    EXPECT_TRUE(widget<QWidget>("spinedit2")->isVisible());
    EXPECT_FALSE(widget<QLineEdit>("Edit7")->isVisible());
    EXPECT_EQ(widget<QLabel>("Label10")->text(), "Радиус");
}

}  // namespace
}  // namespace velund::gui::testing
