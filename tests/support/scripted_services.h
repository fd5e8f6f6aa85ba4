// Scripted stand-ins for the platform services: dialogs answer from queues
// the test fills (an empty queue cancels), messages and opened targets are
// recorded, the clipboard is a map.
#pragma once

#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/services/memory_clipboard.h"
#include "platform/services/services.h"

namespace velund::testing {

using RecordedMessages = MessageLog;

struct ScriptedFileDialogs : FileDialogs {
    std::deque<std::optional<std::string>> answers;
    std::vector<std::string> filters;  // the filter of every dialog shown
    std::vector<bool> askedOverwrite;  // per save dialog
    std::optional<std::string> next() {
        if (answers.empty()) return std::nullopt;
        auto a = answers.front();
        answers.pop_front();
        return a;
    }
    std::optional<std::string> openFile(const std::string& filter) override {
        filters.push_back(filter);
        return next();
    }
    std::optional<std::string> saveFile(const std::string& filter, bool askOverwrite) override {
        filters.push_back(filter);
        askedOverwrite.push_back(askOverwrite);
        return next();
    }
    // Answers to askNumber; none left keeps the initial value.
    std::deque<std::optional<int>> numbers;
    std::vector<std::string> prompts;
    std::optional<int> askNumber(const std::string& prompt, int, int, int initial) override {
        prompts.push_back(prompt);
        if (numbers.empty()) return initial;
        auto a = numbers.front();
        numbers.pop_front();
        return a;
    }
};

struct ScriptedColorDialog : ColorDialog {
    std::deque<std::optional<Color>> answers;
    std::vector<Color> initials;
    std::optional<Color> choose(Color initial) override {
        initials.push_back(initial);
        if (answers.empty()) return std::nullopt;
        auto a = answers.front();
        answers.pop_front();
        return a;
    }
};

struct ScriptedFontDialog : FontDialog {
    std::deque<std::optional<FontChoice>> answers;
    std::vector<FontChoice> initials;
    std::optional<FontChoice> choose(const FontChoice& initial) override {
        initials.push_back(initial);
        if (answers.empty()) return std::nullopt;
        auto a = answers.front();
        answers.pop_front();
        return a;
    }
};

struct ScriptedPrintDialog : PrintDialog {
    bool answer = false;
    int shown = 0;
    bool choosePrinter() override {
        ++shown;
        return answer;
    }
};

struct RecordedOpener : SystemOpener {
    std::vector<std::string> opened;
    void open(const std::string& target) override { opened.push_back(target); }
};

using MapClipboard = MemoryClipboard;

// All of them, and the Services that refer to them.
struct ScriptedServices {
    RecordedMessages messages;
    ScriptedFileDialogs files;
    ScriptedColorDialog colors;
    ScriptedFontDialog fonts;
    ScriptedPrintDialog printer;
    RecordedOpener opener;
    MapClipboard clipboard;
    Services services{messages, files, colors, fonts, printer, opener, clipboard};
};

}  // namespace velund::testing
