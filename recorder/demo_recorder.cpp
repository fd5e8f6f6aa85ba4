#include "recorder/demo_recorder.h"

#include <cerrno>
#include <cstring>

#include "platform/system/atomic_file.h"
#include "platform/system/file_io.h"
#include "platform/system/io_error.h"
#include "platform/text/charset.h"

namespace velund {

namespace {

enum RecordType : std::uint8_t { Move = 0, Upper = 1, Lower = 2, Centre = 3, Click = 4, Pause = 5 };

std::string int32Bytes(std::int32_t v) {
    char b[4];
    std::memcpy(b, &v, 4);
    return std::string(b, 4);
}

}  // namespace

DemoRecorder::DemoRecorder(Parts parts, InputPlatform* platform, std::filesystem::path file)
    : parts_(std::move(parts)), platform_(platform), path_(std::move(file)) {
    parts_.timer3.onTimer = [this] { Timer3Timer(); };
    parts_.timer4.onTimer = [this] { Timer4Timer(); };
}

DemoRecorder::~DemoRecorder() = default;

void DemoRecorder::FormShow(const std::string& argument) {
    if (mode_ != Mode::Idle || !platform_) return;
    if (argument == "rec") {
        try {
            writeFileAtomically(path_, {}, Durability::Unflushed);
        } catch (const IoError& e) {
            return fail(e.describe());
        }
        writing_ = true;
        mode_ = Mode::Recording;
        parts_.timer3.setEnabled(true);
    } else if (argument == "demo") {
        try {
            playback_ = readFileBytes(path_);
        } catch (const IoError& e) {
            return fail(e.describe());
        }
        mode_ = Mode::Playing;
        parts_.timer3.setEnabled(true);
    }
}

void DemoRecorder::Timer3Timer() {
    if (mode_ != Mode::Recording && mode_ != Mode::Playing) return;
    parts_.mainWindow.moveTo(0, 0);
    if (paused_) {
        platform_->setCursorPosition(current_);
        return;
    }
    if (mode_ == Mode::Recording) {
        record();
    } else {
        play();
    }
}

void DemoRecorder::record() {
    previous_ = current_;
    current_ = platform_->cursorPosition();
    if (current_ != previous_)
        write(std::string(1, char(Move)) + int32Bytes(current_.x) + int32Bytes(current_.y));
    if (mode_ != Mode::Recording) return;
    switch (platform_->lastScanCode()) {
        case kScanEsc:
            platform_->leftClick();
            write(std::string(1, char(Click)));
            break;
        case kScanF1:
            write(std::string(1, char(Pause)));
            break;
        case kScanF2:
            end();
            break;
        default:
            break;
    }
}

void DemoRecorder::play() {
    auto take = [this](std::size_t n) -> const char* {
        if (playback_.size() - next_ < n) return nullptr;
        const char* at = playback_.data() + next_;
        next_ += n;
        return at;
    };
    const char* type = take(1);
    if (!type) return fail(std::string(kReadBeyondEndOfFile));
    switch (static_cast<std::uint8_t>(*type)) {
        case Move: {
            const char* xy = take(8);
            if (!xy) return fail(std::string(kReadBeyondEndOfFile));
            std::memcpy(&current_.x, xy, 4);
            std::memcpy(&current_.y, xy + 4, 4);
            platform_->setCursorPosition(current_);
            break;
        }
        case Click:
            platform_->leftClick();
            break;
        case Upper:
        case Lower:
        case Centre: {
            const char* code = take(1);
            if (!code) return fail(std::string(kReadBeyondEndOfFile));
            const auto ch = systemCharOf(static_cast<std::uint8_t>(*code));
            if (ch && parts_.typeInto) parts_.typeInto(static_cast<std::uint8_t>(*type), *ch);
            break;
        }
        case Pause:
            paused_ = true;
            parts_.timer4.setEnabled(true);
            break;
        default:
            break;
    }
    if (next_ == playback_.size() || parts_.render.escPressed) end();
}

void DemoRecorder::Timer4Timer() {
    paused_ = false;
    parts_.timer4.setEnabled(false);
}

void DemoRecorder::keyPress(int editor, char32_t ch) {
    if (mode_ != Mode::Recording || ch <= 9 || editor < 1 || editor > 3) return;
    const auto byte = systemByteOf(ch);
    write(std::string(1, static_cast<char>(editor)) + static_cast<char>(byte ? *byte : '?'));
}

namespace {

std::span<const std::uint8_t> bytesOf(const std::string& s) {
    return std::span(reinterpret_cast<const std::uint8_t*>(s.data()), s.size());
}

}  // namespace

void DemoRecorder::write(const std::string& bytes) {
    if (!writing_) return;
    recorded_ += bytes;
    try {
        writeFileAtomically(path_, bytesOf(recorded_), Durability::Unflushed);
    } catch (const IoError& e) {
        writing_ = false;
        fail(e.describe());
    }
}

void DemoRecorder::end() {
    parts_.timer3.setEnabled(false);
    if (writing_) {
        writing_ = false;
        try {
            writeFileAtomically(path_, bytesOf(recorded_));
        } catch (const IoError&) {
            // Every record is in the file already; only its flush failed.
        }
    }
    playback_.clear();
    mode_ = Mode::Ended;
}

void DemoRecorder::fail(const std::string& message) {
    end();
    parts_.messages.show(message);
}

}  // namespace velund
