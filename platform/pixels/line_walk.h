// Bresenham's walk of a one-pixel line, shared by everything that draws one.
#pragma once

#include <cstdlib>

namespace velund {

// Calls plot(x, y) for every pixel of the line from (x0, y0) to (x1, y1) in
// order, the end pixel left out (a line of no length plots nothing).
template <class Plot>
void walkLine(long long x0, long long y0, long long x1, long long y1, Plot&& plot) {
    const long long dx = std::llabs(x1 - x0), dy = -std::llabs(y1 - y0);
    const int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
    long long err = dx + dy;
    long long px = x0, py = y0;
    while (px != x1 || py != y1) {
        plot(px, py);
        const long long e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            px += sx;
        }
        if (e2 <= dx) {
            err += dx;
            py += sy;
        }
    }
}

}  // namespace velund
