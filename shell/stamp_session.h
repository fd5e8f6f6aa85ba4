// StampSession: "Поставить печать на документ…" without its window. The
// dialog shows what this holds and sends the user's actions here.
//
//   StampSession s;
//   s.open("contract.pdf");      // pages and their shown sizes
//   s.setPage(1);                // the page on view (0-based)
//   s.moveTo(120, 240);          // the seal's centre, mm from the top-left
//   s.nudge(1, 0);               // an arrow key: 0.5 mm to the right
//   s.placement.turnDegrees = 15;
//   s.allPages = true;
//   s.save("contract-stamped.pdf", sealArtwork(window));
//
// A PDF's pages come from stamp/pdf_stamp.h (as a viewer shows them); a scan
// is one page of its pixels at the resolution it declares, or at
// `fallbackDpi` (the dialog says so). Saving stamps the page on view, or
// every page, through stamp/stamp_document.h; every refusal is a
// StampError with its one-line message, and nothing is written.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "stamp/document_file.h"
#include "stamp/placement.h"
#include "stamp/seal_artwork.h"
#include "stamp/stamp_document.h"

namespace velund {

inline constexpr double kNudgeMm = 0.5;
inline constexpr double kDefaultScanDpi = 300;

struct ShownPage {
    double widthMm = 0, heightMm = 0;
};

class StampSession {
  public:
    // Throws StampError; a failed open keeps the document open before.
    void open(const std::filesystem::path& document, double fallbackDpi = kDefaultScanDpi);

    bool isOpen() const { return !pages_.empty(); }
    const std::filesystem::path& document() const { return document_; }
    DocumentKind kind() const { return kind_; }
    int pageCount() const { return static_cast<int>(pages_.size()); }
    const ShownPage& shownPage(int index) const {
        return pages_.at(static_cast<std::size_t>(index));
    }
    int page() const { return page_; }
    void setPage(int index);
    // A scan that declares no resolution is shown and stamped at this.
    std::optional<double> fallbackDpi() const { return fallbackDpi_; }

    // The seal's centre stays on the page on view (a seal may hang over the
    // edge, its centre not).
    void moveTo(double xMm, double yMm);
    // Steps of kNudgeMm: (1, 0) right, (0, -1) up.
    void nudge(int dx, int dy);

    Placement placement;
    bool allPages = false;

    // The page choice as stamping takes it.
    PageSpan pages() const;
    StampOutcome save(const std::filesystem::path& out, const SealArtwork& seal,
                      bool allowBreakingSignatures = false) const;

  private:
    std::filesystem::path document_;
    DocumentKind kind_ = DocumentKind::Pdf;
    std::vector<ShownPage> pages_;
    int page_ = 0;
    std::optional<double> fallbackDpi_;
};

}  // namespace velund
