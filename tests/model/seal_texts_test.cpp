#include "model/seal_texts.h"
#include <gtest/gtest.h>
namespace velund {
namespace {
TEST(SealTexts, StartUpEditorsAreEmptyAndTypeArial15) {
    const TSealTexts t = startupTexts();
    for (const RichTextDocument* d : {&t.upperRows, &t.lowerRows, &t.centerLines}) {
        EXPECT_EQ(d->length(), 0);
        EXPECT_EQ(d->defaultFormat().fontName, "Arial");
        EXPECT_EQ(d->defaultFormat().sizePt, 15);
    }
}
}  // namespace
}  // namespace velund
