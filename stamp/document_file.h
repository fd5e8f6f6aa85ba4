// Documents to be stamped: read whole into memory once (the input file is
// never opened for writing), their kind told by their first bytes.
#pragma once

#include <filesystem>
#include <string>

namespace velund {

enum class DocumentKind { Pdf, Png, Jpeg };

struct DocumentFile {
    DocumentKind kind = DocumentKind::Pdf;
    std::string bytes;
};

// Throws StampError: "cannot read IN: reason", or IN is neither a PDF nor a
// PNG or JPEG picture.
DocumentFile readDocument(const std::filesystem::path& in);

// Throws StampError when `out` names the same file as `in` (the same path,
// or another name of the same file).
void checkOutputIsNew(const std::filesystem::path& in, const std::filesystem::path& out);

// The output's kind must be the input's: "x.pdf" for a PDF, "x.png" for a
// PNG, "x.jpg" or "x.jpeg" for a JPEG. Throws StampError otherwise.
void checkOutputKind(DocumentKind kind, const std::filesystem::path& out);

const char* kindName(DocumentKind kind);

}  // namespace velund
