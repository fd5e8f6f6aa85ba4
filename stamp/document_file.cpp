/*
 * Reads a document to be stamped whole into memory, sorts it into PDF, PNG or JPEG by its leading
 * bytes, and checks a chosen output path against it. readDocument comes first, and the kind it
 * finds feeds checkOutputKind. checkOutputIsNew guards the same input and output pair. Every
 * refusal is a StampError worded for the user, and kindName gives the kind's name for such texts.
 */
#include "stamp/document_file.h"

#include <algorithm>
#include <cctype>
#include <string_view>
#include <system_error>

#include "platform/system/file_io.h"
#include "stamp/stamp_error.h"

namespace velund {

namespace {

// Lower-cased so X.PDF and x.pdf match; passing the byte as unsigned char keeps tolower defined
// for bytes above 127.
std::string lowerExtension(const std::filesystem::path& p) {
    std::string ext = p.extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return ext;
}

}  // namespace

DocumentFile readDocument(const std::filesystem::path& in) {
    DocumentFile doc;
    try {
        doc.bytes = readFileBytes(in);
    } catch (const IoError& e) {
        // A read failure is reworded into StampError so callers catch a single type.
        throw StampError(e.describe());
    }
    const std::string_view b = doc.bytes;
    // PDF readers accept a header within the first kilobyte.
    if (b.substr(0, 1024).find("%PDF-") != std::string_view::npos) {
        doc.kind = DocumentKind::Pdf;
    } else if (b.starts_with("\x89PNG\r\n\x1a\n")) {
        doc.kind = DocumentKind::Png;
    } else if (b.starts_with("\xFF\xD8\xFF")) {
        doc.kind = DocumentKind::Jpeg;
    } else {
        throw StampError(in.string() + " is not a PDF, PNG or JPEG document");
    }
    return doc;
}

void checkOutputIsNew(const std::filesystem::path& in, const std::filesystem::path& out) {
    // Separate error codes: equivalent reports an error and returns false when out does not exist
    // yet, the usual case, while weakly_canonical still resolves a path whose last parts are
    // missing.
    std::error_code ec1, ec2, ec3;
    const bool same = std::filesystem::equivalent(in, out, ec1);
    const auto a = std::filesystem::weakly_canonical(in, ec2);
    const auto b = std::filesystem::weakly_canonical(out, ec3);
    // Either test matching refuses the output; when canonicalisation fails for either path, only
    // equivalent decides.
    if (same || (!ec2 && !ec3 && a == b))
        throw StampError("the output " + out.string() +
                         " is the input document: name a new file, the input is never changed");
}

void checkOutputKind(DocumentKind kind, const std::filesystem::path& out) {
    const std::string ext = lowerExtension(out);
    // A JPEG accepts two extensions, though the message below suggests only .jpg.
    const bool fits = kind == DocumentKind::Pdf   ? ext == ".pdf"
                      : kind == DocumentKind::Png ? ext == ".png"
                                                  : ext == ".jpg" || ext == ".jpeg";
    if (!fits)
        throw StampError("the output " + out.string() + " must be a " + kindName(kind) +
                         " file like the input (" +
                         (kind == DocumentKind::Pdf   ? ".pdf"
                          : kind == DocumentKind::Png ? ".png"
                                                      : ".jpg") +
                         ")");
}

const char* kindName(DocumentKind kind) {
    switch (kind) {
        case DocumentKind::Pdf:
            return "PDF";
        case DocumentKind::Png:
            return "PNG";
        case DocumentKind::Jpeg:
            return "JPEG";
    }
    // Reached only for a value outside the three enumerators.
    return "";
}

}  // namespace velund
