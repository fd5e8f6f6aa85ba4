#include "controls/user_input.h"

#include <exception>
#include <new>

#include "platform/system/io_error.h"

namespace velund {

bool runUserAction(MessageSink& messages, const std::function<void()>& action) {
    try {
        action();
        return true;
    } catch (const std::bad_alloc&) {
        messages.show("Out of memory");
    } catch (const IoError& e) {
        // The path and the reason: "cannot read logo.png: is a folder".
        messages.show(e.describe());
    } catch (const std::exception& e) {
        messages.show(e.what());
    }
    return false;
}

}  // namespace velund
