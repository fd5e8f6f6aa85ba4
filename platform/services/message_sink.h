// MessageSink: where the program's message boxes go.
//
// Code below the window never opens a window itself: it hands the text to a
// MessageSink, which the GUI shows as a modal message box and the tests
// record. show() returns when the user has closed the box.
#pragma once

#include <string>

namespace velund {

class MessageSink {
  public:
    virtual ~MessageSink() = default;
    virtual void show(const std::string& text) = 0;
};

}  // namespace velund
