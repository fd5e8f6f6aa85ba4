#include "controls/user_input.h"

#include <exception>
#include <new>

namespace velund {

bool runUserAction(MessageSink& messages, const std::function<void()>& action) {
    try {
        action();
        return true;
    } catch (const std::bad_alloc&) {
        messages.show("Out of memory");
    } catch (const std::exception& e) {
        messages.show(e.what());
    }
    return false;
}

}  // namespace velund
