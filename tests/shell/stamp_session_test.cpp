// StampSession, the stamping dialog's model: pages as a viewer shows them,
// the centre kept on the page on view, arrow steps of 0.5 mm, this page or
// all pages, and a failed open that keeps the document open before.
#include "shell/stamp_session.h"

#include <gtest/gtest.h>

#include "stamp/stamp_error.h"
#include "tests/support/documents.h"

namespace velund {
namespace {

TEST(StampSession, PagesAsShownAndTheCentreKeptOnThePage) {
    const std::filesystem::path docs = ::velund::test::documentsFolder();
    StampSession s;
    s.placement = Placement{150, 250, 0, 1};
    s.open(docs / "rotated-page2.pdf");
    ASSERT_EQ(s.pageCount(), 2);
    // Page 2 turned by /Rotate 90: shown landscape.
    EXPECT_NEAR(s.shownPage(0).widthMm, 210, 0.5);
    EXPECT_NEAR(s.shownPage(1).widthMm, 297, 0.5);
    EXPECT_NEAR(s.shownPage(1).heightMm, 210, 0.5);

    s.setPage(1);
    EXPECT_EQ(s.placement.xMm, 150);
    EXPECT_NEAR(s.placement.yMm, 210, 0.5) << "the centre stays on the landscape page";
    s.moveTo(-20, 50);
    EXPECT_EQ(s.placement.xMm, 0);
    s.setPage(7);
    EXPECT_EQ(s.page(), 1);

    struct Step {
        int dx, dy;
        double x, y;
    };
    s.moveTo(100, 100);
    for (const Step& st : {Step{1, 0, 100.5, 100}, Step{0, 1, 100.5, 100.5},
                           Step{-1, 0, 100, 100.5}, Step{0, -1, 100, 100}}) {
        s.nudge(st.dx, st.dy);
        EXPECT_DOUBLE_EQ(s.placement.xMm, st.x);
        EXPECT_DOUBLE_EQ(s.placement.yMm, st.y);
    }

    EXPECT_EQ(s.pages().first, 2);
    EXPECT_EQ(s.pages().last, 2);
    EXPECT_FALSE(s.pages().all);
    s.allPages = true;
    EXPECT_TRUE(s.pages().all);
}

TEST(StampSession, ScansAtTheirResolutionOrTheFallback) {
    const std::filesystem::path docs = ::velund::test::documentsFolder();
    StampSession s;
    s.open(docs / "scan-150dpi.png");
    EXPECT_FALSE(s.fallbackDpi());
    EXPECT_NEAR(s.shownPage(0).widthMm, 1240 * 25.4 / 150, 0.3);  // about 1240 pixels
    s.open(docs / "scan-nodensity.png", 200);
    ASSERT_TRUE(s.fallbackDpi());
    EXPECT_EQ(*s.fallbackDpi(), 200);
    EXPECT_NEAR(s.shownPage(0).widthMm, 1240 * 25.4 / 200, 0.3);
}

TEST(StampSession, AFailedOpenKeepsTheDocumentBefore) {
    const std::filesystem::path docs = ::velund::test::documentsFolder();
    StampSession s;
    s.open(docs / "contract.pdf");
    for (const char* bad : {"damaged.pdf", "encrypted.pdf", "README.md", "missing.pdf"})
        EXPECT_THROW(s.open(docs / bad), StampError) << bad;
    EXPECT_EQ(s.document(), docs / "contract.pdf");
    EXPECT_EQ(s.pageCount(), 2);
}

}  // namespace
}  // namespace velund
