#include "raster/ink_color.h"

namespace velund {

std::string inkStatusText(int r, int g, int b) {
    return "R: " + std::to_string(r) + ", G: " + std::to_string(g) + ", B: " + std::to_string(b);
}

}  // namespace velund
