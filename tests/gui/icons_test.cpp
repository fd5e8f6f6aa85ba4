// The buttons' pictures are painted on the designer's start-up thread: they
// must come out the same as painted on the main thread, letters included.
// The style's own pictures that are read late must be the style's.
#include <gtest/gtest.h>

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QStyle>
#include <QStyleFactory>
#include <memory>
#include <thread>
#include <vector>

#include "gui/icons.h"

namespace velund::gui::testing {
namespace {

TEST(Icons, PaintedOnAnotherThreadTheyAreThePixelsOfTheMainThread) {
    const std::vector<IconKind> kinds{IconKind::NewSeal,    IconKind::Save,    IconKind::Print,
                                      IconKind::Polygon,    IconKind::Bold,    IconKind::Italic,
                                      IconKind::FontDialog, IconKind::TopLeft, IconKind::Centre};
    std::vector<QImage> onMain;
    for (IconKind kind : kinds)
        onMain.push_back(paintIcon(kind));
    std::vector<QImage> onThread;
    std::thread([&] {
        for (IconKind kind : kinds)
            onThread.push_back(paintIcon(kind));
        paintIconsAhead();
    }).join();
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        SCOPED_TRACE(static_cast<int>(kinds[i]));
        ASSERT_EQ(onMain[i].size(), QSize(40, 40));
        EXPECT_EQ(onThread[i], onMain[i]);
        // The icon is that picture, at 20 logical pixels.
        const QImage shown = makeIcon(kinds[i])
                                 .pixmap(QSize(20, 20), 2.0)
                                 .toImage()
                                 .convertToFormat(onMain[i].format());
        EXPECT_EQ(shown, onMain[i]);
    }
    // The letter is really drawn.
    int inked = 0;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x)
            inked += qAlpha(onMain[4].pixel(x, y)) > 0;
    EXPECT_GT(inked, 20);
    EXPECT_TRUE(makeIcon(IconKind::None).isNull());
}

// The designer's style reads the overflow buttons' pictures when they are
// first shown: they are Fusion's own.
TEST(DesignerStyle, OverflowPicturesAreFusionsOwn) {
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create("Fusion"));
    for (const QStyle::StandardPixmap which :
         {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton,
          QStyle::SP_DialogOkButton}) {
        SCOPED_TRACE(static_cast<int>(which));
        const QIcon ours = QApplication::style()->standardIcon(which);
        const QIcon theirs = fusion->standardIcon(which);
        ASSERT_FALSE(ours.isNull());
        EXPECT_EQ(ours.pixmap(QSize(16, 16)).toImage(), theirs.pixmap(QSize(16, 16)).toImage());
        EXPECT_EQ(ours.availableSizes(), theirs.availableSizes());
    }
}

}  // namespace
}  // namespace velund::gui::testing
