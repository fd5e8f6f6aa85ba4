// MessageSink: where the program's message boxes go.
//
// Code below the window never opens a window itself: it hands the text to a
// MessageSink, which the GUI shows as a modal message box and the tests
// record. show() returns when the user has closed the box.
//
// askToSave() is the question before work would be lost ("Сохранить
// изменения в «seal.q80»?") with the answers Сохранить, Не сохранять and
// Отмена.
#pragma once

#include <deque>
#include <string>
#include <vector>

namespace velund {

enum class SaveAnswer { Save, Discard, Cancel };

class MessageSink {
  public:
    virtual ~MessageSink() = default;
    virtual void show(const std::string& text) = 0;
    virtual SaveAnswer askToSave(const std::string& question) = 0;
};

// Keeps the messages instead of showing them: a program without a window
// reports them itself, tests read them. Questions are kept too and answered
// from `answers`; with none left the answer is Не сохранять, as a program
// without a window has nobody to ask.
struct MessageLog : MessageSink {
    std::vector<std::string> shown;
    std::vector<std::string> asked;
    std::deque<SaveAnswer> answers;
    void show(const std::string& text) override { shown.push_back(text); }
    SaveAnswer askToSave(const std::string& question) override {
        asked.push_back(question);
        if (answers.empty()) return SaveAnswer::Discard;
        const SaveAnswer a = answers.front();
        answers.pop_front();
        return a;
    }
};

}  // namespace velund
