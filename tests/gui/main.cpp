// The GUI tests' program: one QApplication for all tests, on Qt's offscreen
// platform unless QT_QPA_PLATFORM names another (the screenshots for the
// user guide are taken under Xvfb with "xcb").
#include <gtest/gtest.h>

#include <QApplication>

#include "gui/app_style.h"
#include "gui/translation.h"
#include "platform/system/data_folder.h"
#include "tests/gui/shown_texts.h"

namespace {

// Every text the tests showed has its English: checked once they have run.
struct EveryShownTextTranslated : ::testing::Environment {
    void TearDown() override {
        bool loaded = false;
        const QStringList missing = velund::gui::testing::untranslatedTexts(loaded);
        EXPECT_TRUE(loaded) << "no English catalogue in " << velund::dataFolder();
        for (const QString& text : missing)
            ADD_FAILURE() << "no English for: " << text.toStdString();
    }
};

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    velund::gui::applyDesignerStyle();
    // VELUND_TEST_LANGUAGE=en: the windows in English (the layout checks).
    if (qEnvironmentVariable("VELUND_TEST_LANGUAGE") == "en")
        velund::gui::useLanguage(velund::gui::Language::English, velund::dataFolder());
    ::testing::AddGlobalTestEnvironment(new EveryShownTextTranslated);
    return RUN_ALL_TESTS();
}
