#include "cli/apply_options.h"

#include <cmath>

#include "outline/shapes.h"
#include "platform/bmp.h"

namespace velund::cli {

namespace {

// The frame picture as the frame settings load it: every pixel with a red,
// green or blue value of 128 or less becomes ink.
Bitmap loadFramePicture(const std::string& path) {
    Bitmap source;
    try {
        source = readBmpFile(path);
    } catch (const IoError& e) {
        throw UsageError("cannot read frame picture " + path + ": " + e.what());
    } catch (const BmpError& e) {
        throw UsageError("cannot read frame picture " + path + ": " + e.what());
    }
    Bitmap mask(source.width(), source.height(), PixelFormat::Mono1);
    for (int y = 0; y < source.height(); ++y) {
        for (int x = 0; x < source.width(); ++x) {
            const Color c = source.pixel(x, y);
            const bool ink = redOf(c) <= 128 || greenOf(c) <= 128 || blueOf(c) <= 128;
            mask.setPixel(x, y, ink ? kBlack : kWhite);
        }
    }
    return mask;
}

void applyShape(const ShapeOption& s, TSealDesign& d) {
    d.outlineSet = true;
    d.polylineDrawing = false;
    d.polylineOpenSegment = false;
    switch (s.kind) {
        case ShapeOption::Kind::Circle:
            d.outlineKind = TOutlineKind::Circle;
            d.radiusMm = d.radiusXMm = d.radiusYMm = s.radiusMm;
            break;
        case ShapeOption::Kind::Ellipse:
            d.outlineKind = TOutlineKind::Ellipse;
            d.radiusXMm = s.radiusXMm;
            d.radiusYMm = s.radiusYMm;
            break;
        case ShapeOption::Kind::Rectangle:
            d.outlineKind = TOutlineKind::Rectangle;
            d.radiusXMm = s.radiusXMm;
            d.radiusYMm = s.radiusYMm;
            buildRectangle(d, s.radiusXMm, s.radiusYMm);
            break;
        case ShapeOption::Kind::Polygon:
            d.outlineKind = TOutlineKind::Polygon;
            d.cornerCount = s.corners;
            d.radiusMm = d.radiusXMm = d.radiusYMm = s.radiusMm;
            buildRegularPolygon(d, s.corners, s.radiusMm, 0);
            break;
        case ShapeOption::Kind::Polyline:
            d.outlineKind = TOutlineKind::Polyline;
            setPolyline(d, s.points);
            break;
    }
}

}  // namespace

void setPolyline(TSealDesign& design, const std::vector<ShapeOption::PointMm>& points) {
    std::vector<ShapeOption::PointMm> ring = points;
    if (ring.size() >= 2) {
        const auto& first = ring.front();
        const auto& last = ring.back();
        if (std::abs(first.x - last.x) + std::abs(first.y - last.y) >= 0.0001)
            ring.push_back(first);
    }
    int n = 0;
    for (std::size_t i = 0; i + 1 < ring.size() && n < 999; ++i) {
        ++n;
        design.segments[n] = {ring[i].x, ring[i].y, ring[i + 1].x, ring[i + 1].y};
    }
    design.segmentCount = n;
}

void applyOptions(const Options& o, TSealDesign& d) {
    // Read files first, so a failure leaves the design untouched.
    Bitmap framePicture;
    if (o.framePictures && !o.framePictures->bmpPath.empty()) {
        framePicture = loadFramePicture(o.framePictures->bmpPath);
    }
    if (o.areaMm) d.sizeMm = *o.areaMm;
    if (o.shape) applyShape(*o.shape, d);
    if (o.frameLines) {
        d.frameOfPictures = false;
        d.frameLine1Mm = o.frameLines->line1Mm;
        d.frameGapMm = o.frameLines->gapMm;
        d.frameLine2Mm = o.frameLines->line2Mm;
    }
    if (o.framePictures) {
        d.frameOfPictures = true;
        d.pictureFrame.count = o.framePictures->count;
        d.pictureFrame.thicknessMm = o.framePictures->thicknessMm;
        if (!framePicture.empty()) d.framePicture = std::move(framePicture);
    }
    if (o.uniform) d.pictureFrame.uniform = *o.uniform;
    if (o.perSide) d.pictureFrame.perSide = *o.perSide;
    if (o.inkColor) d.inkColor = *o.inkColor;
}

}  // namespace velund::cli
