#include "center/putpicture.h"

#include <algorithm>

#include "outline/geometry.h"
#include "platform/pixels/canvas.h"
#include "platform/text/numbers.h"

namespace velund {

namespace {

// side × pct div 100, held to 0..kMaxPictureSidePx; 0 (not drawn) unless both
// are positive.
long long scaledSide(long long side, std::int32_t pct) {
    if (side <= 0 || pct <= 0) return 0;
    const long long v = divTrunc(side * pct, 100);
    return std::clamp<long long>(v, 0, kMaxPictureSidePx);
}

PictureRect rectOf(const RenderContext& ctx, const TCenterPicture& p) {
    const TSealDesign& d = ctx.design;
    const TRenderState& r = ctx.render;
    long long w = 0, h = 0;
    if (p.autoSize) {
        const long long diameter = mmtop(d, r.sidePx, (d.innerRadiusMm - r.depthMm) * 2);
        w = scaledSide(diameter, p.widthPct);
        h = scaledSide(diameter, p.heightPct);
    } else {
        w = scaledSide(p.bitmap.width(), p.widthPct);
        h = scaledSide(p.bitmap.height(), p.heightPct);
    }
    if (w == 0 || h == 0 || p.bitmap.empty()) return {};
    PictureRect rect;
    rect.width = w;
    rect.height = h;
    rect.left = mmtop(d, r.sidePx, p.offsetXMm) + static_cast<long long>(r.centerXPx) - w / 2;
    rect.top = mmtop(d, r.sidePx, p.offsetYMm) + static_cast<long long>(r.centerYPx) - h / 2;
    return rect;
}

}  // namespace

PictureRect pictureRect(const RenderContext& ctx, int n) {
    return rectOf(ctx, ctx.design.pictures.at(n));
}

PictureRect subPictureRect(const RenderContext& ctx) {
    return rectOf(ctx, ctx.design.subPicture);
}

namespace {

// Steps 3 and 4 for the part of the picture that falls on the target.
void drawPicture(const TCenterPicture& p, const PictureRect& rect, Color color, Bitmap& target) {
    const long long x0 = std::max<long long>(rect.left, 0);
    const long long y0 = std::max<long long>(rect.top, 0);
    const long long x1 = std::min<long long>(rect.left + rect.width, target.width());
    const long long y1 = std::min<long long>(rect.top + rect.height, target.height());
    if (x0 >= x1 || y0 >= y1) return;
    const int vw = static_cast<int>(x1 - x0), vh = static_cast<int>(y1 - y0);

    // The visible part of the picture stretched to w × h: white paper ANDed
    // with the stretch, so it holds the black mask on white.
    Bitmap scaled(vw, vh, PixelFormat::Rgb32, kWhite);
    Canvas(scaled).stretchCopy(static_cast<int>(rect.left - x0), static_cast<int>(rect.top - y0),
                               static_cast<int>(rect.width), static_cast<int>(rect.height),
                               p.bitmap, 0, 0, p.bitmap.width(), p.bitmap.height(),
                               RasterOp::SrcAnd);
    // Colouring: a plane of the colour ORed with the mask turns ink into the
    // colour and leaves white white.
    for (Color& c : scaled.pixels())
        c |= color;
    Canvas(target).copyRect(static_cast<int>(x0), static_cast<int>(y0), vw, vh, scaled, 0, 0,
                            RasterOp::SrcAnd);
}

}  // namespace

void putpicture(RenderContext& ctx, Bitmap& target) {
    const TSealDesign& d = ctx.design;
    int shown = d.subPicture.inCenter ? 1 : 0;
    for (const TCenterPicture& p : d.pictures)
        shown += p.inCenter ? 1 : 0;
    ctx.progress.start(shown);

    const auto draw = [&](const TCenterPicture& p) {
        if (!p.inCenter) return;
        ctx.progress.step();
        const PictureRect rect = rectOf(ctx, p);
        if (rect.width == 0 || rect.height == 0) return;
        const Color color = p.color == 0 ? d.inkColor : p.color;
        drawPicture(p, rect, color & 0xFFFFFF, target);
    };
    for (const TCenterPicture& p : d.pictures)
        draw(p);
    draw(d.subPicture);
}

}  // namespace velund
