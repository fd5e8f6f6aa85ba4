#include "platform/draw/trace.h"

#include <potracelib.h>

#include <climits>
#include <memory>
#include <vector>

namespace velund {

namespace {

constexpr int kWordBits = static_cast<int>(sizeof(potrace_word) * CHAR_BIT);

Vec2 at(const potrace_dpoint_t& p) {
    return {p.x, p.y};
}

}  // namespace

Path tracePicture(const Bitmap& picture) {
    Path path;
    if (picture.empty()) return path;
    // Row y of the picture is potrace's line y, so its coordinates come out
    // in the picture's own plane.
    const int w = picture.width(), h = picture.height();
    const int dy = (w + kWordBits - 1) / kWordBits;
    std::vector<potrace_word> map(static_cast<std::size_t>(dy) * h, 0);
    for (int y = 0; y < h; ++y) {
        const Color* row = picture.row(y);
        potrace_word* line = map.data() + static_cast<std::size_t>(y) * dy;
        for (int x = 0; x < w; ++x) {
            if (row[x] != kWhite)
                line[x / kWordBits] |= potrace_word{1} << (kWordBits - 1 - x % kWordBits);
        }
    }
    potrace_bitmap_t bitmap{w, h, dy, map.data()};

    std::unique_ptr<potrace_param_t, void (*)(potrace_param_t*)> param(potrace_param_default(),
                                                                       potrace_param_free);
    if (!param) throw TraceError("cannot trace the picture: out of memory");
    param->turdsize = 0;
    std::unique_ptr<potrace_state_t, void (*)(potrace_state_t*)> state(
        potrace_trace(param.get(), &bitmap), potrace_state_free);
    if (!state || state->status != POTRACE_STATUS_OK)
        throw TraceError("cannot trace the picture: out of memory");

    for (const potrace_path_t* p = state->plist; p != nullptr; p = p->next) {
        const potrace_curve_t& c = p->curve;
        if (c.n <= 0) continue;
        path.moveTo(at(c.c[c.n - 1][2]));
        for (int i = 0; i < c.n; ++i) {
            if (c.tag[i] == POTRACE_CORNER) {
                path.lineTo(at(c.c[i][1]));
                path.lineTo(at(c.c[i][2]));
            } else {
                path.cubicTo(at(c.c[i][0]), at(c.c[i][1]), at(c.c[i][2]));
            }
        }
        path.close();
    }
    return path;
}

}  // namespace velund
