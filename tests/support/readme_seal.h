// The seal the README shows, as velund-render's options (without the output,
// the size and the finishing tools), for the tests and benchmarks that use it.
#pragma once

#include <string>
#include <vector>

namespace velund::testing {

inline std::vector<std::string> readmeSealOptions() {
    return {"--upper",        "ОБЩЕСТВО С ОГРАНИЧЕННОЙ ОТВЕТСТВЕННОСТЬЮ «ВЕЛУНД»",
            "--lower",        "* МОСКВА *",
            "--center",       "ОГРН 1027700000000",
            "--center",       " ",
            "--center",       " ",
            "--center",       " ",
            "--center",       " ",
            "--center",       " ",
            "--center",       "ИНН 7701234567",
            "--center",       "КПП 770101001",
            "--center-size",  "4",
            "--picture-size", "34,34,0,-1.2",
            "--ink",          "8A3A1F"};
}

// The same followed by `more`.
inline std::vector<std::string> readmeSealOptions(const std::vector<std::string>& more) {
    std::vector<std::string> options = readmeSealOptions();
    options.insert(options.end(), more.begin(), more.end());
    return options;
}

}  // namespace velund::testing
