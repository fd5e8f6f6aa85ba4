// Message boxes of the raster tools and the guard `checkm`.
//
// The tools never show a window themselves: they hand the fixed texts to a
// MessageSink.
#pragma once

#include "platform/services/message_sink.h"

namespace velund {

inline constexpr const char* kCreateSealFirst = "Создайте печать!";
inline constexpr const char* kSetOutlineFirst = "Установите форму!";

// The guard of the finishing tools: true when no full-resolution seal has been
// rendered yet, after showing "Создайте печать!". A tool that gets true does
// nothing else.
inline bool checkm(bool rasterRendered, MessageSink& messages) {
    if (rasterRendered) return false;
    messages.show(kCreateSealFirst);
    return true;
}

}  // namespace velund
