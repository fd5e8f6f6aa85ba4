// The finishing tools as the page runs them: the guard, progress texts, the
// click modes and reproducible runs.
#include "raster/raster_page.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "page_fixture.h"

namespace velund {
namespace {

using testing::PageFixture;

std::vector<std::string> percents(const std::string& prefix) {
    std::vector<std::string> t;
    for (int p = 0; p <= 100; ++p)
        t.push_back(prefix + std::to_string(p) + "%");
    t.emplace_back();
    return t;
}

TEST(RasterTools, EveryToolNeedsARenderedSeal) {
    PageFixture f;
    const Bitmap blank = f.page.raster();
    f.page.angleBox().setText("0", f.messages);
    f.page.SpeedButton30Click();  // rotation by 0: not even the message
    EXPECT_TRUE(f.messages.shown.empty());

    f.page.directionClick(Direction::TopLeft, f.settings, f.ink);
    f.page.SpeedButton31Click(f.settings, f.ink);
    f.page.angleBox().setText("15", f.messages);
    f.page.SpeedButton30Click();
    f.page.SpeedButton34Click();
    f.page.SpeedButton40Click();
    f.page.correction(10, 10, false, true, f.settings, f.ink);
    f.page.clickMode = ClickMode::Correction;
    f.page.Image5MouseDown(50, 50, {.left = true});
    f.page.Image5MouseUp(50, 50, f.settings, f.ink);
    EXPECT_EQ(f.messages.shown, std::vector<std::string>(7, "Создайте печать!"));
    EXPECT_EQ(f.page.raster(), blank);
    EXPECT_EQ(f.snapshots.count(), 0);
    EXPECT_EQ(f.page.angleBox().text(), "15");
}

TEST(RasterTools, CorrectionProgressTexts) {
    PageFixture f;
    f.create(300);
    f.texts.clear();
    f.settings.correctionLineCount = 1;
    f.page.directionClick(Direction::TopLeft, f.settings, f.ink);
    EXPECT_EQ(f.texts, (std::vector<std::string>{"Размытие: 100%", ""}));

    f.texts.clear();
    f.settings.blurMode = false;
    f.settings.correctionLineCount = 4;
    f.page.directionClick(Direction::Centre, f.settings, f.ink);
    EXPECT_EQ(f.texts, (std::vector<std::string>{"Неточность: 25%", "Неточность: 50%",
                                                 "Неточность: 75%", "Неточность: 100%", ""}));

    f.texts.clear();  // one line: no progress, the status is still cleared
    f.progress.setEnabled(true);
    f.progress.setPrefix("Наложение рамки: ");
    f.progress.report(1, 2);
    f.page.correction(150, 150, false, true, f.settings, f.ink);
    EXPECT_EQ(f.texts, (std::vector<std::string>{"Наложение рамки: 50%", ""}));
}

TEST(RasterTools, TransformProgressTexts) {
    PageFixture f;
    f.create(300);
    struct Case {
        void (RasterPage::*tool)();
        const char* prefix;
    };
    f.page.angleBox().setText("17", f.messages);
    for (const Case c : {Case{&RasterPage::SpeedButton34Click, "Негатив: "},
                         Case{&RasterPage::SpeedButton40Click, "Зеркало: "},
                         Case{&RasterPage::SpeedButton30Click, "Поворот печати: "}}) {
        f.texts.clear();
        (f.page.*c.tool)();
        EXPECT_EQ(f.texts, percents(c.prefix));
    }
    f.page.ghostedRotation = true;
    f.texts.clear();
    f.page.SpeedButton30Click();
    EXPECT_EQ(f.texts, percents("Поворот печати: "));
    EXPECT_FALSE(f.progress.enabled());  // the reporter's switch is restored
}

TEST(RasterTools, RotationRewritesTheAngleBox) {
    PageFixture f;
    f.create(300);
    f.page.angleBox().setText("+045", f.messages);
    f.page.SpeedButton30Click();
    EXPECT_EQ(f.page.angleBox().text(), "45");
    f.page.angleBox().setText("-400", f.messages);
    EXPECT_EQ(f.page.angleBox().position(), -360);
}

TEST(RasterTools, OneClickDrawsEveryLineTowardItsPoint) {
    PageFixture f, replay;
    f.create(400);
    replay.create(400);
    f.settings.correctionLineCount = 300;
    f.page.clickMode = ClickMode::Correction;
    f.page.SpeedButton17Click(true);  // zoomed: the view pixel plus the scroll positions
    f.page.Image5MouseDown(30, 170, {.left = true});
    EXPECT_EQ(f.page.view().image().pixel(30, 170), 0x0000FFu);  // the red mark
    f.texts.clear();
    f.page.Image5MouseUp(30, 170, f.settings, f.ink);
    EXPECT_EQ(f.page.stroke().count(), 0);
    EXPECT_EQ(f.texts.back(), "");
    EXPECT_EQ(f.texts[f.texts.size() - 2], "Размытие: 100%");

    // The same lines drawn directly: the entry pick Random(1), then one line
    // toward (30 + 100, 170 + 100).
    Bitmap expected = replay.page.raster();
    Color ink = 0;
    for (int k = 0; k < 300; ++k) {
        ASSERT_EQ(replay.random.Random(1), 0);
        drawCorrectionLine(expected, 130, 270, true, 3, ink, replay.random);
    }
    EXPECT_EQ(f.page.raster(), expected);
    EXPECT_EQ(f.ink, ink);
    EXPECT_NE(f.page.view().image().pixel(30, 170), 0x0000FFu);  // refreshed
}

TEST(RasterTools, StrokeNeedsExactlyTheLeftButton) {
    PageFixture f;
    f.create(300);
    f.page.clickMode = ClickMode::Correction;
    const Bitmap before = f.page.raster();
    for (MouseState s : {MouseState{.left = true, .shift = true}, MouseState{.right = true},
                         MouseState{.left = true, .middle = true}, MouseState{}}) {
        f.page.Image5MouseDown(10, 10, s);
        f.page.Image5MouseMove(20, 20, s);
        EXPECT_EQ(f.page.stroke().count(), 0);
        f.page.Image5MouseUp(20, 20, f.settings, f.ink);
    }
    EXPECT_EQ(f.page.raster(), before);
    EXPECT_EQ(f.snapshots.count(), 0);

    f.page.Image5MouseDown(10, 10, {.left = true});
    f.page.Image5MouseMove(11, 10, {.left = true});
    f.page.Image5MouseMove(12, 10, {.left = true, .ctrl = true});  // not recorded
    EXPECT_EQ(f.page.stroke().count(), 2);
    EXPECT_EQ(f.page.stroke().at(2), (Point{16, 14}));  // 11 * 300 div 201, 10 * 300 div 201
    f.page.clickMode = ClickMode::None;
    f.page.Image5MouseDown(10, 10, {.left = true});  // any press starts a new stroke
    EXPECT_EQ(f.page.stroke().count(), 0);
}

TEST(StrokeRecorder, The20001stPointReplacesThe20000th) {
    StrokeRecorder s;
    for (int i = 1; i <= 20001; ++i)
        s.record({i, -i});
    EXPECT_EQ(s.count(), 20000);
    EXPECT_EQ(s.at(19999), (Point{19999, -19999}));
    EXPECT_EQ(s.at(20000), (Point{20001, -20001}));
    RandomGenerator random(2);
    for (int i = 0; i < 1000; ++i) {
        const Point p = s.pick(random);
        ASSERT_TRUE(p.x >= 1 && p.x <= 20001 && p.x != 20000);
    }
}

TEST(RasterTools, FillOfBorderPaperFillsAllConnectedPaper) {
    PageFixture f;
    f.page.Edit13Change("300");
    ASSERT_EQ(f.page.SpeedButton3Click(true,
                                       [](Bitmap& b) {
                                           b.fill(kWhite);
                                           Canvas c(b);
                                           c.setPenColor(0);
                                           c.setBrushColor(0);
                                           c.ellipse(50, 50, 250, 250);
                                           c.setPenColor(kWhite);
                                           c.setBrushColor(kWhite);
                                           c.ellipse(60, 60, 240, 240);
                                       }),
              CreateResult::Created);
    f.ink = 0x3050A0;
    f.page.clickMode = ClickMode::Fill;
    f.page.Image5MouseUp(0, 0, f.settings, f.ink);
    const Bitmap& r = f.page.raster();
    EXPECT_EQ(r.pixel(0, 0), 0x3050A0u);
    EXPECT_EQ(r.pixel(299, 299), 0x3050A0u);
    EXPECT_EQ(r.pixel(299, 0), 0x3050A0u);
    EXPECT_EQ(r.pixel(55, 150), 0x000000u);  // the ring
    EXPECT_EQ(r.pixel(150, 150), kWhite);    // paper inside the ring is not connected
    EXPECT_EQ(f.snapshots.count(), 1);
    f.page.Image5MouseUp(0, 0, f.settings, f.ink);  // already the ink colour: nothing to do
    EXPECT_EQ(f.snapshots.count(), 1);
}

TEST(RasterTools, SameSeedSameRaster) {
    auto session = [](std::uint64_t seed) {
        PageFixture f;
        f.random.seed(seed);
        f.create(400);
        f.settings.correctionLineCount = 200;
        f.page.SpeedButton31Click(f.settings, f.ink);
        f.page.directionClick(Direction::Bottom, f.settings, f.ink);
        f.page.clickMode = ClickMode::Correction;
        f.page.Image5MouseDown(40, 40, {.left = true});
        f.page.Image5MouseMove(60, 90, {.left = true});
        f.page.Image5MouseUp(60, 90, f.settings, f.ink);
        f.page.angleBox().setText("12", f.messages);
        f.page.ghostedRotation = true;
        f.page.SpeedButton30Click();
        return std::pair{f.page.raster(), f.ink};
    };
    const auto a = session(777), b = session(777), c = session(778);
    EXPECT_EQ(a.first, b.first);
    EXPECT_EQ(a.second, b.second);
    EXPECT_NE(a.first, c.first);
}

}  // namespace
}  // namespace velund
