// StampError: a document that cannot be stamped as asked (not a PDF or a
// picture, damaged beyond repair, locked with a password, signed, a page out
// of range, a seal wholly off the page, the output naming the input). Its
// text is one line that names the file and says why; nothing has been
// written when it is thrown.
#pragma once

#include <stdexcept>

namespace velund {

class StampError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// A digitally signed document, refused unless the user accepts that its
// signatures break.
class SignedDocumentError : public StampError {
  public:
    using StampError::StampError;
};

// The program's PDF module is missing or broken: an installation fault, not
// a fault of the document.
class PdfSupportMissing : public StampError {
  public:
    using StampError::StampError;
};

}  // namespace velund
