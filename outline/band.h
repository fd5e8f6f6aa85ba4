// Internal interface between lineit and its drawing paths.
#pragma once

#include "model/render_pipeline.h"
#include "outline/geometry.h"
#include "platform/draw/surface.h"
#include "platform/pixels/bitmap.h"
#include "platform/pixels/canvas.h"

namespace velund::band {

// A picture band's arc on a circle or an ellipse has one point per pixel of
// its length; bands that would need more are not drawn.
inline constexpr long long kMaxArcPoints = 1LL << 22;
// The arc is found by stepping the angle 100 times per millimetre of
// perimeter; bands that would need more steps than this are not drawn.
inline constexpr long long kMaxArcWalkSteps = 1LL << 24;
// Rows of a picture band deeper than this many times the target's side are not
// drawn (they lie far outside the target).
inline constexpr long long kMaxBandRowsPerSide = 8;

// What every drawing path needs: the target, its centre and side, the colour.
struct Setup {
    const TSealDesign& design;
    DrawingSurface& target;
    Color color;
    int cx;
    int cy;
    int side;

    int px(double mm) const { return mmtop(design, side, mm); }
};

// from + trunc(j·(to - from) / n) for j = first, first + 1, ..., per
// coordinate, stepping without a division per step.
class LineStepper {
  public:
    LineStepper(Point from, Point to, long long n, long long first)
        : x_(from.x, to.x, n, first), y_(from.y, to.y, n, first) {}
    Point value() const { return {x_.value(), y_.value()}; }
    void next() {
        x_.next();
        y_.next();
    }

  private:
    class Axis {
      public:
        Axis(int from, int to, long long n, long long first)
            : base_(from), negative_(to < from), n_(n) {
            const long long d =
                negative_ ? static_cast<long long>(from) - to : static_cast<long long>(to) - from;
            stepQ_ = d / n;
            stepR_ = d % n;
            q_ = first * d / n;  // truncation of -(j·d) / n is -(j·d / n)
            r_ = first * d % n;
        }
        int value() const { return static_cast<int>(negative_ ? base_ - q_ : base_ + q_); }
        void next() {
            q_ += stepQ_;
            r_ += stepR_;
            if (r_ >= n_) {
                r_ -= n_;
                ++q_;
            }
        }

      private:
        long long base_;
        bool negative_;
        long long n_, stepQ_, stepR_, q_, r_;
    };
    Axis x_, y_;
};

// The picture column of a band column: (a·u div steps) mod width, div
// truncating, with the result wrapped into 0..width-1 (a is negative only for
// a negative picture count). Exact for any a and 0 <= u < steps <= 2^31
// without forming the product a·u.
inline int pictureColumn(long long a, long long u, long long steps, int width) {
    const long long w = width;
    const bool negative = a < 0;
    const unsigned long long m =
        negative ? 0ULL - static_cast<unsigned long long>(a) : static_cast<unsigned long long>(a);
    const unsigned long long s = static_cast<unsigned long long>(steps);
    const unsigned long long uu = static_cast<unsigned long long>(u);
    // m·u div s = (m div s)·u + (m mod s)·u div s, each part reduced mod w.
    const unsigned long long uw = static_cast<unsigned long long>(w);
    const unsigned long long high = ((m / s) % uw) * (uu % uw) % uw;
    const unsigned long long low = ((m % s) * uu / s) % uw;
    const long long c = static_cast<long long>((high + low) % uw);
    return static_cast<int>(negative ? (w - c) % w : c);
}

// Lowers render.depthLimitMm to the nearest point of the segment ring, each
// segment sampled at round(its length in mm) + 1 evenly spaced points.
void limitDepthToSegments(const TSealDesign& design, TRenderState& render);

void ringLinesRound(const Setup& s, double line1, double line2, double depth, double gap);
void ringLinesSegments(const Setup& s, double line1, double line2, double depth, double gap,
                       bool uniform);

void pictureBandRound(const Setup& s, RenderProgress& progress, const Bitmap& picture, int count,
                      double line1, double depth);
void pictureBandSegments(const Setup& s, RenderProgress& progress, const Bitmap& picture, int count,
                         double line1, double depth, const TFrameParams& params);

// Test hook: when set, picture bands visit every row and column and fill
// every quad through Canvas::polygon (no clipping shortcuts).
void setReferenceMode(bool on);

}  // namespace velund::band
