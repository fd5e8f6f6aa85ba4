// Writes the unit-circle table of the ellipse walk as C++ source: every
// parameter step's cosine and sine as exact hexadecimal literals, so the
// programs map the table from their file instead of computing a megabyte of
// sines at start-up.
//   velund-unit-circle-table OUTPUT.cpp
#include <cmath>
#include <cstdio>

#include "edgetext/unit_circle_walk.h"
#include "platform/system/generated_source.h"

int main(int argc, char** argv) {
    return velund::writeGeneratedSource(argc, argv, [](std::FILE* out) {
        std::size_t count = 0;
        velund::walkUnitCircle([&](double) { ++count; });
        std::fprintf(out,
                     "// Written by velund-unit-circle-table; do not edit.\n"
                     "#include \"edgetext/unit_circle_table.h\"\n\n"
                     "namespace velund {\n\n"
                     "const std::size_t kUnitCircleSteps = %zu;\n\n"
                     "alignas(64) const UnitCircleStep kUnitCircleTable[%zu] = {\n",
                     count, count);
        velund::walkUnitCircle([&](double angle) {
            std::fprintf(out, "{%a,%a},\n", std::cos(angle), std::sin(angle));
        });
        std::fprintf(out, "};\n\n}  // namespace velund\n");
    });
}
