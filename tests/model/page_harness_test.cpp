// The page harness compiles and hands its parts to a page.
#include "tests/support/page_harness.h"

#include <gtest/gtest.h>

namespace velund {
namespace {

TEST(PageHarness, ContextReachesTheHarnessParts) {
    testing::PageHarness h;
    h.context.showr();
    h.context.progress.setEnabled(true);
    h.context.progress.setPrefix("Размытие: ");
    h.context.progress.report(1, 2);
    Bitmap target(4, 4, PixelFormat::Rgb16);
    h.context.renderSeal(target, true);
    EXPECT_EQ(h.showrCalls, 1);
    EXPECT_EQ(h.status.text(), "Размытие: 50%");
    EXPECT_EQ(target.pixel(3, 3), 0xFDFDFDu);
    EXPECT_EQ(&h.registry.get<StatusBar>("StatusBar1"), &h.status);
}

}  // namespace
}  // namespace velund
