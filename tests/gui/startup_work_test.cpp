// The designer's start-up thread: the environment variable Qt removes while
// the thread reads others is moved out of their way first, and the thread
// ends however start-up goes.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "gui/icons.h"
#include "gui/startup_work.h"

namespace velund::gui::testing {
namespace {

std::string lastVariable() {
    char** entry = environ;
    while (entry[0] != nullptr && entry[1] != nullptr)
        ++entry;
    return entry[0] ? entry[0] : "";
}

TEST(StartupWork, TheStartupIdIsMovedToTheEndOfTheEnvironment) {
    ::setenv("VELUND_TEST_STARTUP_ID", "launcher_TIME42", 1);
    ::setenv("VELUND_TEST_AFTER", "1", 1);
    ASSERT_NE(lastVariable(), "VELUND_TEST_STARTUP_ID=launcher_TIME42");
    keepLastInEnvironment("VELUND_TEST_STARTUP_ID");
    EXPECT_EQ(lastVariable(), "VELUND_TEST_STARTUP_ID=launcher_TIME42");
    EXPECT_STREQ(std::getenv("VELUND_TEST_AFTER"), "1");
    // Removing it now moves nothing else.
    char** before = environ;
    std::size_t count = 0;
    while (environ[count] != nullptr)
        ++count;
    ::unsetenv("VELUND_TEST_STARTUP_ID");
    EXPECT_EQ(environ, before);
    EXPECT_EQ(environ[count - 1], nullptr);
    // Not set: nothing happens.
    keepLastInEnvironment("VELUND_TEST_STARTUP_ID");
    EXPECT_EQ(std::getenv("VELUND_TEST_STARTUP_ID"), nullptr);
    ::unsetenv("VELUND_TEST_AFTER");
}

TEST(StartupWork, EndsWhetherOrNotTheApplicationWasMade) {
    // Start-up ended before the QApplication (a display that cannot be
    // reached): the thread stops after fontconfig.
    { const StartupWork work; }
    // The ordinary way (the tests' QApplication exists): the pictures are
    // painted by the time the thread has ended.
    StartupWork work;
    { const StartupWork::Running running = work.applicationMade(); }
    work.finish();
    EXPECT_FALSE(makeIcon(IconKind::Bold).pixmap(QSize(20, 20)).isNull());
}

}  // namespace
}  // namespace velund::gui::testing
