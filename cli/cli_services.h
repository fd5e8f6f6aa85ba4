// The platform services as velund-render gives them to the main window: a
// message box is collected (the command that caused it fails with its
// text), the open dialog answers with the file the command line named, and
// the dialogs nobody opens on the command line cancel.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "platform/services/memory_clipboard.h"
#include "platform/services/services.h"

namespace velund::cli {

// Answers the next open dialog with the queued path.
struct AnsweringFileDialogs : FileDialogs {
    std::deque<std::string> answers;
    std::optional<std::string> openFile(const std::string&) override { return next(); }
    std::optional<std::string> saveFile(const std::string&, bool) override { return next(); }

  private:
    std::optional<std::string> next() {
        if (answers.empty()) return std::nullopt;
        std::string path = answers.front();
        answers.pop_front();
        return path;
    }
};

struct CancellingDialogs : ColorDialog, FontDialog, PrintDialog {
    std::optional<Color> choose(Color) override { return std::nullopt; }
    std::optional<FontChoice> choose(const FontChoice&) override { return std::nullopt; }
    bool choosePrinter() override { return false; }
};

struct NoOpener : SystemOpener {
    void open(const std::string&) override {}
};

struct CliServices {
    MessageLog messages;
    AnsweringFileDialogs files;
    CancellingDialogs dialogs;
    NoOpener opener;
    MemoryClipboard clipboard;
    Services services{messages, files, dialogs, dialogs, dialogs, opener, clipboard};
};

}  // namespace velund::cli
