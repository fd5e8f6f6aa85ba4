// Writes the unit-circle table of the ellipse walk as C++ source: every
// parameter step's cosine and sine as exact hexadecimal literals, so the
// programs map the table from their file instead of computing a megabyte of
// sines at start-up.
//   velund-unit-circle-table OUTPUT.cpp
#include <cmath>
#include <cstdio>
#include <iterator>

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
        std::fprintf(out, "};\n\n");
        // Both ends, the quarter turns and a few between.
        const std::size_t probes[] = {0, 1, 2, 9999, 15707, 15708, 31415, 47123, count - 1};
        std::fprintf(out,
                     "const std::size_t kUnitCircleProbeCount = %zu;\n\n"
                     "const UnitCircleProbe kUnitCircleProbes[] = {\n",
                     std::size(probes));
        std::size_t index = 0, next = 0;
        velund::walkUnitCircle([&](double angle) {
            if (next < std::size(probes) && probes[next] == index) {
                std::fprintf(out, "{%zu, %a},\n", index, angle);
                ++next;
            }
            ++index;
        });
        std::fprintf(out, "};\n\n}  // namespace velund\n");
    });
}
