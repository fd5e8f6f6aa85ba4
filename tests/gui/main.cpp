// The GUI tests' program: one QApplication for all tests, on Qt's offscreen
// platform unless QT_QPA_PLATFORM names another (the screenshots for the
// user guide are taken under Xvfb with "xcb").
#include <gtest/gtest.h>

#include <QApplication>

#include "gui/app_style.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    velund::gui::applyDesignerStyle();
    return RUN_ALL_TESTS();
}
