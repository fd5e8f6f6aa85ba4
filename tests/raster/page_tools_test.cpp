// The finishing tools as the page runs them through its controls: the guard,
// progress texts, the click modes, the correction settings and reproducible
// runs.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "page_fixture.h"

namespace velund {
namespace {

using testing::PageFixture;

// Builds the status texts a full transform run is expected to show: the prefix with every whole
// percent from 0 to 100 (101 texts), then an empty text. For example, percents("Негатив: ") starts
// with "Негатив: 0%" and ends with "Негатив: 100%", "".
std::vector<std::string> percents(const std::string& prefix) {
    std::vector<std::string> t;
    for (int p = 0; p <= 100; ++p)
        t.push_back(prefix + std::to_string(p) + "%");
    // The final empty string stands for the status being cleared after the run.
    t.emplace_back();
    return t;
}

TEST(RasterTools, EveryToolNeedsARenderedSeal) {
    PageFixture f;
    // A copy of the white start raster, used to prove that none of the refused tools below touched
    // it.
    const Bitmap blank = f.raster();
    // The angle box still holds its start value 0, so this rotation does nothing and shows no
    // message; the later rotation by 15 is the one that counts.
    f.click("SpeedButton30");  // rotation by 0: not even the message
    EXPECT_TRUE(f.messages().empty());

    // Seven refused actions follow: a direction button, auto correction, rotation by 15, negative,
    // mirror, a direct one-line correction, and a press-and-release in correction mode. Each shows
    // the same message once; typing the angle is not refused.
    f.click("SpeedButton27");
    f.click("SpeedButton31");
    f.type("Edit14", "15");
    f.click("SpeedButton30");
    f.click("SpeedButton34");
    f.click("SpeedButton40");
    f.page.correction({10, 10}, CorrectionKind::Blur, RasterPage::CorrectionExtent::OneLine);
    f.chooseClickMode(2);
    f.mouseDown(50, 50, {.left = true});
    f.mouseUp(50, 50);
    EXPECT_EQ(f.messages(), std::vector<std::string>(7, "Создайте печать!"));
    EXPECT_EQ(f.raster(), blank);
    // A refused tool takes no snapshot, so undo has nothing to restore.
    EXPECT_EQ(f.page.snapshots().count(), 0);
    EXPECT_EQ(f.get<EntryBox>("Edit14").text(), "15");
}

TEST(RasterTools, DirectionButtonsAimAtTheirTargets) {
    // Each button's run equals correctionRun toward its target.
    const std::pair<const char*, Point> buttons[] = {
        {"SpeedButton27", {0, 0}},   {"SpeedButton26", {150, 0}},   {"SpeedButton25", {299, 0}},
        {"SpeedButton24", {0, 150}}, {"SpeedButton23", {150, 150}}, {"SpeedButton22", {299, 150}},
        {"SpeedButton21", {0, 299}}, {"SpeedButton20", {150, 299}}, {"SpeedButton19", {299, 299}},
    };
    for (const auto& [name, target] : buttons) {
        // Each button gets two fresh fixtures, and the expected raster is drawn with replay's
        // generator. The comparison therefore relies on both generators giving the same sequence
        // after an identical create.
        PageFixture f, replay;
        f.create(300);
        replay.create(300);
        f.type("Edit17", "40");
        f.click(name);
        Bitmap expected = replay.raster();
        // The 3 passed below matches Edit18's start tolerance, and Blur matches SpeedButton28,
        // which is down at start. ink is compared with the design's ink colour after the run.
        Color ink = 0;
        // The direct call with the typed line count 40 is the reference that the button's run must
        // reproduce pixel for pixel.
        correctionRun(expected, {target.x, target.y}, 40, {CorrectionKind::Blur, 3, ink},
                      replay.h.random, nullptr);
        EXPECT_EQ(f.raster(), expected) << name;
        EXPECT_EQ(f.ink(), ink) << name;
    }
}

TEST(RasterTools, CorrectionProgressTexts) {
    PageFixture f;
    f.create(300);
    f.texts.clear();
    // With one line, the only progress step is 100%, and the empty text that clears the status
    // follows it.
    f.type("Edit17", "1");
    f.click("SpeedButton27");
    EXPECT_EQ(f.texts, (std::vector<std::string>{"Размытие: 100%", ""}));

    f.texts.clear();
    // Switching mode changes the prefix; with 4 lines there is one text at each quarter.
    f.click("SpeedButton29");  // "Неточность"
    f.type("Edit17", "4");
    f.click("SpeedButton23");
    EXPECT_EQ(f.texts, (std::vector<std::string>{"Неточность: 25%", "Неточность: 50%",
                                                 "Неточность: 75%", "Неточность: 100%", ""}));

    f.texts.clear();  // one line: no progress, the status is still cleared
    f.h.progress.setEnabled(true);
    f.h.progress.setPrefix("Наложение рамки: ");
    // A report already on the reporter (1 of 2, shown as 50%) stands; the one-line correction adds
    // no percentage of its own, only the clearing empty text.
    f.h.progress.report(1, 2);
    f.page.correction({150, 150}, CorrectionKind::Blur, RasterPage::CorrectionExtent::OneLine);
    EXPECT_EQ(f.texts, (std::vector<std::string>{"Наложение рамки: 50%", ""}));
}

TEST(RasterTools, TransformProgressTexts) {
    PageFixture f;
    f.create(300);
    // A non-zero angle is needed here, otherwise the rotation would do nothing and report nothing.
    f.type("Edit14", "17");
    for (const auto& [button, prefix] :
         {std::pair{"SpeedButton34", "Негатив: "}, std::pair{"SpeedButton40", "Зеркало: "},
          std::pair{"SpeedButton30", "Поворот печати: "}}) {
        f.texts.clear();
        f.click(button);
        EXPECT_EQ(f.texts, percents(prefix));
    }
    // Checking the blur box leaves the rotation's progress texts unchanged.
    f.get<CheckBox>("CheckBox17").click();  // "С размытием"
    f.texts.clear();
    f.click("SpeedButton30");
    EXPECT_EQ(f.texts, percents("Поворот печати: "));
    EXPECT_FALSE(f.h.progress.enabled());  // the reporter's switch is restored
}

TEST(RasterTools, RotationRewritesTheAngleBox) {
    PageFixture f;
    f.create(300);
    f.type("Edit14", "45");
    f.type("Edit14", "+045");  // the same angle: the box keeps the text as typed
    EXPECT_EQ(f.get<EntryBox>("Edit14").text(), "+045");
    f.click("SpeedButton30");
    // After the rotation, the box is rewritten from the number in use, so "+045" becomes "45".
    EXPECT_EQ(f.get<EntryBox>("Edit14").text(), "45");
    f.type("Edit14", "-400");
    // -400 lies outside -360..360, so the up-down clamps it to -360.
    EXPECT_EQ(f.get<UpDown>("UpDown39").position(), -360);
    // Text with an inner space fails to convert: type returns false, the message quotes the text,
    // and the position stays at -360.
    EXPECT_FALSE(f.type("Edit14", "4 5"));
    EXPECT_EQ(f.messages().back(), "'4 5' is not a valid integer value");
    EXPECT_EQ(f.get<UpDown>("UpDown39").position(), -360);
    f.arrow("UpDown39", UpDownButton::Up);  // steps from the box's number
    // -360 plus one step gives -359.
    EXPECT_EQ(f.get<EntryBox>("Edit14").text(), "-359");
}

TEST(RasterTools, CorrectionSettingsBoxes) {
    // Typed into Edit17 ("Кол-во линий", 1..10000) or Edit18 ("Допуск",
    // 1..20): the number in use reaches the design and the box shows it; text
    // that is not a number keeps the value with the conversion message, and
    // the box shows that value again.
    struct Case {
        const char* box;
        const char* text;
        int stored;
        const char* shown;  // nullptr: the message, the box shows the value in use
    };
    // Out-of-range numbers are clamped and shown clamped: "0" and "-5" give 1, "20000" gives
    // 10000, "21" gives 20. Unparsable text keeps the start value, 1000 lines or tolerance 3, so
    // "2,5" leaves 3.
    const Case cases[] = {
        {"Edit17", "250", 250, "250"},
        {"Edit17", "0", 1, "1"},
        {"Edit17", "20000", 10000, "10000"},
        {"Edit17", "-5", 1, "1"},
        {"Edit17", "abc", 1000, nullptr},
        {"Edit17", "", 1000, nullptr},
        {"Edit18", "7", 7, "7"},
        {"Edit18", "21", 20, "20"},
        {"Edit18", "0", 1, "1"},
        {"Edit18", "2,5", 3, nullptr},
    };
    for (const Case& c : cases) {
        // Each case uses a fresh fixture, so the value kept after a bad text is always the
        // design-time one.
        PageFixture f;
        const bool ok = f.type(c.box, c.text);
        const bool lines = std::string(c.box) == "Edit17";
        EXPECT_EQ(lines ? f.h.design.correctionLineCount : f.h.design.blurTolerancePx, c.stored)
            << c.box << " " << c.text;
        EXPECT_EQ(f.get<UpDown>(lines ? "UpDown40" : "UpDown41").position(), c.stored);
        EXPECT_EQ(ok, c.shown != nullptr) << c.text;
        // On failure the box is rewritten with the number in use; for example, "abc" leaves
        // "1000".
        EXPECT_EQ(f.get<EntryBox>(c.box).text(), c.shown ? c.shown : std::to_string(c.stored));
    }
    PageFixture f;  // the up-down's arrows write the box, and the design follows
    f.arrow("UpDown41", UpDownButton::Up);
    // The start tolerance 3 plus one step gives 4.
    EXPECT_EQ(f.h.design.blurTolerancePx, 4);
    EXPECT_EQ(f.get<EntryBox>("Edit18").text(), "4");
}

TEST(RasterTools, CorrectionModeButtonsSetTheDesign) {
    PageFixture f;
    // SpeedButton28 is down at start, which is why the other tests correct in blur mode.
    EXPECT_TRUE(f.get<SpeedButton>("SpeedButton28").down());
    f.click("SpeedButton29");
    EXPECT_FALSE(f.h.design.blurMode);
    EXPECT_FALSE(f.get<SpeedButton>("SpeedButton28").down());
    f.click("SpeedButton29");  // one of the two always down
    EXPECT_TRUE(f.get<SpeedButton>("SpeedButton29").down());
    f.click("SpeedButton28");
    EXPECT_TRUE(f.h.design.blurMode);
}

TEST(RasterTools, OneClickDrawsEveryLineTowardItsPoint) {
    PageFixture f, replay;
    f.create(400);
    replay.create(400);
    f.type("Edit17", "300");
    f.chooseClickMode(2);      // "Коррекция"
    f.click("SpeedButton17");  // zoomed: the view pixel plus the scroll positions
    f.mouseDown(30, 170, {.left = true});
    // The press marks the view pixel with 0x0000FF, the same value the ink test reads as "R: 255,
    // G: 0, B: 0".
    EXPECT_EQ(f.view().pixel(30, 170), 0x0000FFu);  // the red mark
    f.texts.clear();
    f.mouseUp(30, 170);
    // A press and release with no movement records no stroke points; the release alone draws all
    // 300 lines and then clears the status.
    EXPECT_EQ(f.page.stroke().count(), 0);
    EXPECT_EQ(f.texts.back(), "");
    EXPECT_EQ(f.texts[f.texts.size() - 2], "Размытие: 100%");

    // The same lines drawn directly: the entry pick Random(1), then one line
    // toward (30 + 100, 170 + 100).
    Bitmap expected = replay.raster();
    Color ink = 0;
    // On a 400 raster the scroll bars start at (400 - 200) / 2 = 100, so view (30, 170) maps to
    // raster (130, 270). Each line first draws Random(1), which must be 0, before it is drawn.
    for (int k = 0; k < 300; ++k) {
        ASSERT_EQ(replay.h.random.Random(1), 0);
        drawCorrectionLine(expected, {130, 270}, {CorrectionKind::Blur, 3, ink}, replay.h.random);
    }
    EXPECT_EQ(f.raster(), expected);
    EXPECT_EQ(f.ink(), ink);
    // After the release the view is redrawn from the raster, so the red mark is gone.
    EXPECT_NE(f.view().pixel(30, 170), 0x0000FFu);  // refreshed
}

TEST(RasterTools, StrokeNeedsExactlyTheLeftButton) {
    PageFixture f;
    f.create(300);
    f.chooseClickMode(2);
    const Bitmap before = f.raster();
    // None of these states is the left button alone (shift added, right, middle added, no button),
    // so none of them records points, changes the raster or takes a snapshot.
    for (MouseState s : {MouseState{.left = true, .shift = true}, MouseState{.right = true},
                         MouseState{.left = true, .middle = true}, MouseState{}}) {
        f.mouseDown(10, 10, s);
        f.mouseMove(20, 20, s);
        EXPECT_EQ(f.page.stroke().count(), 0);
        f.mouseUp(20, 20, s);
    }
    EXPECT_EQ(f.raster(), before);
    EXPECT_EQ(f.page.snapshots().count(), 0);

    f.mouseDown(10, 10, {.left = true});
    f.mouseMove(11, 10, {.left = true});
    f.mouseMove(12, 10, {.left = true, .ctrl = true});  // not recorded
    // The press records the first point and the plain move the second; at(2) reading that second
    // point shows the indexes are 1-based.
    EXPECT_EQ(f.page.stroke().count(), 2);
    EXPECT_EQ(f.page.stroke().at(2), (Point{16, 14}));  // 11 * 300 div 201, 10 * 300 div 201
    f.chooseClickMode(0);
    f.mouseDown(10, 10, {.left = true});  // any press starts a new stroke
    EXPECT_EQ(f.page.stroke().count(), 0);
}

TEST(RasterTools, ClickModeStartsUnselectedAndActsAsNone) {
    PageFixture f;
    const ComboBox& box = f.get<ComboBox>("ComboBox2");
    EXPECT_EQ(box.text(), "Нет");
    // Nothing is selected (index -1) even though the box shows "Нет"; a press and release then
    // behave like mode 0, changing nothing and recording nothing.
    EXPECT_EQ(box.itemIndex(), -1);
    EXPECT_EQ(box.items(), (std::vector<std::string>{"Нет", "Заливка", "Коррекция"}));
    f.create(300);
    const Bitmap before = f.raster();
    f.mouseDown(100, 100, {.left = true});
    f.mouseUp(0, 0);
    EXPECT_EQ(f.raster(), before);
    EXPECT_EQ(f.page.stroke().count(), 0);
}

TEST(StrokeRecorder, The20001stPointReplacesThe20000th) {
    StrokeRecorder s;
    // 20001 points go into a recorder that keeps at most 20000.
    for (int i = 1; i <= 20001; ++i)
        s.record({i, -i});
    EXPECT_EQ(s.count(), 20000);
    // Index 19999 keeps the 19999th point, while index 20000 now holds the last point recorded,
    // 20001.
    EXPECT_EQ(s.at(19999), (Point{19999, -19999}));
    EXPECT_EQ(s.at(20000), (Point{20001, -20001}));
    // pick returns only stored points, so across 1000 draws from seed 2, x stays within 1..20001
    // and is never 20000.
    RandomGenerator random(2);
    for (int i = 0; i < 1000; ++i) {
        const Point p = s.pick(random);
        ASSERT_TRUE(p.x >= 1 && p.x <= 20001 && p.x != 20000);
    }
}

TEST(RasterTools, FillOfBorderPaperFillsAllConnectedPaper) {
    PageFixture f;
    // A filled black disc from 50 to 250 with a white disc from 60 to 240 inside it: the white
    // centre is cut off from the white paper at the border.
    f.h.render_ = [](Bitmap& b, bool) {
        b.fill(kWhite);
        Canvas c(b);
        c.setPenColor(0);
        c.setBrushColor(0);
        c.ellipse(50, 50, 250, 250);
        c.setPenColor(kWhite);
        c.setBrushColor(kWhite);
        c.ellipse(60, 60, 240, 240);
    };
    f.create(300);
    f.h.design.inkColor = 0x3050A0;
    f.chooseClickMode(1);              // "Заливка"
    // In fill mode the release alone starts the fill, whatever the button.
    f.mouseUp(0, 0, {.right = true});  // any button
    const Bitmap& r = f.raster();
    EXPECT_EQ(r.pixel(0, 0), 0x3050A0u);
    EXPECT_EQ(r.pixel(299, 299), 0x3050A0u);
    EXPECT_EQ(r.pixel(299, 0), 0x3050A0u);
    EXPECT_EQ(r.pixel(55, 150), 0x000000u);      // the ring
    EXPECT_EQ(r.pixel(150, 150), kWhite);        // paper inside the ring is not connected
    EXPECT_EQ(f.view().pixel(0, 0), 0x3050A0u);  // refreshed
    EXPECT_EQ(f.page.snapshots().count(), 1);
    f.mouseUp(0, 0);  // already the ink colour: nothing to do
    EXPECT_EQ(f.page.snapshots().count(), 1);
    f.mouseUp(-3, 500);  // outside the raster: nothing
    EXPECT_EQ(f.page.snapshots().count(), 1);
    // None of the fills shows a message.
    EXPECT_TRUE(f.messages().empty());
}

TEST(RasterTools, SameSeedSameRaster) {
    // One session covers auto correction, a direction run, a freehand stroke and a blurred
    // rotation, each drawing on the page's random generator.
    auto session = [](std::uint64_t seed) {
        PageFixture f;
        f.h.random.seed(seed);
        f.create(400);
        f.type("Edit17", "200");
        f.click("SpeedButton31");
        f.click("SpeedButton20");
        f.chooseClickMode(2);
        f.mouseDown(40, 40, {.left = true});
        f.mouseMove(60, 90, {.left = true});
        f.mouseUp(60, 90);
        f.type("Edit14", "12");
        f.get<CheckBox>("CheckBox17").setChecked(true);
        f.click("SpeedButton30");
        return std::pair{f.raster(), f.ink()};
    };
    // The same seed twice gives the same raster and ink; seed 778 gives a different raster, which
    // shows the generator actually shapes the result.
    const auto a = session(777), b = session(777), c = session(778);
    EXPECT_EQ(a.first, b.first);
    EXPECT_EQ(a.second, b.second);
    EXPECT_NE(a.first, c.first);
}

}  // namespace
}  // namespace velund
