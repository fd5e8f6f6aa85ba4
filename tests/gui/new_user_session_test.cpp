// A new user's session from start to a saved picture: an upper and a lower
// row, a polygon placed on the schematic, a centre line, Создать, blur
// toward a corner, a turn by 3 degrees, the picture saved as PNG at 40 mm.
#include <QComboBox>
#include <QImage>
#include <QLineEdit>

#include "gui/qt_conversions.h"
#include "gui/widgets/bitmap_view.h"
#include "gui/widgets/rich_text_view.h"
#include "tests/gui/gui_fixture.h"

namespace velund::gui::testing {
namespace {

TEST_F(GuiFixture, ANewUsersSessionEndsWithASealOfFortyMillimetres) {
    auto* upper = widget<RichTextView>("Editor1");
    upper->setFocus();
    typeKeys(upper, QString::fromUtf8("ОБЩЕСТВО С ОГРАНИЧЕННОЙ ОТВЕТСТВЕННОСТЬЮ"));
    auto* lower = widget<RichTextView>("Editor2");
    lower->setFocus();
    typeKeys(lower, QString::fromUtf8("* МОСКВА *"));

    showPage(MainWindow::Outline);
    click("SpeedButton5");
    typeInto("spinedit2", "6");
    auto* schematic = widget<BitmapView>("sform");
    mouse(schematic, QEvent::MouseMove, {75, 5}, Qt::NoButton, Qt::NoButton);
    QTest::mouseClick(schematic, Qt::LeftButton, Qt::NoModifier, QPoint(75, 5));
    EXPECT_EQ(model().design.outlineKind, TOutlineKind::Polygon);
    EXPECT_EQ(model().design.segmentCount, 6);
    EXPECT_TRUE(model().design.outlineSet);

    showPage(MainWindow::Center);
    auto* centre = widget<RichTextView>("editorc");
    centre->setFocus();
    typeInto("Fontsizec", "8");
    centre->setFocus();
    typeKeys(centre, QString::fromUtf8("ВЕЛУНД"));

    create(800);
    const Bitmap rendered = model().rasterPage.raster();
    // Blur toward the top-left corner. Inside a polygon's rings the paper is
    // the background, which the smear leaves alone, so the raster may stay
    // as it was; the tool ran and can be undone.
    click("SpeedButton27");
    ASSERT_TRUE(messages().empty()) << messages()[0];
    EXPECT_TRUE(widget<QToolButton>("SpeedButton32")->isVisible());
    typeInto("Edit14", "3");
    click("SpeedButton30");
    EXPECT_EQ(model().rasterPage.UpDown39.position(), 3);
    EXPECT_FALSE(model().rasterPage.raster() == rendered);

    const std::filesystem::path png = folder.path() / "seal.png";
    files.answers.push_back(png.string());
    click("SpeedButton37");
    ASSERT_TRUE(messages().empty()) << messages()[0];
    const QImage saved(QString::fromStdString(png.string()));
    ASSERT_EQ(saved.width(), 800);
    // 800 pixels at 20000 per metre: 40 mm in a word processor.
    EXPECT_EQ(saved.dotsPerMeterX(), 20000);
    EXPECT_NEAR(saved.width() * 1000.0 / saved.dotsPerMeterX(), 40, 1e-9);
    // The file holds the raster as it is after the turn.
    EXPECT_EQ(saved.convertToFormat(QImage::Format_RGB32), toQImage(model().rasterPage.raster()));
}

}  // namespace
}  // namespace velund::gui::testing
