/*
 * Builds the designer under test with scripted services, drives it through real Qt events, and
 * measures ink in rendered images. The constructor starts a designer with no first argument, shows
 * it, makes it active and points the PDF printer at a file in the temp folder. The destructor
 * passes the texts shown in the window, in message boxes and in scripted questions to
 * noteShownTexts before dropping the designer. Input helpers find widgets by object name and send
 * keys and clicks to them.
 */
#include "tests/gui/gui_fixture.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QTabWidget>

#include "gui/bindings/spin_edit_binding.h"
#include "platform/text/numbers.h"
#include "tests/gui/shown_texts.h"

namespace velund::gui::testing {

GuiFixture::GuiFixture() {
    start("");
    designer->show();
    // The window is the active one, as the user's first click makes it, so
    // that the focus reaches the widgets.
    QApplication::setActiveWindow(&frame());
    printer.file = folder.path() / "seal.pdf";
}

GuiFixture::~GuiFixture() {
    // frame() needs a live designer, but messages are noted either way.
    if (designer) noteShownTexts(textsShownIn(frame()));
    noteShownTexts(messages());
    noteShownTexts(scripted.messages.asked);
    designer.reset();
}

void GuiFixture::start(const std::string& firstArgument) {
    startWith([&firstArgument](DesignerSetup& setup) { setup.firstArgument = firstArgument; });
}

void GuiFixture::startWith(const std::function<void(DesignerSetup&)>& adjust) {
    // The old designer is destroyed before the new one is built, so two never exist at once.
    designer.reset();
    Services services{scripted.messages, files,           scripted.colors,   scripted.fonts,
                      printer,           scripted.opener, scripted.clipboard};
    DesignerSetup setup(services, printer);
    setup.folder = folder.path();
    setup.workingFolder = folder.path();
    setup.decimalSeparator = '.';
    setup.seed = 7;
    // adjust runs after the fixed defaults, so it can override any of them.
    adjust(setup);
    designer = std::make_unique<Designer>(setup);
}

void GuiFixture::showPage(int index) {
    frame().pages()->setCurrentIndex(index);
    QApplication::processEvents();
}

void GuiFixture::typeInto(const char* box, const QString& text) {
    auto* found = widget<QWidget>(box);
    ASSERT_NE(found, nullptr);
    auto* spin = dynamic_cast<SpinEditWidget*>(found);
    // A spin edit takes text through its inner line edit.
    QLineEdit* edit = spin ? spin->box() : qobject_cast<QLineEdit*>(found);
    ASSERT_NE(edit, nullptr) << box;
    edit->setFocus();
    // Selecting all makes the typed text replace the old value, and Return commits it.
    edit->selectAll();
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Return);
}

void GuiFixture::typeKeys(QWidget* w, const QString& text) {
    for (const QChar ch : text) {
        // Only the text carries the character, so any letter can be typed, Cyrillic included.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(w, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(w, &release);
    }
}

void GuiFixture::click(const char* button) {
    auto* b = widget<QToolButton>(button);
    ASSERT_NE(b, nullptr);
    QTest::mouseClick(b, Qt::LeftButton);
}

void GuiFixture::mouse(QWidget* w, QEvent::Type type, QPoint at, Qt::MouseButton button,
                       Qt::MouseButtons held, Qt::KeyboardModifiers keys) {
    QMouseEvent event(type, QPointF(at), QPointF(w->mapToGlobal(at)), button, held, keys);
    QApplication::sendEvent(w, &event);
}

void GuiFixture::create(int size) {
    showPage(MainWindow::Raster);
    typeInto("Edit13", QString::number(size));
    click("SpeedButton3");
}

QAction* action(QWidget& frame, const char* name) {
    return frame.findChild<QAction*>(name);
}

std::optional<InkBox> inkBoxOf(const QImage& image, int threshold) {
    std::optional<InkBox> box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            // A pixel counts as ink when it is mostly opaque and darker than threshold: with 128,
            // gray 127 counts and 128 does not.
            if (qAlpha(p) < 128 || qGray(p) >= threshold) continue;
            if (!box) box = InkBox{x, y, x, y};
            box->x0 = std::min(box->x0, x);
            box->x1 = std::max(box->x1, x);
            box->y0 = std::min(box->y0, y);
            box->y1 = std::max(box->y1, y);
        }
    return box;
}

}  // namespace velund::gui::testing
