// The drawing of a one-page PDF as a seal's content stream: for seals the
// program has written as a PDF page whose media box is the seal's box
// (platform/draw/pdf_writer.h), the page's content, decoded, is exactly what
// SealArtwork::pdfContent asks for.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace velund {

// Throws StampError when the bytes are not a PDF of at least one page.
std::string firstPageContent(std::span<const std::uint8_t> pdf);

}  // namespace velund
