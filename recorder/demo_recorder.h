// DemoRecorder: records mouse moves, Esc-clicks, pauses and typed characters
// into the file "demo", or plays such a file back.
//
// The file is a sequence of records, each a type byte and its data:
//   0  int32 X, int32 Y (little-endian): the cursor moved to screen (X, Y)
//   1, 2, 3  one Windows-1251 byte: a character typed into the upper, lower
//      or centre editor
//   4  a left click where the cursor is
//   5  a pause of 2000 ms
//
// Use:
//  1. FormShow(argument) when the main window is first shown: "rec" creates
//     the file and starts recording, "demo" opens it and starts playing;
//     anything else leaves the recorder idle. Timer3 then ticks every 80 ms.
//  2. Timer3Timer: the window goes to the screen's top-left corner; a
//     recording samples the cursor (one move record when it moved) and the
//     last scan code (Esc clicks and records the click, F1 records a pause,
//     F2 ends the recording); a playback plays one record (a pause holds the
//     cursor until Timer4 ends it) and ends at the end of the file or once
//     Esc has been released.
//  3. keyPress(type, ch) from the editors' key-press handlers: a recording
//     writes characters above code 9 (backspace and tab are not recorded).
// Every record is written to the file at once, so a recording never ended
// with F2 is complete up to its last tick: the recording so far is written
// whole through the atomic writer (platform/system/atomic_file.h), which
// never follows a link planted in a shared folder and never leaves a
// half-written file; the end of the recording is flushed to the disk. A file
// that cannot be opened, read or written ends the mode with its message.
#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>

#include "controls/form.h"
#include "controls/timer_control.h"
#include "model/render_state.h"
#include "platform/services/message_sink.h"
#include "recorder/input_platform.h"

namespace velund {

class DemoRecorder {
  public:
    static constexpr Millis kTickMs = 80;
    static constexpr Millis kPauseMs = 2000;

    enum class Mode { Idle, Recording, Playing, Ended };

    struct Parts {
        TimerControl& timer3;
        TimerControl& timer4;
        Form& mainWindow;
        const TRenderState& render;  // the Esc flag
        MessageSink& messages;
        // Delivers a played character to editor 1, 2 or 3 as typed input.
        std::function<void(int editor, char32_t ch)> typeInto;
    };

    DemoRecorder(Parts parts, InputPlatform* platform, std::filesystem::path file);
    ~DemoRecorder();
    DemoRecorder(const DemoRecorder&) = delete;
    DemoRecorder& operator=(const DemoRecorder&) = delete;

    Mode mode() const { return mode_; }
    bool paused() const { return paused_; }

    void FormShow(const std::string& argument);
    void Timer3Timer();
    void Timer4Timer();
    void keyPress(int editor, char32_t ch);

  private:
    void record();
    void play();
    void write(const std::string& bytes);
    void end();
    void fail(const std::string& message);

    Parts parts_;
    InputPlatform* platform_;
    std::filesystem::path path_;
    Mode mode_ = Mode::Idle;
    bool writing_ = false;  // recording into the file
    std::string recorded_;  // the records so far
    std::string playback_;  // the file being played
    std::size_t next_ = 0;
    ScreenPoint current_;
    ScreenPoint previous_;
    bool paused_ = false;
};

}  // namespace velund
