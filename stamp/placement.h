// Where a seal goes on a page, in the terms a user sees the page in.
//
// Positions are millimetres from the top-left corner of the page as a
// viewer shows it: the visible (crop) box, turned by the page's rotation.
// The seal's centre is put at (xMm, yMm); x runs right, y runs down. The
// seal is turned `turnDegrees` clockwise as shown, and laid with `opacity`
// (0..1).
#pragma once

#include <string_view>
#include <vector>

#include "platform/pixels/path.h"

namespace velund {

struct Placement {
    double xMm = 0, yMm = 0;
    double turnDegrees = 0;
    double opacity = 1;
};

// Which pages: "N", "N-M" (1-based, inclusive) or "all".
struct PageSpan {
    int first = 1, last = 1;
    bool all = false;
};

// Throws StampError for any other text.
PageSpan parsePageSpan(std::string_view text);
// The 0-based indexes of the span in a document of `pageCount` pages. Throws
// StampError when the span reaches past the last page.
std::vector<int> pageIndexes(const PageSpan& span, int pageCount);

// A page's visible box in its own coordinates (PDF user space: y upward),
// its rotation (a multiple of 90, clockwise as shown) and its user unit (in
// points).
struct PageFrame {
    double llx = 0, lly = 0, urx = 0, ury = 0;
    int rotate = 0;
    double unit = 1;

    double shownWidthMm() const;
    double shownHeightMm() const;
    // From the page as shown (millimetres from the top-left, y downward) to
    // the page's own coordinates.
    Affine shownToPage() const;
};

// The map from a seal box of boxWidthMm × boxHeightMm (millimetres from its
// top-left corner, y downward) to the page as shown (millimetres from the
// top-left, y downward): centred at the placement, turned as it asks.
Affine boxToShown(double boxWidthMm, double boxHeightMm, const Placement& placement);

// True when no part of the seal's (turned) box reaches the shown page of
// pageWidthMm × pageHeightMm. A seal across an edge is on the page.
bool whollyOffPage(double pageWidthMm, double pageHeightMm, double boxWidthMm, double boxHeightMm,
                   const Placement& placement);

}  // namespace velund
