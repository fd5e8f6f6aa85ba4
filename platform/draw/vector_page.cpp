#include "platform/draw/vector_page.h"

#include <charconv>
#include <cmath>

namespace velund {

VectorPage::VectorPage(const RecordingSurface& recording, double wMm, double hMm)
    : shapes(&recording.shapes()),
      paper(recording.paper()),
      widthPx(recording.width()),
      heightPx(recording.height()),
      widthMm(wMm),
      heightMm(hMm) {}

void VectorPage::rotate(double degrees, double cx, double cy) {
    turn = Affine::translate(cx, cy)
               .after(Affine::rotate(degrees))
               .after(Affine::translate(-cx, -cy))
               .after(turn);
}

void VectorPage::mirror(double cx) {
    turn = Affine{-1, 0, 0, 1, 2 * cx, 0}.after(turn);
}

void appendNumber(std::string& out, double v, int decimals) {
    if (!std::isfinite(v)) v = 0;
    const double scale = std::pow(10.0, decimals);
    v = std::round(v * scale) / scale;
    if (v == 0) v = 0;  // no "-0"
    char buf[64];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, decimals);
    if (ec != std::errc{}) {
        out += '0';
        return;
    }
    char* p = end;
    if (decimals > 0) {
        while (p > buf && p[-1] == '0')
            --p;
        if (p > buf && p[-1] == '.') --p;
    }
    out.append(buf, p);
}

}  // namespace velund
