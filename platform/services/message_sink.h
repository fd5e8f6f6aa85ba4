// MessageSink: where the program's message boxes go.
//
// Code below the window never opens a window itself: it hands the text to a
// MessageSink, which the GUI shows as a modal message box and the tests
// record. show() returns when the user has closed the box.
#pragma once

#include <string>
#include <vector>

namespace velund {

class MessageSink {
  public:
    virtual ~MessageSink() = default;
    virtual void show(const std::string& text) = 0;
};

// Keeps the messages instead of showing them: a program without a window
// reports them itself, tests read them.
struct MessageLog : MessageSink {
    std::vector<std::string> shown;
    void show(const std::string& text) override { shown.push_back(text); }
};

}  // namespace velund
