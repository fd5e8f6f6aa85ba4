// Writes the unit-circle table of the ellipse walk as C++ source: every
// parameter step's cosine and sine as exact hexadecimal literals, so the
// programs map the table from their file instead of computing a megabyte of
// sines at start-up.
//   velund-unit-circle-table OUTPUT.cpp
#include <cmath>
#include <cstdio>

#include "edgetext/unit_circle_walk.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT.cpp\n", argv[0]);
        return 2;
    }
    std::FILE* out = std::fopen(argv[1], "w");
    if (out == nullptr) {
        std::perror(argv[1]);
        return 1;
    }
    std::size_t count = 0;
    velund::walkUnitCircle([&](double) { ++count; });
    std::fprintf(out,
                 "// Written by velund-unit-circle-table; do not edit.\n"
                 "#include \"edgetext/unit_circle_table.h\"\n\n"
                 "namespace velund {\n\n"
                 "const std::size_t kUnitCircleSteps = %zu;\n\n"
                 "alignas(64) const UnitCircleStep kUnitCircleTable[%zu] = {\n",
                 count, count);
    velund::walkUnitCircle(
        [&](double angle) { std::fprintf(out, "{%a,%a},\n", std::cos(angle), std::sin(angle)); });
    std::fprintf(out, "};\n\n}  // namespace velund\n");
    if (std::fclose(out) != 0) {
        std::perror(argv[1]);
        return 1;
    }
    return 0;
}
