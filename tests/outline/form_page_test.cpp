// The outline editor of the "Форма" page ("Макет формы") driven through the
// registry: kind buttons, placing with the mouse, the polyline, typed values,
// the coordinates in the status bar, and the page's controls as a whole.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "model/render_pipeline.h"
#include "tests/outline/form_page_fixture.h"

namespace velund {
namespace {

using test_support::FormPageDriver;
using test_support::FormPageFixture;

constexpr Color kInk = 0x000000;
constexpr Color kPaper = 0xFFFFFF;

TEST(FormPageControls, DesignTimeStateLeavesTheStartUpWritesToRun) {
    testing::PageHarness h;
    FormPage page(h.context);
    const std::vector<std::string> names = {
        "SpeedButton4", "SpeedButton5", "SpeedButton6", "SpeedButton7", "SpeedButton8", "sform",
        "SpinEdit1",    "Edit6",        "UpDown6",      "Label10",      "Edit7",        "UpDown7",
        "Label11",      "Edit8",        "UpDown8",      "Label12",      "Edit9",        "UpDown9",
        "Label13",      "label3",       "spinedit2",    "CheckBox1",    "Panel1",       "Panel2",
        "Panel3",       "CheckBox2",    "Edit1",        "UpDown1",      "Edit2",        "UpDown2",
        "Edit3",        "UpDown3",      "Edit4",        "UpDown4",      "Edit5",        "UpDown5",
        "Image2",       "CheckBox7",    "Imageramka",   "SpeedButton2"};
    for (const std::string& name : names)
        EXPECT_NE(h.registry.find(name), nullptr) << name;
    for (const char* name : {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Edit6", "Edit7"})
        EXPECT_EQ(h.registry.get<EntryBox>(name).text(), "") << name;
    EXPECT_EQ(page.kindButtons.down(), nullptr);
    EXPECT_EQ(page.sform.cursor(), CursorShape::Arrow);
    EXPECT_EQ(page.SpinEdit1.text(), "40");
    EXPECT_EQ(page.spinedit2.text(), "3");
    EXPECT_EQ(page.SpeedButton4.hint(), "Ломанная линия(для истинных извращенцев)");
    EXPECT_EQ(page.SpeedButton7.hint(), "Окружность");
    EXPECT_TRUE(page.Imageramka.bitmap() == h.design.framePicture);
    EXPECT_TRUE(page.Imageramka.stretch());
    EXPECT_EQ(h.showrCalls, 0);
}

TEST_F(FormPageFixture, StartUpLeavesTheCircleOfRadius19OnTheSchematic) {
    const TSealDesign& d = h.design;
    EXPECT_EQ(d.radiusXMm, 19);
    EXPECT_EQ(d.radiusYMm, 19);
    EXPECT_EQ(d.editorRadiusPx, 71);
    EXPECT_EQ(d.pictureFrame.count, 40);
    EXPECT_EQ(box("Edit7").text(), "19");
    // The circle in the box 4..146, the red cross at the centre.
    EXPECT_EQ(sform().bitmap().pixel(4, 74), kInk);
    EXPECT_EQ(sform().bitmap().pixel(3, 74), kPaper);
    EXPECT_EQ(sform().bitmap().pixel(75, 75), rgb(255, 0, 0));
    EXPECT_EQ(sform().bitmap().pixel(75, 79), kPaper);  // the cross's end pixel is not drawn
    EXPECT_EQ(get<Panel>("Panel3").fontColor(), 0xFFFFFFu);
}

struct PlaceCase {
    const char* name;
    const char* button;
    int x, y;
    const char* edit6;
    const char* edit7;
    double radius, radiusX, radiusY;
    int segmentCount;  // -1: left as it was
};

TEST_F(FormPageFixture, KindButtonThenClickPlacesTheShapeAndTheBoxesShowIt) {
    const PlaceCase cases[] = {
        // 50 px with a 40 mm area: 13.333333333333334 mm, shown with 15 digits.
        {"circle", "SpeedButton7", 125, 75, "13,3333333333333", "13,3333333333333",
         13.3333333333333, 13.3333333333333, 13.3333333333333, -1},
        {"circle beyond 75 px", "SpeedButton7", 75, 200, "20", "20", 20, 20, 20, -1},
        {"circle within 2 px", "SpeedButton7", 76, 75, "0,533333333333333", "0,533333333333333",
         0.533333333333333, 0.533333333333333, 0.533333333333333, -1},
        {"ellipse", "SpeedButton6", 125, 95, "13,3333333333333", "5,33333333333333",
         5.33333333333333, 13.3333333333333, 5.33333333333333, -1},
        {"rectangle", "SpeedButton8", 25, 55, "13,3333333333333", "5,33333333333333",
         5.33333333333333, 13.3333333333333, 5.33333333333333, 4},
        {"polygon", "SpeedButton5", 75, 125, "13,3333333333333", "13,3333333333333",
         13.3333333333333, 13.3333333333333, 13.3333333333333, 3},
    };
    for (const PlaceCase& c : cases) {
        SCOPED_TRACE(c.name);
        FormPageDriver f;
        f.press(c.button);
        EXPECT_FALSE(f.h.design.outlineSet);
        EXPECT_EQ(f.sform().cursor(), CursorShape::Cross);
        EXPECT_FALSE(f.box("Edit6").enabled());
        const int before = f.h.design.segmentCount;
        f.click(c.x, c.y);
        const TSealDesign& d = f.h.design;
        EXPECT_TRUE(d.outlineSet);
        EXPECT_EQ(f.sform().cursor(), CursorShape::Arrow);
        EXPECT_TRUE(f.box("Edit6").enabled());
        EXPECT_EQ(f.box("Edit6").text(), c.edit6);
        EXPECT_EQ(f.box("Edit7").text(), c.edit7);
        EXPECT_EQ(d.radiusMm, c.radius);
        EXPECT_EQ(d.radiusXMm, c.radiusX);
        EXPECT_EQ(d.radiusYMm, c.radiusY);
        EXPECT_EQ(d.segmentCount, c.segmentCount < 0 ? before : c.segmentCount);
        EXPECT_EQ(f.h.showrCalls, 1);
    }
    // The boxes use the user's decimal separator (the fixture restores it).
    setDecimalSeparator('.');
    FormPageDriver f;
    f.press("SpeedButton7");
    f.click(125, 75);
    EXPECT_EQ(f.box("Edit6").text(), "13.3333333333333");
    EXPECT_EQ(f.h.design.radiusMm, 13.3333333333333);
}

TEST_F(FormPageFixture, PlacedSegmentShapesFollowTheMouse) {
    // The rectangle's corners come from the mouse's pixels, not the rounded
    // text: a = ptomm(50), b = ptomm(20).
    press("SpeedButton8");
    click(125, 95);
    const double a = ptomm(h.design, 50), b = ptomm(h.design, 20);
    EXPECT_EQ(h.design.segments[1], (TOutlineSegment{-a, -b, a, -b}));
    EXPECT_EQ(h.design.segments[3], (TOutlineSegment{a, b, -a, b}));

    // A square placed with the mouse starts at its bottom corner; typing its
    // radius rebuilds it from the top corner.
    press("SpeedButton5");
    get<SpinEdit>("spinedit2").setValue(4);
    EXPECT_EQ(h.design.cornerCount, 4);
    click(75, 125);
    EXPECT_EQ(h.design.segmentCount, 4);
    EXPECT_NEAR(h.design.segments[1].x1, 0, 1e-12);
    EXPECT_NEAR(h.design.segments[1].y1, 13.3333333333333, 1e-12);
    ASSERT_TRUE(type("Edit6", "10"));
    EXPECT_NEAR(h.design.segments[1].y1, -10, 1e-12);
    EXPECT_EQ(box("Edit7").text(), "10");
}

TEST_F(FormPageFixture, ShapeFollowsTheMouseWhilePlaced) {
    press("SpeedButton7");
    move(125, 75);  // radius 50: the box 25..125
    EXPECT_EQ(sform().bitmap().pixel(25, 74), kInk);
    EXPECT_EQ(sform().bitmap().pixel(4, 74), kPaper);  // the old circle is gone
    EXPECT_EQ(h.showrCalls, 0);
    EXPECT_EQ(h.design.radiusMm, 19);  // nothing fixed yet
}

TEST_F(FormPageFixture, PolylineDrawnWithLeftAndRightClicks) {
    press("SpeedButton4");
    EXPECT_EQ(get<Label>("Label10").caption(), "X1");
    click(75, 25);
    EXPECT_TRUE(h.design.polylineDrawing);
    EXPECT_FALSE(outlineReady(h.design));  // one point only
    click(125, 75);
    EXPECT_EQ(h.design.segmentCount, 2);
    EXPECT_TRUE(h.design.polylineOpenSegment);
    EXPECT_EQ(get<SpinEdit>("spinedit2").text(), "1");
    EXPECT_EQ(box("Edit8").text(), "13,3333333333333");
    move(75, 125);  // the rubber band follows
    EXPECT_EQ(h.design.segments[2].y2, ptomm(h.design, 50));
    release(75, 125, MouseButton::Right);

    const TSealDesign& d = h.design;
    EXPECT_EQ(d.segmentCount, 1);
    EXPECT_FALSE(d.polylineDrawing);
    EXPECT_FALSE(d.polylineOpenSegment);
    EXPECT_FALSE(d.outlineSet);
    EXPECT_TRUE(outlineReady(d));
    const double m = shown(ptomm(d, 50));
    EXPECT_EQ(d.segments[1], (TOutlineSegment{0, -m, m, 0}));
    const SpinEdit& spinner = get<SpinEdit>("spinedit2");
    EXPECT_EQ(spinner.text(), "0");
    EXPECT_EQ(spinner.min(), 1);
    EXPECT_EQ(spinner.max(), 1);
    EXPECT_EQ(sform().bitmap().pixel(100, 50), kInk);     // on the segment
    EXPECT_EQ(sform().bitmap().pixel(100, 100), kPaper);  // the dropped rubber band

    // Selected 0 is the working entry: writing it moves no segment, even
    // where its end meets segment 1's start.
    EXPECT_EQ(d.cornerCount, 0);
    const TOutlineSegment segment = d.segments[1];
    h.design.segments[0] = {0, 0, segment.x1, segment.y1};
    ASSERT_TRUE(type("Edit8", "9"));
    EXPECT_EQ(d.segments[1], segment);
    EXPECT_EQ(d.segments[0].x2, 9);

    // A second right click resumes drawing from the last point.
    release(75, 125, MouseButton::Right);
    EXPECT_TRUE(h.design.polylineDrawing);
    EXPECT_EQ(h.design.segmentCount, 1);
}

TEST_F(FormPageFixture, TypedCoordinatesShapeAPolylineOfManySegments) {
    // The command line's way: any points, then every segment typed.
    press("SpeedButton4");
    const int n = 5;
    for (int k = 0; k <= n; ++k)
        click(10 + 20 * k, 10 + 10 * k);
    click(0, 0, MouseButton::Right);
    ASSERT_EQ(h.design.segmentCount, n);
    EXPECT_EQ(get<SpinEdit>("spinedit2").text(), "5");

    // A pentagram: the corners of a regular pentagon, taken two apart.
    std::vector<std::pair<double, double>> p;
    for (int k = 0; k <= n; ++k) {
        const double t = k * 4 * std::numbers::pi / n;
        p.emplace_back(shown(15 * std::sin(t)), shown(-15 * std::cos(t)));
    }
    for (int s = 1; s <= n; ++s) {
        get<SpinEdit>("spinedit2").setValue(s);
        ASSERT_TRUE(type("Edit6", formatDecimal(p[s - 1].first)));
        ASSERT_TRUE(type("Edit7", formatDecimal(p[s - 1].second)));
        ASSERT_TRUE(type("Edit8", formatDecimal(p[s].first)));
        ASSERT_TRUE(type("Edit9", formatDecimal(p[s].second)));
    }
    for (int s = 1; s <= n; ++s) {
        SCOPED_TRACE(s);
        EXPECT_EQ(h.design.segments[s],
                  (TOutlineSegment{p[s - 1].first, p[s - 1].second, p[s].first, p[s].second}));
    }
    EXPECT_TRUE(outlineReady(h.design));
}

TEST_F(FormPageFixture, JoinedPointsMoveTogetherOthersStay) {
    press("SpeedButton4");
    click(25, 25);
    click(75, 25);
    click(125, 75);
    click(0, 0, MouseButton::Right);
    ASSERT_EQ(h.design.segmentCount, 2);
    SpinEdit& spinner = get<SpinEdit>("spinedit2");

    spinner.setValue(2);
    ASSERT_TRUE(type("Edit6", "1"));  // the start of 2 is the end of 1
    EXPECT_EQ(h.design.segments[1].x2, 1);
    spinner.setValue(1);
    ASSERT_TRUE(type("Edit9", "-4"));  // the end of 1 is the start of 2
    EXPECT_EQ(h.design.segments[2].y1, -4);

    // Apart, they move alone.
    spinner.setValue(2);
    h.design.segments[2].x1 = 7;
    h.design.segments[2].y1 = 7;
    ASSERT_TRUE(type("Edit6", "8"));
    EXPECT_EQ(h.design.segments[1].x2, 1);
    EXPECT_EQ(h.design.segments[2].x1, 8);
}

TEST_F(FormPageFixture, FullPolylineTakesNoFurtherPoint) {
    press("SpeedButton4");
    TSealDesign& d = h.design;
    d.segmentCount = FormPage::kMaxPolylineSegments;
    d.polylineDrawing = true;
    move(30, 30);
    const TSealDesign before = d;
    release(30, 30, MouseButton::Left);
    EXPECT_TRUE(d == before);
    click(30, 30, MouseButton::Right);  // ending still works
    EXPECT_EQ(d.segmentCount, FormPage::kMaxPolylineSegments - 1);
    EXPECT_FALSE(d.polylineDrawing);
}

struct KindCase {
    const char* button;
    TOutlineKind kind;
    const char* label10;
    bool oneRadius;  // Label11, Edit7 hidden
    bool polyline;   // X2, Y2 and the segment number shown, boxes enabled
    bool spinner;    // label3 and spinedit2 shown
    const char* label3;
    bool cornerBoxes;  // CheckBox2, CheckBox7 and the row's pair
};

TEST_F(FormPageFixture, KindButtonsSetTheEditorsBoxes) {
    // The row page's pair, shown with an underline of pictures.
    CheckBox rowPerSide("CheckBox8"), rowUniform("CheckBox9");
    h.registry.addAll(rowPerSide, rowUniform);
    h.design.rows[1].underlineOfPictures = true;
    const KindCase cases[] = {
        {"SpeedButton4", TOutlineKind::Polyline, "X1", false, true, true, "Номер линии", true},
        {"SpeedButton5", TOutlineKind::Polygon, "Радиус", true, false, true, "Кол-во углов", true},
        {"SpeedButton6", TOutlineKind::Ellipse, "Радиус X", false, false, false, nullptr, false},
        {"SpeedButton7", TOutlineKind::Circle, "Радиус", true, false, false, nullptr, false},
        {"SpeedButton8", TOutlineKind::Rectangle, "Радиус X", false, false, false, nullptr, true},
    };
    for (const KindCase& c : cases) {
        SCOPED_TRACE(c.button);
        press(c.button);
        EXPECT_EQ(h.design.outlineKind, c.kind);
        EXPECT_EQ(get<Label>("Label10").caption(), c.label10);
        EXPECT_EQ(get<Label>("Label11").visible(), !c.oneRadius);
        EXPECT_EQ(box("Edit7").visible(), !c.oneRadius);
        EXPECT_EQ(get<UpDown>("UpDown7").visible(), !c.oneRadius);
        for (const char* name : {"Edit8", "Edit9", "UpDown8", "UpDown9", "Label12", "Label13"})
            EXPECT_EQ(h.registry.find(name)->visible(), c.polyline) << name;
        EXPECT_EQ(box("Edit6").enabled(), c.polyline);
        EXPECT_EQ(get<SpinEdit>("spinedit2").visible(), c.spinner);
        if (c.label3) {
            EXPECT_EQ(get<Label>("label3").caption(), c.label3);
        }
        for (Control* corner :
             {h.registry.find("CheckBox2"), h.registry.find("CheckBox7"),
              static_cast<Control*>(&rowPerSide), static_cast<Control*>(&rowUniform)})
            EXPECT_EQ(corner->visible(), c.cornerBoxes) << corner->name();
        EXPECT_FALSE(h.design.outlineSet);
        EXPECT_EQ(sform().cursor(), CursorShape::Cross);
    }
}

TEST_F(FormPageFixture, ChoosingThePolylineClearsItsBoxesUnlessAFileWasRead) {
    press("SpeedButton5");  // the spinner's range is 3..100 now
    press("SpeedButton4");
    for (const char* name : {"Edit6", "Edit7", "Edit8", "Edit9"})
        EXPECT_EQ(box(name).text(), "0") << name;
    EXPECT_EQ(get<SpinEdit>("spinedit2").text(), "0");
    EXPECT_EQ(h.design.cornerCount, 0);
    EXPECT_EQ(h.design.segmentCount, 0);

    press("SpeedButton7");
    ASSERT_TRUE(type("Edit6", "12"));
    h.design.parametersLoaded = true;
    press("SpeedButton4");
    EXPECT_EQ(box("Edit6").text(), "12");
}

struct RadiusCase {
    const char* button;
    const char* box;
    const char* text;
    const char* partner;  // the other radius box afterwards; nullptr: not written
    double radius, radiusX, radiusY;
    int editorRadiusPx;
};

TEST_F(FormPageFixture, TypedRadiiTakeTheirAbsoluteValue) {
    // Placed 50 px right of and below the centre first.
    const double placed = 13.3333333333333;
    const RadiusCase cases[] = {
        {"SpeedButton7", "Edit6", "-12,5", "-12,5", 12.5, 12.5, 12.5, 47},
        {"SpeedButton6", "Edit7", "-8", "13,3333333333333", 8, placed, 8, 30},
        {"SpeedButton8", "Edit6", "10", "13,3333333333333", 10, 10, placed, 38},
        {"SpeedButton5", "Edit7", "10", "10", 10, 10, 10, 38},
    };
    for (const RadiusCase& c : cases) {
        SCOPED_TRACE(c.button);
        FormPageDriver f;
        f.press(c.button);
        f.click(125, 125);
        f.h.showrCalls = 0;
        ASSERT_TRUE(f.type(c.box, c.text));
        const TSealDesign& d = f.h.design;
        EXPECT_EQ(d.radiusMm, c.radius);
        EXPECT_EQ(d.radiusXMm, c.radiusX);
        EXPECT_EQ(d.radiusYMm, c.radiusY);
        EXPECT_EQ(d.editorRadiusPx, c.editorRadiusPx);
        EXPECT_EQ(f.box(c.box == std::string("Edit6") ? "Edit7" : "Edit6").text(), c.partner);
        EXPECT_GE(f.h.showrCalls, 1);
        if (d.outlineKind == TOutlineKind::Rectangle) {
            EXPECT_EQ(d.segments[2], (TOutlineSegment{10, -placed, 10, placed}));
        }
        if (d.outlineKind == TOutlineKind::Polygon) {
            // Rebuilt from the top corner.
            EXPECT_EQ(d.segmentCount, 3);
            EXPECT_NEAR(d.segments[1].x1, 0, 1e-12);
            EXPECT_EQ(d.segments[1].y1, -10);
        }
    }
}

TEST_F(FormPageFixture, StatusBarShowsTheCoordinatesPadded) {
    struct Case {
        int x, y;
        const char* text;
    };
    const Case cases[] = {
        {75, 75, "Координаты  X = 0 мм,     Y = 0 mm"},
        {76, 74, "Координаты  X = 0,3 мм,   Y = -0,3 mm"},
        {0, 150, "Координаты  X = -20 мм,   Y = 20 mm"},
        // Longer than 26 characters: no padding.
        {100000, 75, "Координаты  X = 26646,7 мм, Y = 0 mm"},
    };
    for (const Case& c : cases) {
        move(c.x, c.y);
        EXPECT_EQ(h.status.text(), c.text);
    }
    move(-5, 0);
    EXPECT_EQ(h.design.editorMouseX, 1);
    EXPECT_EQ(h.design.editorMouseY, 1);
}

TEST_F(FormPageFixture, SizeFrom40To20DoublesThePixelSize) {
    get<SpinEdit>("SpinEdit1").setValue(20);
    EXPECT_EQ(h.design.sizeMm, 20);
    EXPECT_EQ(h.design.radiusMm, 19);
    EXPECT_EQ(h.design.editorRadiusPx, 142);  // 142.5, halves to even
    EXPECT_EQ(h.showrCalls, 1);
    // The circle now covers the schematic: its border leaves it.
    EXPECT_EQ(sform().bitmap().pixel(4, 74), kPaper);
}

struct StepCase {
    const char* upDown;
    const char* box;
    const char* text;
    UpDownButton button;
    const char* shown;
};

TEST_F(FormPageFixture, StepArrowsStepTheirBoxes) {
    press("SpeedButton6");
    click(125, 125);
    const StepCase cases[] = {
        {"UpDown1", "Edit1", "0,05", UpDownButton::Down, "0"},    // incr2: never below 0
        {"UpDown2", "Edit2", "-0,05", UpDownButton::Up, "0,15"},  // incr2: |x| first
        {"UpDown3", "Edit3", "0,4", UpDownButton::Up, "0,5"},
        {"UpDown4", "Edit4", "1,5", UpDownButton::Down, "1,4"},
        {"UpDown5", "Edit5", "40", UpDownButton::Up, "41"},    // tied: integer steps
        {"UpDown6", "Edit6", "0,1", UpDownButton::Down, "0"},  // incr: no tiny remainder
        {"UpDown7", "Edit7", "-0,05", UpDownButton::Down, "-0,15"},
    };
    for (const StepCase& c : cases) {
        SCOPED_TRACE(c.upDown);
        ASSERT_TRUE(type(c.box, c.text));
        get<UpDown>(c.upDown).click(c.button);
        EXPECT_EQ(box(c.box).text(), c.shown);
    }
    const TSealDesign& d = h.design;
    EXPECT_EQ(d.frameLine1Mm, 0);
    EXPECT_EQ(d.frameLine2Mm, 0.15);
    EXPECT_EQ(d.frameGapMm, 0.5);
    EXPECT_EQ(d.pictureFrame.thicknessMm, 1.4);
    EXPECT_EQ(d.pictureFrame.count, 41);
    EXPECT_EQ(d.radiusXMm, 0);
    EXPECT_EQ(d.radiusYMm, 0.15);
    EXPECT_DOUBLE_EQ(d.lastStepValue, -0.15);
}

// One typed value or step is one redraw of the schematic and, once the
// outline is fixed, one preview request, whatever boxes its handler writes on
// the way (the circle's and the polygon's partner box).
TEST_F(FormPageFixture, ATypedValueRedrawsTheSchematicOnce) {
    struct Case {
        const char* kind;
        const char* box;  // typed, or stepped with its arrow when text is null
        const char* text;
        int previews;
    };
    const Case cases[] = {
        {"SpeedButton7", "Edit6", "12", 1},      {"SpeedButton7", "Edit7", "-9,5", 1},
        {"SpeedButton7", "UpDown6", nullptr, 1}, {"SpeedButton5", "Edit6", "8", 1},
        {"SpeedButton5", "UpDown7", nullptr, 1}, {"SpeedButton6", "Edit7", "7", 1},
        {"SpeedButton8", "Edit6", "11", 1},      {"SpeedButton4", "Edit8", "5", 0},
        {"SpeedButton4", "Edit6", "-4", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " " + c.box);
        FormPageDriver f;
        // A small area, so that a step of 0.1 mm moves the outline by a
        // pixel or more.
        f.get<SpinEdit>("SpinEdit1").setValue(10);
        f.press(c.kind);
        // A polyline of two segments, the second selected; the other kinds
        // are fixed by the first click.
        for (const auto& [x, y] : {std::pair{100, 100}, {40, 110}, {30, 30}})
            f.click(x, y);
        f.click(0, 0, MouseButton::Right);
        int redraws = 0;
        const int id = f.sform().addObserver([&] { ++redraws; });
        f.h.showrCalls = 0;
        if (c.text != nullptr)
            ASSERT_TRUE(f.type(c.box, c.text));
        else
            f.get<UpDown>(c.box).click(UpDownButton::Up);
        EXPECT_EQ(redraws, 1);
        EXPECT_EQ(f.h.showrCalls, c.previews);
        f.sform().removeObserver(id);
    }
}

// Selecting another polyline segment shows it in the four boxes; the
// schematic, which does not change, is not redrawn on the way.
TEST_F(FormPageFixture, SelectingASegmentLeavesTheSchematicAlone) {
    press("SpeedButton4");
    for (const auto& [x, y] : {std::pair{20, 20}, {60, 20}, {60, 90}, {100, 100}})
        click(x, y);
    click(0, 0, MouseButton::Right);
    ASSERT_EQ(h.design.segmentCount, 3);
    int redraws = 0;
    const int id = sform().addObserver([&] { ++redraws; });
    for (const char* segment : {"1", "2", "3"}) {
        get<SpinEdit>("spinedit2").setText(segment);
        EXPECT_EQ(redraws, 0) << segment;
    }
    EXPECT_EQ(box("Edit6").text(), formatDecimal(h.design.segments[3].x1));
    sform().removeObserver(id);
}

TEST_F(FormPageFixture, TextThatIsNoNumberKeepsTheDesignAndShowsTheValueInUse) {
    press("SpeedButton4");
    click(20, 20);
    click(60, 20);
    click(0, 0, MouseButton::Right);
    const TSealDesign before = h.design;
    for (const char* name :
         {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Edit6", "Edit7", "Edit8", "Edit9"}) {
        SCOPED_TRACE(name);
        const std::string shown = get<EntryBox>(name).text();
        EXPECT_FALSE(type(name, "abc"));
        EXPECT_TRUE(h.design == before);
        EXPECT_EQ(get<EntryBox>(name).text(), shown);  // the value in use again
    }
    for (const char* name : {"SpinEdit1", "spinedit2"}) {
        SCOPED_TRACE(name);
        const std::string shown = get<SpinEdit>(name).text();
        EXPECT_FALSE(runUserAction(h.messages(), [&] { get<SpinEdit>(name).setText("1,5"); }));
        EXPECT_TRUE(h.design == before);
        EXPECT_EQ(get<SpinEdit>(name).text(), shown);
    }
    ASSERT_EQ(h.messages().shown.size(), 11u);
    EXPECT_EQ(h.messages().shown.front(), "'abc' is not a valid floating point value");
    // The line thickness box holds its number, so its arrow steps from it.
    const std::string thickness = get<EntryBox>("Edit1").text();
    EXPECT_TRUE(
        runUserAction(h.messages(), [&] { get<UpDown>("UpDown1").click(UpDownButton::Up); }));
    EXPECT_NE(get<EntryBox>("Edit1").text(), thickness);
    EXPECT_EQ(h.messages().shown.size(), 11u);
}

TEST_F(FormPageFixture, WhileAFileIsReadTheOutlineBoxesLeaveTheSegmentsAlone) {
    press("SpeedButton8");
    click(125, 125);
    h.design.parametersLoaded = true;
    h.design.outlineKind = TOutlineKind::None;
    const TSealDesign before = h.design;
    for (const char* name : {"Edit6", "Edit7", "Edit8", "Edit9"})
        ASSERT_TRUE(type(name, "3"));
    get<SpinEdit>("spinedit2").setText("1");
    EXPECT_TRUE(h.design == before);
}

TEST_F(FormPageFixture, AbsurdValuesAndPositionsDrawQuickly) {
    ASSERT_TRUE(type("Edit6", "1E300"));
    EXPECT_EQ(h.design.radiusMm, 1e300);
    EXPECT_EQ(sform().bitmap().pixel(0, 0), kPaper);  // inside the huge circle
    press("SpeedButton4");
    for (int p : {INT_MIN, INT_MAX})
        click(p, p);
    ASSERT_TRUE(type("Edit8", "-1E300"));
    click(0, 0, MouseButton::Right);
    ASSERT_EQ(h.design.segmentCount, 1);
    // With one segment the spinner's range 1..1 sets no limit.
    for (const char* entry : {"2000000000", "-7"}) {
        get<SpinEdit>("spinedit2").setText(entry);
        ASSERT_TRUE(type("Edit6", entry));
        ASSERT_TRUE(type("Edit9", entry));
    }
    EXPECT_EQ(h.design.segmentCount, 1);
}

}  // namespace
}  // namespace velund
