// The rich-text editors and the preview window: typed text reaches the
// model's document, the preview follows after the refresh delay, the
// preview window's own close button releases the toolbar button only.
#include <QLabel>

#include "gui/preview_frame.h"
#include "gui/qt_conversions.h"
#include "gui/widgets/bitmap_view.h"
#include "gui/widgets/rich_text_view.h"
#include "tests/gui/gui_fixture.h"

namespace velund::gui::testing {
namespace {

TEST_F(GuiFixture, TypingIntoEditor1ChangesThePreviewAfterTheDelay) {
    click("SpeedButton35");
    PreviewFrame& preview = designer->previewFrame();
    ASSERT_TRUE(preview.isVisible());
    EXPECT_EQ(preview.windowTitle(), "Просмотр");
    EXPECT_EQ(preview.size(), QSize(140, 140));
    const Bitmap before = model().previewWindow.paintbox1.bitmap();

    auto* editor = widget<RichTextView>("Editor1");
    editor->setFocus();
    typeKeys(editor, QString::fromUtf8("ПЕЧАТЬ"));
    EXPECT_EQ(model().texts.upperRows.plainTextUtf8(), "ПЕЧАТЬ");
    EXPECT_EQ(editor->toPlainText(), QString::fromUtf8("ПЕЧАТЬ"));
    EXPECT_EQ(model().design.activeEditor, 1);
    // Nothing yet: the refresh waits for a pause in the typing.
    EXPECT_EQ(model().previewWindow.paintbox1.bitmap(), before);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return !(model().previewWindow.paintbox1.bitmap() == before); }, 5000));
    // The window shows the new picture.
    const QImage shown = widget<BitmapView>("paintbox1")->grab().toImage();
    const QImage drawn = toQImage(model().previewWindow.paintbox1.bitmap());
    EXPECT_EQ(shown.convertToFormat(QImage::Format_RGB32), drawn);
}

TEST_F(GuiFixture, EditorKeysEditTheModelsDocument) {
    auto* editor = widget<RichTextView>("Editor2");
    editor->setFocus();
    typeKeys(editor, "AB");
    QTest::keyClick(editor, Qt::Key_Return);
    typeKeys(editor, "CD");
    QTest::keyClick(editor, Qt::Key_Left);
    QTest::keyClick(editor, Qt::Key_Backspace);  // deletes "C"
    EXPECT_EQ(model().texts.lowerRows.plainTextUtf8(), "AB\nD");
    EXPECT_EQ(model().design.activeEditor, 2);
    EXPECT_EQ(editor->toPlainText(), "AB\nD");
    // Selecting with the keys is the model's selection too.
    QTest::keyClick(editor, Qt::Key_Home, Qt::ShiftModifier);
    QTest::keyClick(editor, Qt::Key_Up, Qt::ShiftModifier);
    EXPECT_EQ(model().texts.lowerRows.selectionLength(), 3u);
    // Bold from the font bar formats the selection; the view shows it.
    click("BoldButton");
    EXPECT_TRUE(model().texts.lowerRows.formatAt(0).bold);
    QTextCursor at(editor->document());
    at.setPosition(1);
    EXPECT_EQ(at.charFormat().fontWeight(), QFont::Bold);
}

TEST_F(GuiFixture, ClosingThePreviewWindowReleasesTheButtonOnly) {
    click("SpeedButton35");
    PreviewFrame& preview = designer->previewFrame();
    ASSERT_TRUE(preview.isVisible());
    preview.close();
    EXPECT_FALSE(preview.isVisible());
    EXPECT_FALSE(widget<QToolButton>("SpeedButton35")->isChecked());
    EXPECT_TRUE(model().render.previewOn);
    click("SpeedButton35");
    EXPECT_TRUE(preview.isVisible());
}

TEST_F(GuiFixture, PreviewButtonWithoutAnOutlineSaysSo) {
    showPage(MainWindow::Outline);
    click("SpeedButton6");  // an ellipse being placed
    click("SpeedButton35");
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0], "Установите форму!");
    EXPECT_FALSE(designer->previewFrame().isVisible());
}

}  // namespace
}  // namespace velund::gui::testing
