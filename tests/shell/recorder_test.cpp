// Recording a demonstration into "demo" and playing it back on the window.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "platform/system/temp_folder.h"
#include "tests/shell/window_fixture.h"

namespace velund {
namespace {

using testing::WindowFixture;

// The window system as a script: the cursor, the last scan code, and the
// clicks the recorder makes.
struct ScriptedInput : InputPlatform {
    ScreenPoint cursor;
    int scanCode = 0;
    std::vector<ScreenPoint> clicks;
    std::vector<ScreenPoint> cursorSets;
    ScreenPoint cursorPosition() override { return cursor; }
    void setCursorPosition(ScreenPoint p) override {
        cursor = p;
        cursorSets.push_back(p);
    }
    void leftClick() override { clicks.push_back(cursor); }
    int lastScanCode() override { return scanCode; }
};

// Builds one move record as the recorder writes it: a 0 type byte, then x and then y, each as the
// 4 bytes of a std::int32_t in memory order, so move(100, 200) is 9 bytes.
std::string move(std::int32_t x, std::int32_t y) {
    std::string r(1, '\0');
    r.append(reinterpret_cast<const char*>(&x), 4);
    r.append(reinterpret_cast<const char*>(&y), 4);
    return r;
}

// Runs the window with the scripted input, the argument as its first argument and a private
// working folder, so the "demo" file of every test lives in that folder.
struct Recorder : WindowFixture {
    ScriptedInput input;
    TempFolder folder;
    std::string argument;

    void start(const std::string& arg) {
        argument = arg;
        // The lambda captures this, not arg, so the environment is filled from the fixture's
        // members when the window is made; configure has to be set before makeWindow.
        configure = [this](WindowEnvironment& env) {
            env.input = &input;
            env.firstArgument = argument;
            env.workingFolder = folder.path();
        };
        window = makeWindow('.');
        window->FormCreate();
        // Past the pause timer's one firing after start-up, which would end
        // a pause played in the first two seconds early.
        advance(DemoRecorder::kPauseMs + 100);
        window->FormShow();
    }
    void tick() { advance(DemoRecorder::kTickMs); }
    // Reads the whole "demo" file as raw bytes; a missing file gives an empty string.
    std::string demo() {
        std::ifstream in(folder.file("demo"), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // Truncates and rewrites "demo" before start(), so playback reads exactly these bytes.
    void writeDemo(const std::string& bytes) {
        std::ofstream(folder.file("demo"), std::ios::binary) << bytes;
    }
};

TEST_F(Recorder, ASessionGivesExactlyTheseBytes) {
    start("rec");
    ASSERT_EQ(window->recorder.mode(), DemoRecorder::Mode::Recording);
    input.cursor = {100, 200};
    tick();  // one move
    input.cursor = {110, 200};
    tick();                     // another
    tick();                     // the cursor sits still: nothing
    // A held key gives one record per tick: each Esc tick writes a 0x04, which playback turns into
    // a click, and the first F1 tick writes a 0x05, which playback holds as a pause.
    input.scanCode = kScanEsc;  // Esc held for three ticks: three clicks
    tick();
    tick();
    tick();
    input.scanCode = kScanEsc + 128;  // released
    tick();
    input.scanCode = kScanF1;
    tick();
    input.scanCode = kScanF1 + 128;
    // Editor key presses are written when they happen, not on a tick: a type byte naming the
    // editor (1 Editor1, 2 Editor2, 3 editorc) and then the character as one byte, so 'А' is 0xC0
    // and '«' is 0xAB.
    window->Editor1.keyPress(U'А');
    window->Editor1.keyPress(U'\b');  // deleted in the editor, not recorded
    window->Editor1.keyPress(U'Б');
    window->Editor2.keyPress(U'z');
    window->editorc.keyPress(U'«');
    tick();
    input.cursor = {5, 6};
    input.scanCode = kScanF2;
    // F2 ends the recording, but only after the move seen on the same tick has been written.
    tick();  // the move of this tick, then the end
    EXPECT_EQ(window->recorder.mode(), DemoRecorder::Mode::Ended);
    EXPECT_FALSE(window->Timer3.enabled());
    // A tick after the end must add nothing to the file.
    tick();

    const std::string expected = move(100, 200) + move(110, 200) +
                                 std::string("\x04\x04\x04\x05", 4) +
                                 "\x01\xC0"
                                 "\x01\xC1"
                                 "\x02z"
                                 "\x03\xAB" +
                                 move(5, 6);
    EXPECT_EQ(demo(), expected);
    EXPECT_EQ(input.clicks.size(), 3u);
    EXPECT_EQ(window->texts.upperRows.plainTextUtf8(), "Б");  // backspace worked in the editor
    EXPECT_EQ(window->form.bounds().left, 0);
    EXPECT_EQ(window->form.bounds().top, 0);
}

TEST_F(Recorder, PlaybackTypesClicksPausesAndEnds) {
    writeDemo(move(30, 40) +
              "\x04"
              "\x01\xC0"
              "\x01\xC1"
              "\x05"
              "\x03\xD6" +
              move(7, 8) + "\x09");
    start("demo");
    ASSERT_EQ(window->recorder.mode(), DemoRecorder::Mode::Playing);
    // Playback takes one record per tick, in file order.
    tick();
    EXPECT_EQ(input.cursor, (ScreenPoint{30, 40}));
    tick();
    EXPECT_EQ(input.clicks, (std::vector<ScreenPoint>{{30, 40}}));
    tick();
    tick();
    EXPECT_EQ(window->texts.upperRows.plainTextUtf8(), "АБ");
    tick();  // the pause: 2000 ms without a record
    EXPECT_TRUE(window->recorder.paused());
    // After the 0x05, no record plays until the pause ends: 1900 ms leaves it paused, and 2100 ms
    // is past kPauseMs.
    advance(1900);
    EXPECT_EQ(window->texts.centerLines.plainTextUtf8(), "");
    advance(200);
    EXPECT_FALSE(window->recorder.paused());
    tick();
    EXPECT_EQ(window->texts.centerLines.plainTextUtf8(), "Ц");
    tick();
    EXPECT_EQ(input.cursor, (ScreenPoint{7, 8}));
    tick();  // an unknown type byte does nothing; the file ends
    EXPECT_EQ(window->recorder.mode(), DemoRecorder::Mode::Ended);
    EXPECT_TRUE(messages().shown.empty());
}

// An Esc key-up during playback lets the next tick play its record (the move to 2, 2) and then
// ends, so the third move never plays.
TEST_F(Recorder, EscStopsPlaybackAfterTheRecordOfThatTick) {
    writeDemo(move(1, 1) + move(2, 2) + move(3, 3));
    start("demo");
    tick();
    window->FormKeyUp(27);
    tick();
    EXPECT_EQ(window->recorder.mode(), DemoRecorder::Mode::Ended);
    EXPECT_EQ(input.cursor, (ScreenPoint{2, 2}));
}

TEST_F(Recorder, OnlyTheExactArgumentsStartAMode) {
    // The argument must match "rec" or "demo" exactly, so a change of case, a longer word or a
    // trailing space leaves the recorder idle with its timer off.
    for (const char* arg : {"", "REC", "Demo", "record", "demo "}) {
        SCOPED_TRACE(arg);
        start(arg);
        EXPECT_EQ(window->recorder.mode(), DemoRecorder::Mode::Idle);
        EXPECT_FALSE(window->Timer3.enabled());
    }
}

TEST_F(Recorder, AMissingEmptyOrCutFileIsReportedAndTheProgramGoesOn) {
    const struct {
        const char* name;
        std::optional<std::string> file;
        std::string message;
    } cases[] = {
        {"missing", std::nullopt, "no such file"},
        {"empty", std::string(), "Read beyond end of file"},
        {"cut inside a move", std::string("\0\x01\0", 3), "Read beyond end of file"},
        {"cut after a character type", move(1, 2) + "\x02", "Read beyond end of file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes the file left by the previous case, so "missing" really has no file.
        std::filesystem::remove(folder.file("demo"));
        if (c.file) writeDemo(*c.file);
        // Cleared for each case, so exactly one message is expected per bad file.
        messages().shown.clear();
        start("demo");
        for (int i = 0; i < 3; ++i)
            tick();
        EXPECT_EQ(window->recorder.mode(), DemoRecorder::Mode::Ended);
        ASSERT_EQ(messages().shown.size(), 1u);
        EXPECT_NE(messages().shown[0].find(c.message), std::string::npos) << messages().shown[0];
        EXPECT_FALSE(window->Timer3.enabled());
    }
}

// Every record is already in the file when it is made, so a session cut off without F2 loses
// nothing up to that point.
TEST_F(Recorder, ARecordingNeverEndedIsCompleteUpToItsLastTick) {
    start("rec");
    input.cursor = {9, 9};
    tick();
    window->Editor2.keyPress(U'x');
    EXPECT_EQ(demo(), move(9, 9) + "\x02x");
}

}  // namespace
}  // namespace velund
