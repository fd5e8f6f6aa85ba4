// "Поставить печать на документ…": the seal dragged onto page 2 of a
// two-page PDF, nudged with the arrow keys and saved lands there in the
// saved file (rendered by pdftoppm); documents that cannot be stamped give a
// message box and no file; the placement is remembered for the next one.
#include <QAction>
#include <QComboBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QSpinBox>
#include "gui/settings/designer_settings.h"

#include "gui/commands/designer_commands.h"
#include "tests/gui/gui_fixture.h"
#include "tests/support/documents.h"

namespace velund::gui::testing {
namespace {

struct StampDialogFixture : GuiFixture {
    // The remembered placement goes into the test's own folder.
    DesignerSettings settings{QString::fromStdString((folder.path() / "velund.conf").string())};

    StampDialogFixture() { designer->commands().setSettings(&settings); }
    ~StampDialogFixture() override {
        if (StampDialog* open = designer->commands().stampDialog()) {
            open->close();
            delete open;
        }
        designer->commands().setSettings(nullptr);
    }

    StampDialog* open(const std::filesystem::path& document) {
        files.answers.push_back(document.string());
        frame().findChild<QAction*>("StampItem")->trigger();
        return designer->commands().stampDialog();
    }

    static void send(QWidget* w, QEvent::Type type, QPointF at) {
        const Qt::MouseButtons buttons =
            type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(Qt::LeftButton);
        QMouseEvent event(type, at, w->mapToGlobal(at), Qt::LeftButton, buttons, Qt::NoModifier);
        QApplication::sendEvent(w, &event);
    }
};

TEST_F(StampDialogFixture, SealDraggedOntoPageTwoIsSavedThere) {
    const std::filesystem::path docs = ::velund::test::documentsFolder();
    if (!velund::test::haveTool("pdftoppm")) GTEST_SKIP() << "pdftoppm missing";
    const auto in = docs / "contract.pdf";
    StampDialog* dialog = open(in);
    ASSERT_NE(dialog, nullptr) << (messages().empty() ? "" : messages()[0]);
    EXPECT_EQ(dialog->session().pageCount(), 2);

    dialog->findChild<QSpinBox*>("pageBox")->setValue(2);
    EXPECT_EQ(dialog->session().page(), 1);
    dialog->findChild<QSpinBox*>("opacityBox")->setValue(100);
    dialog->findChild<QSpinBox*>("turnBox")->setValue(0);

    // Drag the seal by its centre to (60, 80) mm, then two steps right.
    StampPageView* view = dialog->view();
    const Placement start = dialog->session().placement;
    send(view, QEvent::MouseButtonPress, view->pointOf(start.xMm, start.yMm));
    send(view, QEvent::MouseMove, view->pointOf(100, 100));
    send(view, QEvent::MouseMove, view->pointOf(60, 80));
    send(view, QEvent::MouseButtonRelease, view->pointOf(60, 80));
    view->setFocus();
    QTest::keyClick(view, Qt::Key_Right);
    QTest::keyClick(view, Qt::Key_Right);
    const Placement placed = dialog->session().placement;
    EXPECT_NEAR(placed.xMm, 61, 1e-9);
    EXPECT_NEAR(placed.yMm, 80, 1e-9);

    const auto out = folder.path() / "stamped.pdf";
    files.answers.push_back(out.string());
    QTest::mouseClick(dialog->findChild<QPushButton*>("saveButton"), Qt::LeftButton);
    ASSERT_TRUE(messages().empty()) << messages()[0];
    ASSERT_TRUE(std::filesystem::exists(out));

    const auto p1 = velund::test::changedBox(velund::test::renderPage(in, 1, 300, folder.path()),
                                             velund::test::renderPage(out, 1, 300, folder.path()));
    EXPECT_EQ(p1.count, 0) << "page 1 was not to be stamped";
    const auto p2 = velund::test::changedBox(velund::test::renderPage(in, 2, 300, folder.path()),
                                             velund::test::renderPage(out, 2, 300, folder.path()));
    ASSERT_GT(p2.count, 0);
    const double mmPerPx = 25.4 / 300;
    EXPECT_NEAR((p2.left + p2.right + 1) / 2.0 * mmPerPx, 61, 0.3);
    EXPECT_NEAR((p2.top + p2.bottom + 1) / 2.0 * mmPerPx, 80, 0.3);

    // The next document starts where this seal was put.
    dialog->close();
    StampDialog* next = open(docs / "landscape.pdf");
    ASSERT_NE(next, nullptr);
    EXPECT_NEAR(next->session().placement.xMm, 61, 1e-9);
    EXPECT_NEAR(next->session().placement.yMm, 80, 1e-9);
}

TEST_F(StampDialogFixture, DocumentsThatCannotBeStampedGiveAMessageBox) {
    const std::filesystem::path docs = ::velund::test::documentsFolder();
    for (const char* name : {"damaged.pdf", "encrypted.pdf"}) {
        messages().clear();
        EXPECT_EQ(open(docs / name), nullptr) << name;
        ASSERT_EQ(messages().size(), 1u) << name;
        EXPECT_NE(messages()[0].find(name), std::string::npos) << messages()[0];
    }
    // A signed document opens, but is not stamped unless the user says so.
    messages().clear();
    StampDialog* dialog = open(docs / "signed.pdf");
    ASSERT_NE(dialog, nullptr);
    const auto out = folder.path() / "signed-stamped.pdf";
    files.answers.push_back(out.string());
    QTest::mouseClick(dialog->findChild<QPushButton*>("saveButton"), Qt::LeftButton);
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_NE(messages()[0].find("signatures"), std::string::npos) << messages()[0];
    EXPECT_FALSE(std::filesystem::exists(out));
    // Saved over its own input: refused, the input unchanged.
    const auto copy = folder.path() / "contract.pdf";
    std::filesystem::copy_file(docs / "contract.pdf", copy);
    dialog->close();
    messages().clear();
    dialog = open(copy);
    ASSERT_NE(dialog, nullptr);
    files.answers.push_back(copy.string());
    QTest::mouseClick(dialog->findChild<QPushButton*>("saveButton"), Qt::LeftButton);
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(velund::test::readAll(copy), velund::test::readAll(docs / "contract.pdf"));
}

}  // namespace
}  // namespace velund::gui::testing
