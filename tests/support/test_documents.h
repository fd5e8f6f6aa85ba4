// Small documents to put seals on, made by the tests themselves (qpdf for the
// PDFs, the project's PNG and JPEG writers for the scans), under the names
// the stamping tests use:
//
//   contract.pdf        two A4 portrait pages of text (Helvetica, extractable)
//   landscape.pdf       the same text on two A4 landscape pages
//   rotated-page2.pdf   contract.pdf with /Rotate 90 on page 2
//   cropbox-page1.pdf   contract.pdf with a crop box [40 60 555.304 801.89]
//                       on page 1 only
//   encrypted.pdf       contract.pdf encrypted with AES-256, user password
//                       "secret", owner password "owner"
//   damaged.pdf         the first half of contract.pdf (no cross-reference
//                       table, no trailer)
//   signed.pdf          contract.pdf with an AcroForm signature field whose
//                       /V is a signature dictionary (signed-looking; the
//                       bytes are not a real signature)
//   scan-150dpi.png     an A4 page of grey text lines, 1240 × 1754, pHYs
//                       150 dpi
//   scan-150dpi.jpg     the same as JPEG with a JFIF density of 150 dpi
//   scan-nodensity.png  the same PNG without any resolution
#pragma once

#include <filesystem>

namespace velund::test {

// Writes every document above into `folder` (which must exist). Throws on
// failure.
void makeTestDocuments(const std::filesystem::path& folder);

}  // namespace velund::test
