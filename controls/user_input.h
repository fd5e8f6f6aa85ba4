// runUserAction: one piece of user input handled as the window's event loop
// handles it. A handler that fails (text that is not a number, a file that
// cannot be read or written) ends that piece of input; its message goes to
// the message sink, and the program goes on. A file's failure names the
// file and the reason.
#pragma once

#include <functional>

#include "platform/services/message_sink.h"

namespace velund {

// False when the action failed and its message was shown.
bool runUserAction(MessageSink& messages, const std::function<void()>& action);

}  // namespace velund
