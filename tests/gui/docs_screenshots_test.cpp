// The pictures of the user guide and the README: each page of the main
// window, the preview and the About window, written into the folder that
// VELUND_SCREENSHOTS names. Disabled in the suite; scripts/screenshots runs
// it under Xvfb:
//   test_gui --gtest_also_run_disabled_tests --gtest_filter='*Screenshots*'
#include <QImage>
#include <QTabWidget>
#include <cstdlib>

#include "gui/about_frame.h"
#include "gui/preview_frame.h"
#include "tests/gui/gui_fixture.h"

namespace velund::gui::testing {
namespace {

using Screenshots = GuiFixture;

void save(QWidget& w, const std::filesystem::path& file) {
    QApplication::processEvents();
    const QPixmap shot = w.grab();
    ASSERT_TRUE(shot.save(QString::fromStdString(file.string()), "PNG")) << file;
}

TEST_F(Screenshots, DISABLED_Write) {
    const char* out = std::getenv("VELUND_SCREENSHOTS");
    ASSERT_NE(out, nullptr) << "VELUND_SCREENSHOTS names the folder of the pictures";
    const std::filesystem::path dir(out);
    std::filesystem::create_directories(dir);

    // A seal worth showing: two rows of text, a line in the centre.
    showPage(MainWindow::Rows);
    auto* upper = widget<QWidget>("Editor1");
    upper->setFocus();
    typeKeys(upper, QString::fromUtf8("ОБЩЕСТВО С ОГРАНИЧЕННОЙ ОТВЕТСТВЕННОСТЬЮ"));
    auto* lower = widget<QWidget>("Editor2");
    lower->setFocus();
    typeKeys(lower, QString::fromUtf8("* МОСКВА *"));
    // In the centre a small line of text above which the emblem sits.
    showPage(MainWindow::Center);
    typeInto("LabeledEdit11", "40");
    typeInto("LabeledEdit12", "40");
    typeInto("LabeledEdit14", "-7");
    auto* centre = widget<QWidget>("editorc");
    centre->setFocus();
    typeInto("Fontsizec", "6");
    centre->setFocus();
    typeKeys(centre, QString::fromUtf8("ВЕЛУНД"));

    const char* names[] = {"page-rows.png", "page-row-parameters.png", "page-center.png",
                           "page-form.png", "page-raster.png"};
    for (int page = 0; page < 5; ++page) {
        if (page == MainWindow::Raster) create(1000);
        showPage(page);
        save(frame(), dir / names[page]);
    }

    click("SpeedButton35");
    ASSERT_TRUE(QTest::qWaitFor([&] { return designer->previewFrame().isVisible(); }, 2000));
    save(designer->previewFrame(), dir / "preview.png");
    QTest::qWait(100);

    model().N10Click();
    QApplication::processEvents();
    save(designer->aboutFrame(), dir / "about.png");
}

}  // namespace
}  // namespace velund::gui::testing
