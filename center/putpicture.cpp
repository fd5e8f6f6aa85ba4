#include "center/putpicture.h"

#include <algorithm>

#include "model/builtin_pictures.h"
#include "outline/geometry.h"
#include "platform/draw/raster_surface.h"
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

void putpicture(RenderContext& ctx, Bitmap& target) {
    RasterSurface surface(target);
    putpicture(ctx, surface);
}

void putpicture(RenderContext& ctx, DrawingSurface& target) {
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
        target.picture(p.bitmap, builtinArtFor(p.bitmap),
                       {rect.left, rect.top, rect.width, rect.height}, color & 0xFFFFFF);
    };
    for (const TCenterPicture& p : d.pictures)
        draw(p);
    draw(d.subPicture);
}

}  // namespace velund
