// The small records an outline is made of: its kind, its straight segments
// and the parameters of a band of repeated pictures.
//
// Lengths are millimetres from the seal centre, x to the right, y downwards.
#pragma once

#include <array>
#include <cstdint>

namespace velund {

// Stored as one byte. None only occurs while a parameter file is read.
enum class TOutlineKind : std::uint8_t {
    None = 0,
    Polyline = 1,
    Polygon = 2,  // regular polygon
    Ellipse = 3,
    Circle = 4,
    Rectangle = 5,
};

// True for the kinds drawn from the segment list (polyline, polygon, rectangle).
constexpr bool isSegmentKind(TOutlineKind k) {
    return k == TOutlineKind::Polyline || k == TOutlineKind::Polygon ||
           k == TOutlineKind::Rectangle;
}
// True for the kinds drawn from radii (ellipse, circle).
constexpr bool isRoundKind(TOutlineKind k) {
    return k == TOutlineKind::Ellipse || k == TOutlineKind::Circle;
}

// One straight segment from (x1, y1) to (x2, y2), mm.
struct TOutlineSegment {
    double x1 = 0;
    double y1 = 0;
    double x2 = 0;
    double y2 = 0;
    friend bool operator==(const TOutlineSegment&, const TOutlineSegment&) = default;
};

// A segment list has the indexes 0..1000. An outline uses entries
// 1..segmentCount; entry 0 and entry segmentCount + 1 are working entries of
// the offsetting routine, which closes the ring through them. Hence at most
// 999 segments.
inline constexpr int kSegmentSlots = 1001;
inline constexpr int kMaxSegments = 999;
using SegmentList = std::array<TOutlineSegment, kSegmentSlots>;

// A band of repeated pictures: the picture frame and every row underline.
struct TFrameParams {
    double thicknessMm = 0;
    std::int32_t count = 0;  // pictures along the outline, or per side with perSide
    bool uniform = false;    // neighbouring sides joined with mitred corners
    bool perSide = false;    // `count` pictures on every side
    friend bool operator==(const TFrameParams&, const TFrameParams&) = default;
};

}  // namespace velund
