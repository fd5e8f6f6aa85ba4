// The program makes a tab page's widgets the first time the page is shown
// (PageBuilding::WhenShown); the other tests' windows make them all with the
// window. Once shown, a page looks and acts the same either way: the same
// pixels, the same widgets in the same state, the same Tab order, also when
// the design changed what a page not yet made shows.
#include <QTabBar>
#include <QTabWidget>

#include "controls/registry.h"
#include "controls/speed_button.h"
#include "shell/sample_designs.h"
#include "tests/gui/gui_fixture.h"

namespace velund::gui::testing {
namespace {

// A page as the user finds it after clicking its tab.
struct ShownPage {
    QImage window;         // the whole main window
    std::string widgets;   // each widget of the page with its state, a line each
    std::string tabStops;  // the window's widgets that Tab visits, in order
};

QString describe(const QWidget& w, const QWidget& page) {
    QStringList parts{w.objectName(), w.metaObject()->className()};
    const QRect at(w.mapTo(&page, QPoint(0, 0)), w.size());
    parts << QString("%1,%2 %3x%4").arg(at.x()).arg(at.y()).arg(at.width()).arg(at.height());
    parts << (w.isVisible() ? "shown" : "hidden") << (w.isEnabled() ? "enabled" : "disabled");
    parts << w.toolTip() << w.font().toString() << QString::number(w.cursor().shape());
    for (const char* property : {"text", "plainText", "currentText", "value", "checked", "down"}) {
        const QVariant value = w.property(property);
        if (value.isValid()) parts << QString(property) + "=" + value.toString();
    }
    return parts.join(" | ");
}

ShownPage show(GuiFixture& window, int index) {
    window.showPage(index);
    ShownPage shown;
    shown.window = window.frame().grab().toImage();
    QWidget* page = window.frame().page(index);
    QStringList widgets, tabStops;
    for (const QWidget* w : page->findChildren<QWidget*>())
        widgets << describe(*w, *page);
    // The focus chain as Tab follows it: the visible, enabled widgets that
    // take the focus by Tab.
    QWidget* first = &window.frame();
    for (QWidget* w = first->nextInFocusChain(); w != first; w = w->nextInFocusChain())
        if ((w->focusPolicy() & Qt::TabFocus) && w->isVisible() && w->isEnabled() &&
            !w->focusProxy())
            tabStops << w->objectName() + " " + w->metaObject()->className();
    shown.widgets = widgets.join('\n').toStdString();
    shown.tabStops = tabStops.join('\n').toStdString();
    return shown;
}

// A long centre text, taller than its box, with the caret at its end.
void typeLongCenterText(MainWindow& m) {
    for (int line = 0; line < 12; ++line) {
        for (char32_t ch : std::u32string(U"ЦЕНТР ") + char32_t(U'0' + line))
            m.editorc.keyPress(ch);
        m.editorc.enter();
    }
}

TEST_F(GuiFixture, PagesMadeWhenFirstShownShowWhatPagesMadeWithTheWindowShow) {
    const std::vector<SampleDesign> samples = readSampleIndex(samplesFolder());
    ASSERT_FALSE(samples.empty());
    const std::string sample = samples.back().file.string();
    const struct {
        const char* state;
        std::function<void(MainWindow&)> change;  // before any page but the first is shown
    } states[] = {
        {"at the start", [](MainWindow&) {}},
        {"a sample opened", [&](MainWindow& m) { m.openAsNewDesign(sample); }},
        {"a long centre text", typeLongCenterText},
        {"a polygon outline",
         [](MainWindow& m) { m.registry.get<SpeedButton>("SpeedButton5").click(); }},
        {"a raster made",
         [](MainWindow& m) { m.registry.get<SpeedButton>("SpeedButton3").click(); }},
    };
    for (const auto& s : states) {
        SCOPED_TRACE(s.state);
        std::vector<ShownPage> pages[2];
        for (const PageBuilding building : {PageBuilding::AtOnce, PageBuilding::WhenShown}) {
            startWith([building](DesignerSetup& setup) { setup.pageBuilding = building; });
            designer->show();
            QApplication::setActiveWindow(&frame());
            designer->input().run([&] { s.change(model()); });
            ASSERT_TRUE(messages().empty()) << messages().front();
            for (int index = 0; index < frame().pages()->count(); ++index)
                pages[static_cast<int>(building)].push_back(show(*this, index));
        }
        for (std::size_t index = 0; index < pages[0].size(); ++index) {
            SCOPED_TRACE(frame().pages()->tabText(static_cast<int>(index)).toStdString());
            const ShownPage& atOnce = pages[0][index];
            const ShownPage& whenShown = pages[1][index];
            EXPECT_FALSE(atOnce.widgets.empty());
            EXPECT_EQ(whenShown.widgets, atOnce.widgets);
            EXPECT_EQ(whenShown.tabStops, atOnce.tabStops);
            EXPECT_TRUE(whenShown.window == atOnce.window) << "the pixels differ";
        }
    }
}

TEST_F(GuiFixture, APageMadeWhenFirstShownIsMadeOnceAndWorks) {
    startWith([](DesignerSetup& setup) { setup.pageBuilding = PageBuilding::WhenShown; });
    designer->show();
    QApplication::setActiveWindow(&frame());
    // Only the page on show has its widgets.
    EXPECT_NE(frame().page(MainWindow::Rows)->findChild<QWidget*>("Editor1"), nullptr);
    EXPECT_EQ(frame().page(MainWindow::Raster)->findChild<QWidget*>("Edit13"), nullptr);
    EXPECT_TRUE(frame().page(MainWindow::Center)->children().isEmpty());
    // A page the model turns to is made as one the user clicks.
    designer->input().run([&] { model().TabbedNotebook1.setPageIndex(MainWindow::Raster); });
    EXPECT_EQ(frame().pages()->currentIndex(), MainWindow::Raster);
    // Its widgets drive the model: "Создать" at 300 pixels.
    typeInto("Edit13", "300");
    click("SpeedButton3");
    EXPECT_EQ(model().rasterPage.raster().width(), 300);
    // Shown again, the page keeps its widgets: none is made twice.
    const int made = frame().page(MainWindow::Raster)->findChildren<QWidget*>().size();
    showPage(MainWindow::Rows);
    showPage(MainWindow::Raster);
    EXPECT_EQ(frame().page(MainWindow::Raster)->findChildren<QWidget*>().size(), made);
    EXPECT_EQ(frame().findChildren<QWidget*>("Edit13").size(), 1);
}

}  // namespace
}  // namespace velund::gui::testing
