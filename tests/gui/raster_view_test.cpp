// "Создание и редактирование": "Создать" shows the raster in the view, the
// zoom shows the scroll bars, a stroke drawn on the view in "Коррекция"
// mode smears the raster, Undo takes it back.
#include <QComboBox>
#include <QLabel>
#include <QRegularExpression>
#include <QScrollBar>

#include "gui/widgets/bitmap_view.h"
#include "tests/gui/gui_fixture.h"

namespace velund::gui::testing {
namespace {

int inkPixels(const QImage& image) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 128) ++n;
    return n;
}

TEST_F(GuiFixture, CreateShowsTheRasterInTheView) {
    showPage(MainWindow::Raster);
    auto* view = widget<BitmapView>("Image5");
    EXPECT_FALSE(view->isVisible());
    EXPECT_FALSE(widget<QToolButton>("SpeedButton17")->isVisible());
    create(400);
    EXPECT_TRUE(messages().empty());
    ASSERT_TRUE(view->isVisible());
    EXPECT_EQ(model().rasterPage.raster().width(), 400);
    EXPECT_EQ(view->geometry(), QRect(152, 8, 201, 201));
    const QImage shown = view->grab().toImage();
    EXPECT_GT(inkPixels(shown), 500);                     // the frame and the emblem
    EXPECT_EQ(widget<QLabel>("StatusBar1")->text(), "");  // progress ended

    // Zoomed: the scroll bars and "C" show, 0..N - 200 centred.
    click("SpeedButton17");
    auto* across = widget<QScrollBar>("ScrollBar1");
    ASSERT_TRUE(across->isVisible());
    EXPECT_EQ(across->orientation(), Qt::Horizontal);
    EXPECT_EQ(across->maximum(), 200);
    EXPECT_EQ(across->value(), 100);
    EXPECT_TRUE(widget<QToolButton>("SpeedButton15")->isVisible());
    across->setValue(0);  // as the user drags it
    EXPECT_EQ(model().rasterPage.ScrollBar1.position(), 0);
}

TEST_F(GuiFixture, AStrokeOnTheViewInCorrectionModeSmearsTheRasterAndUndoTakesItBack) {
    create(300);
    const Bitmap rendered = model().rasterPage.raster();
    auto* undo = widget<QToolButton>("SpeedButton32");
    EXPECT_FALSE(undo->isVisible());
    typeInto("Edit17", "200");  // lines per stroke

    auto* mode = widget<QComboBox>("ComboBox2");
    mode->setFocus();
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(mode, Qt::Key_Down);
    EXPECT_EQ(model().rasterPage.clickMode(), ClickMode::Correction);

    auto* view = widget<BitmapView>("Image5");
    mouse(view, QEvent::MouseButtonPress, {40, 100}, Qt::LeftButton, Qt::LeftButton);
    for (int x = 42; x <= 80; x += 2)
        mouse(view, QEvent::MouseMove, {x, 100}, Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(model().rasterPage.stroke().count(), 21);
    // The stroke is marked red on the view while it is drawn.
    EXPECT_EQ(view->grab().toImage().pixel(60, 100), qRgb(255, 0, 0));
    mouse(view, QEvent::MouseButtonRelease, {80, 100}, Qt::LeftButton, Qt::NoButton);

    EXPECT_FALSE(model().rasterPage.raster() == rendered);
    EXPECT_TRUE(undo->isVisible());
    click("SpeedButton32");
    EXPECT_TRUE(model().rasterPage.raster() == rendered);
    EXPECT_FALSE(undo->isVisible());
    EXPECT_TRUE(messages().empty());
}

// The render runs inside one piece of input; its progress texts still reach
// the screen while it runs.
TEST_F(GuiFixture, ProgressTextsArePaintedWhileTheSealRenders) {
    auto* status = widget<QLabel>("StatusBar1");
    struct PaintedTexts : QObject {
        QStringList texts;
        bool eventFilter(QObject* watched, QEvent* event) override {
            if (event->type() == QEvent::Paint) texts << static_cast<QLabel*>(watched)->text();
            return false;
        }
    } painted;
    status->installEventFilter(&painted);
    bool rendering = false;
    model().StatusBar1.addObserver([&] { rendering = model().render.fullResolution; });
    showPage(MainWindow::Raster);
    typeInto("Edit13", "600");
    painted.texts.clear();
    click("SpeedButton3");  // returns when the render has ended
    status->removeEventFilter(&painted);
    EXPECT_TRUE(rendering);
    const QStringList progress =
        painted.texts.filter(QRegularExpression(QString::fromUtf8("^Наложение .*: \\d+%$")));
    EXPECT_FALSE(progress.isEmpty()) << painted.texts.join(" | ").toStdString();
}

TEST_F(GuiFixture, CreateWithoutAnOutlineSaysSo) {
    showPage(MainWindow::Outline);
    click("SpeedButton8");  // a rectangle being placed
    create(250);
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0], "Установите форму!");
    EXPECT_FALSE(widget<BitmapView>("Image5")->isVisible());
}

TEST_F(GuiFixture, SheetMiniatureFollowsTheSheetAndItsCrossTheClick) {
    showPage(MainWindow::Raster);
    auto* miniature = widget<QWidget>("Panel7");
    EXPECT_EQ(miniature->geometry(), QRect(26, 96, 69, 97));  // 21 × 29.7 cm
    auto* vertical = widget<QWidget>("Shape1");
    EXPECT_EQ(vertical->parentWidget(), miniature);
    QTest::mouseClick(miniature, Qt::LeftButton, Qt::NoModifier, QPoint(34, 48));
    EXPECT_DOUBLE_EQ(model().design.placeXCm, 10.5);
    EXPECT_EQ(widget<QLineEdit>("LabeledEdit20")->text(), "10.5");
    typeInto("LabeledEdit18", "29.7");
    typeInto("LabeledEdit19", "21");
    EXPECT_EQ(miniature->geometry(), QRect(12, 96, 97, 69));
}

}  // namespace
}  // namespace velund::gui::testing
