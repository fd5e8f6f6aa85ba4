#include "edgetext/stars.h"

#include "platform/text/charset.h"

namespace velund {

char32_t starCharacter(int kind) {
    const std::uint8_t code = starOf(kind).code;
    // Every code of the table is a defined Windows-1251 byte.
    return systemCharOf(code).value_or(static_cast<char32_t>(code));
}

}  // namespace velund
