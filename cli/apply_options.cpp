#include "cli/apply_options.h"

#include <cmath>
#include <optional>

#include "center/picture_loading.h"
#include "outline/shapes.h"
#include "platform/pixels/picture_file.h"
#include "platform/pixels/uncolor.h"
#include "platform/system/file_io.h"
#include "platform/text/rtf.h"

namespace velund::cli {

namespace {

// The frame picture as the frame settings load it: every pixel with a red,
// green or blue value of 128 or less becomes ink.
Bitmap loadFramePicture(const std::string& path) {
    try {
        return inkMask(readPictureFile(path), 128);
    } catch (const std::exception& e) {
        throw UsageError("cannot read frame picture " + path + ": " + errorReason(e));
    }
}

RichTextDocument loadRtf(const std::string& path) {
    try {
        return readRtf(readFileBytes(path));
    } catch (const IoError& e) {
        throw UsageError("cannot read " + path + ": " + e.reason());
    } catch (const RtfError& e) {
        throw UsageError("cannot read " + path + ": " + e.what());
    }
}

RichTextDocument linesDocument(const std::vector<std::string>& lines, const CharFormat& format) {
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i) text += '\n';
        text += lines[i];
    }
    RichTextDocument doc = RichTextDocument::fromPlainText(std::string_view(text), format);
    doc.setDefaultFormat(format);
    return doc;
}

// The document a group of text options asks for, if any.
std::optional<RichTextDocument> documentFor(const std::vector<std::string>& lines,
                                            const std::string& rtfPath, const CharFormat& format) {
    if (!rtfPath.empty()) return loadRtf(rtfPath);
    if (!lines.empty()) return linesDocument(lines, format);
    return std::nullopt;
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
            // As when the polygon is placed with the mouse: the ring starts at the
            // corner opposite the top, so a row's lower line lies under the bottom.
            buildRegularPolygon(d, s.corners, s.radiusMm, s.corners / 2);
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

void applyOptions(const Options& o, TSealDesign& d, TSealTexts& texts) {
    // Read files first, so a failure leaves the design untouched.
    Bitmap framePicture;
    if (o.framePictures && !o.framePictures->bmpPath.empty()) {
        framePicture = loadFramePicture(o.framePictures->bmpPath);
    }
    const TextOptions& t = o.text;
    CharFormat edge;
    edge.fontName = t.font;
    edge.sizePt = t.fontSizePt;
    edge.bold = t.bold;
    edge.italic = t.italic;
    CharFormat centre;
    centre.fontName = t.centerFont;
    centre.sizePt = t.centerSizePt;
    auto upper = documentFor(t.upper, t.rtfUpper, edge);
    auto lower = documentFor(t.lower, t.rtfLower, edge);
    auto centerLines = documentFor(t.center, t.rtfCenter, centre);

    // Centre pictures go into a copy, so that a file that fails leaves all as it was.
    OneBasedArray<TCenterPicture, kCenterPictureCount> pictures = d.pictures;
    if (!t.pictures.empty()) {
        TSealDesign scratch;
        scratch.pictures = d.pictures;
        scratch.pictureBrightness = d.pictureBrightness;
        for (std::size_t i = 0; i < t.pictures.size(); ++i) {
            const PictureOption& p = t.pictures[i];
            const int n = static_cast<int>(i) + 1;
            try {
                loadCenterPicture(scratch, n, p.path);
            } catch (const std::exception& e) {
                throw UsageError("cannot read picture " + p.path + ": " + errorReason(e));
            }
            TCenterPicture& picture = scratch.pictures[n];
            picture.inCenter = true;
            if (p.widthPct) picture.widthPct = *p.widthPct;
            if (p.heightPct) picture.heightPct = *p.heightPct;
            picture.offsetXMm = p.offsetXMm;
            picture.offsetYMm = p.offsetYMm;
        }
        pictures = scratch.pictures;
    }

    if (t.firstPictureSize) {
        TCenterPicture& first = pictures[1];
        first.widthPct = *t.firstPictureSize->widthPct;
        first.heightPct = *t.firstPictureSize->heightPct;
        first.offsetXMm = t.firstPictureSize->offsetXMm;
        first.offsetYMm = t.firstPictureSize->offsetYMm;
    }
    d.pictures = std::move(pictures);
    if (upper) texts.upperRows = std::move(*upper);
    if (lower) texts.lowerRows = std::move(*lower);
    if (centerLines) texts.centerLines = std::move(*centerLines);
    if (t.mmPerPt) d.edgeMmPerPt = *t.mmPerPt;
    if (t.centerMmPerPt) d.centerMmPerPt = *t.centerMmPerPt;
    if (t.splitSides) d.splitBySides = true;
    if (t.noAutoDistribution) d.autoDistribution = false;
    if (t.noPicture) {
        for (int i = 1; i <= kCenterPictureCount; ++i)
            d.pictures[i].inCenter = false;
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
