// The frame of the small programs the build runs to write C++ data
// (`PROGRAM OUTPUT.cpp`): the usage check, the file and its errors. `write`
// prints the source; the result is main's exit status.
#pragma once

#include <cstdio>
#include <functional>

namespace velund {

inline int writeGeneratedSource(int argc, char** argv,
                                const std::function<void(std::FILE*)>& write) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT.cpp\n", argv[0]);
        return 2;
    }
    std::FILE* out = std::fopen(argv[1], "w");
    if (out == nullptr) {
        std::perror(argv[1]);
        return 1;
    }
    write(out);
    if (std::ferror(out) != 0 || std::fclose(out) != 0) {
        std::perror(argv[1]);
        return 1;
    }
    return 0;
}

}  // namespace velund
