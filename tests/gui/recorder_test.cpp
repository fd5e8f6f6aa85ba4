// A demonstration played on the real window: the cursor goes where the file
// says, a click presses what lies under it, characters reach the editors,
// a pause holds, and the player stops at the end of the file.
#include <QApplication>
#include <QCursor>
#include <QTest>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "tests/gui/gui_fixture.h"

namespace velund::gui::testing {
namespace {

std::string moveTo(QPoint p) {
    std::string r(1, '\0');
    const std::int32_t x = p.x(), y = p.y();
    r.append(reinterpret_cast<const char*>(&x), 4);
    r.append(reinterpret_cast<const char*>(&y), 4);
    return r;
}

TEST_F(GuiFixture, APlayedDemonstrationClicksTypesPausesAndEnds) {
    // Where things are once the player has put the window at the top left.
    model().form.moveTo(0, 0);
    showPage(MainWindow::Outline);
    QApplication::processEvents();
    auto centre = [&](const char* name) {
        QWidget* w = widget<QWidget>(name);
        return w->mapToGlobal(w->rect().center());
    };
    const QPoint circle = centre("SpeedButton7");
    QWidget* schematic = widget<QWidget>("sform");
    const QPoint onSchematic = schematic->mapToGlobal(QPoint(125, 75));
    std::ofstream(folder.path() / "demo", std::ios::binary)
        << moveTo(circle) << '\x04' << moveTo(onSchematic) << '\x04' << "\x01\xC0" << '\x05'
        << "\x01\xC1"
        << "\x03z";

    // The designer started with "demo", on the Форма page.
    start("demo");
    showPage(MainWindow::Outline);
    designer->show();
    ASSERT_EQ(model().recorder.mode(), DemoRecorder::Mode::Playing);

    // The pause of 2000 ms comes after the first character.
    ASSERT_TRUE(QTest::qWaitFor([&] { return model().recorder.paused(); }, 20000));
    EXPECT_EQ(model().texts.upperRows.plainTextUtf8(), "А");
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return model().recorder.mode() == DemoRecorder::Mode::Ended; }, 30000));
    QApplication::processEvents();

    EXPECT_EQ(model().design.outlineKind, TOutlineKind::Circle);
    EXPECT_TRUE(model().design.outlineSet);
    EXPECT_EQ(model().texts.upperRows.plainTextUtf8(), "АБ");
    EXPECT_EQ(model().texts.centerLines.plainTextUtf8(), "z");
    EXPECT_TRUE(messages().empty());
}

}  // namespace
}  // namespace velund::gui::testing

namespace velund::gui::testing {
namespace {

TEST_F(GuiFixture, ARecordingTakesTheCursorEscClicksTypedCharactersAndEndsWithF2) {
    start("rec");
    designer->show();
    QApplication::setActiveWindow(&frame());
    ASSERT_EQ(model().recorder.mode(), DemoRecorder::Mode::Recording);
    const auto recorded = [&] { return std::filesystem::file_size(folder.path() / "demo"); };

    QCursor::setPos(40, 50);
    ASSERT_TRUE(QTest::qWaitFor([&] { return recorded() >= 9; }, 20000));  // the move
    QTest::keyPress(&frame(), Qt::Key_Escape);
    ASSERT_TRUE(QTest::qWaitFor([&] { return recorded() > 9; }, 20000));  // a click
    QTest::keyRelease(&frame(), Qt::Key_Escape);
    QWidget* upper = widget<QWidget>("Editor1");
    upper->setFocus();
    QTest::keyClicks(upper, "Q");
    QTest::keyPress(&frame(), Qt::Key_F2);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return model().recorder.mode() == DemoRecorder::Mode::Ended; }, 20000));

    std::ifstream in(folder.path() / "demo", std::ios::binary);
    const std::string demo((std::istreambuf_iterator<char>(in)), {});
    ASSERT_GE(demo.size(), 9u);
    EXPECT_EQ(demo[0], '\0');  // the first tick: where the cursor is
    std::int32_t x = 0, y = 0;
    std::memcpy(&x, demo.data() + 1, 4);
    std::memcpy(&y, demo.data() + 5, 4);
    EXPECT_EQ(QPoint(x, y), QPoint(40, 50));
    EXPECT_NE(demo.find('\x04'), std::string::npos);                // a click while Esc was down
    EXPECT_NE(demo.find(std::string("\x01Q")), std::string::npos);  // the typed character
}

}  // namespace
}  // namespace velund::gui::testing

namespace velund::gui::testing {
namespace {

// Recorded with "rec" and played with "demo": a pause with F1, an Esc-click
// into the upper editor and the text typed there, Esc and F1 only tapped.
TEST_F(GuiFixture, ARecordedClickIntoAnEditorAndItsTextPlayBackIntoTheSameText) {
    start("rec");
    designer->show();
    QApplication::setActiveWindow(&frame());
    ASSERT_EQ(model().recorder.mode(), DemoRecorder::Mode::Recording);
    model().form.moveTo(0, 0);
    QApplication::processEvents();
    const auto recorded = [&] { return std::filesystem::file_size(folder.path() / "demo"); };
    QWidget* upper = widget<QWidget>("Editor1");
    widget<QWidget>("Editor2")->setFocus();
    const QPoint inUpper = upper->mapToGlobal(upper->rect().center());
    QCursor::setPos(inUpper);
    ASSERT_TRUE(QTest::qWaitFor([&] { return recorded() >= 9; }, 20000));  // the move

    // F1 tapped between two ticks: a pause, and no guide opened.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return recorded() >= 10; }, 20000));
    EXPECT_TRUE(scripted.opener.opened.empty());
    // Esc tapped: the click puts the caret into the editor under the cursor.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    ASSERT_TRUE(QTest::qWaitFor([&] { return recorded() >= 11; }, 20000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == upper; }, 5000));
    QTest::keyClicks(QApplication::focusWidget(), "ab");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return model().recorder.mode() == DemoRecorder::Mode::Ended; }, 20000));
    ASSERT_EQ(model().texts.upperRows.plainTextUtf8(), "ab");

    std::ifstream in(folder.path() / "demo", std::ios::binary);
    const std::string demo((std::istreambuf_iterator<char>(in)), {});
    EXPECT_NE(demo.find('\x05'), std::string::npos);  // the pause
    EXPECT_NE(demo.find(std::string("\x04\x01"
                                    "a\x01"
                                    "b")),
              std::string::npos);

    start("demo");
    designer->show();
    ASSERT_EQ(model().recorder.mode(), DemoRecorder::Mode::Playing);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return model().recorder.mode() == DemoRecorder::Mode::Ended; }, 30000));
    EXPECT_EQ(model().texts.upperRows.plainTextUtf8(), "ab");
    EXPECT_TRUE(messages().empty());
}

}  // namespace
}  // namespace velund::gui::testing
