// libjpeg's error manager for the JPEG reader and writer: a fatal error
// formats its message and leaves by longjmp to the jump buffer, since
// libjpeg's error callback must not return. Include after <cstdio> and
// <jpeglib.h>.
#pragma once

#include <csetjmp>

namespace velund::jpeg_errors {

struct ErrorManager {
    jpeg_error_mgr pub;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

[[noreturn]] inline void errorExit(j_common_ptr cinfo) {
    auto* err = reinterpret_cast<ErrorManager*>(cinfo->err);
    (*cinfo->err->format_message)(cinfo, err->message);
    std::longjmp(err->jump, 1);
}

}  // namespace velund::jpeg_errors
