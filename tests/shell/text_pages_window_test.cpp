// The text pages inside the main window: the start-up steps that fill them,
// typed edge text reaching the preview through the refresh delay, a font
// that is not installed, and the pop-up menu on the editors the user entered.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "model/seal_texts.h"
#include "platform/type/font_matcher.h"
#include "tests/shell/window_fixture.h"

namespace velund {
namespace {

using testing::WindowFixture;

// Pixels of the 140-pixel preview (3.5 px per mm, centre (70, 70)) that
// differ between two renders.
struct Difference {
    long pixels = 0;
    long upperHalf = 0;  // above the centre
    double minRadiusMm = 1e9, maxRadiusMm = 0;
};

Difference difference(const Bitmap& a, const Bitmap& b) {
    Difference d;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            if (a.pixel(x, y) == b.pixel(x, y)) continue;
            ++d.pixels;
            if (y < 70) ++d.upperHalf;
            const double r = std::hypot(x + 0.5 - 70, y + 0.5 - 70) / 3.5;
            d.minRadiusMm = std::min(d.minRadiusMm, r);
            d.maxRadiusMm = std::max(d.maxRadiusMm, r);
        }
    return d;
}

struct TextPagesWindow : WindowFixture {
    // The start-up steps that fill the text pages, in the start-up order.
    void startUpTextPages(MainWindow& w) {
        w.rowsPage.fillCharsetList();  // step 1
        w.centerPage.fillCharsetList();
        w.centerPage.showSpacing();      // step 6
        w.centerPage.showOutlineLine();  // step 9, after the pictures of steps 7 and 8
        w.centerPage.showPicture();
        w.rowParametersPage.loadFirstRow();  // step 12
        const std::vector<std::string> fonts = installedFontFamilies();
        w.rowsPage.getfonts(fonts);  // step 16
        w.centerPage.getfonts(fonts);
        w.rowsPage.showMmPerPoint();  // step 17
        w.centerPage.showMmPerPoint();
        w.rowsPage.setStartupFont(2);  // step 18: lower, centre, upper
        w.centerPage.setStartupFont();
        w.rowsPage.setStartupFont(1);
        w.rowParametersPage.takeLayoutSettings();  // step 20
    }
};

TEST_F(TextPagesWindow, TheStartUpStepsFillThePagesAndLeaveTheStartUpDesign) {
    window = makeWindow(',');
    MainWindow& w = *window;
    w.design = startupDesign();
    w.texts = startupTexts();
    startUpTextPages(w);

    EXPECT_TRUE(messages().shown.empty());
    EXPECT_EQ(w.design, startupDesign());
    EXPECT_EQ(w.texts, startupTexts());
    EXPECT_EQ(w.design.activeEditor, 1);
    auto text = [&](const char* name) { return w.registry.get<EntryBox>(name).text(); };
    EXPECT_EQ(text("Edit11"), "0,2");
    EXPECT_EQ(text("Edit12"), "3");
    EXPECT_EQ(text("Edit15"), "0,5");
    EXPECT_EQ(text("Edit16"), "7,5");
    EXPECT_EQ(text("LabeledEdit1"), "0,2");
    EXPECT_EQ(text("LabeledEdit13"), "0,3");
    EXPECT_EQ(text("Edit10"), "0,2");
    EXPECT_EQ(w.registry.get<Label>("rowGroup").caption(), "Строка 1");
    EXPECT_TRUE(w.registry.get<CheckBox>("CheckBox12").checked());
    EXPECT_EQ(w.registry.get<ComboBox>("ComboBox4").itemIndex(), 0);
    const ComboBox& fonts = w.registry.get<ComboBox>("FontName");
    EXPECT_NE(fonts.indexOf("Liberation Sans"), -1);
    EXPECT_EQ(fonts.items(), w.registry.get<ComboBox>("fontnamec").items());
}

TEST_F(TextPagesWindow, TypedEdgeTextReachesThePreviewAfterTheRefreshDelay) {
    MainWindow& w = *window;
    w.SpeedButton35.click();  // the preview, drawn at once without text
    const Bitmap withoutText = w.previewWindow.paintbox1.bitmap();
    std::vector<Millis> redraws;
    w.previewWindow.paintbox1.addObserver([&] { redraws.push_back(clock.now()); });

    w.Editor1.enter();
    Millis lastKey = 0;
    for (char32_t ch : std::u32string_view(U"ОАО «ВЕЛУНД»")) {
        ASSERT_TRUE(w.userAction([&] { w.Editor1.keyPress(ch); }));
        lastKey = clock.now();
        advance(100);
    }
    EXPECT_TRUE(redraws.empty());
    advance(1000);
    ASSERT_EQ(redraws.size(), 1u);
    EXPECT_GE(redraws[0] - lastKey, 250);
    EXPECT_EQ(w.texts.upperRows.plainTextUtf8(), "ОАО «ВЕЛУНД»");

    // The text lies in the ring band inside the frame (19 mm less the 1 mm
    // frame, 0.2 mm margin, 3 mm characters), much of it over the top.
    const Difference d = difference(withoutText, w.previewWindow.paintbox1.bitmap());
    EXPECT_GT(d.upperHalf, 40);
    EXPECT_GT(d.minRadiusMm, 13.5);
    EXPECT_LT(d.maxRadiusMm, 18.2);
}

// A font that is not installed is kept in the text and drawn with the
// glyph engine's substitute.
TEST_F(TextPagesWindow, AFontThatIsNotInstalledIsKeptAndDrawnWithASubstitute) {
    MainWindow& w = *window;
    w.SpeedButton35.click();
    const Bitmap withoutText = w.previewWindow.paintbox1.bitmap();
    w.Editor1.enter();
    FontChoice missing;
    missing.name = "Velund Missing Font";
    missing.sizePt = 15;
    scripted.fonts.answers.push_back(missing);
    ASSERT_TRUE(w.userAction([&] { w.rowsPage.SpeedButton1.click(); }));
    ASSERT_TRUE(w.userAction([&] { w.Editor1.typeText("ВЕЛУНД ВЕЛУНД"); }));
    advance(2000);
    EXPECT_EQ(w.texts.upperRows.formatAt(0).fontName, "Velund Missing Font");
    EXPECT_EQ(w.registry.get<ComboBox>("FontName").text(), "Velund Missing Font");
    const Difference d = difference(withoutText, w.previewWindow.paintbox1.bitmap());
    EXPECT_GT(d.upperHalf, 40);
    EXPECT_TRUE(messages().shown.empty());
}

// On the "Центр" page the pop-up menu's cut takes the selection of the edge
// editor entered last and of the centre editor.
TEST_F(TextPagesWindow, CutOnTheCentrePageCutsFromTheLastEnteredEdgeEditorAndTheCentre) {
    MainWindow& w = *window;
    w.Editor1.setDocument(RichTextDocument::fromPlainText(std::string_view("ВЕРХ")));
    w.Editor2.setDocument(RichTextDocument::fromPlainText(std::string_view("НИЗ")));
    w.editorc.setDocument(RichTextDocument::fromPlainText(std::string_view("ЦЕНТР")));
    w.Editor1.enter();
    w.Editor1.select(0, 1);
    w.Editor2.enter();  // entered last
    w.Editor2.select(1, 2);
    w.TabbedNotebook1.setPageIndex(MainWindow::Center);
    w.editorc.enter();
    w.editorc.select(0, 2);
    w.N4Click();
    EXPECT_EQ(w.texts.upperRows.plainTextUtf8(), "ВЕРХ");
    EXPECT_EQ(w.texts.lowerRows.plainTextUtf8(), "Н");
    EXPECT_EQ(w.texts.centerLines.plainTextUtf8(), "НТР");
    EXPECT_EQ(*scripted.clipboard.data(kMimePlainText), "ЦЕ");
}

}  // namespace
}  // namespace velund
