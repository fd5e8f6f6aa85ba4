// Finding font files by family name and style through fontconfig.
//
// A query never fails for an unknown name: fontconfig's substitution rules
// (its aliases map "Arial" to Liberation Sans, for example) and its default
// family give a best match, followed by the faces that cover characters the
// best match lacks, in fontconfig's order of preference.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

struct _FcFontSet;
struct _FcPattern;

namespace velund {

// Fontconfig's ranking of the installed scalable faces for one request: the
// families (most preferred first) in a style. Most requests only need the
// best face, which is known from the answers kept between runs
// (font_answers.h) or asked of fontconfig alone; the whole ranking (a sort of
// every installed face) is made the first time a face past the best one, or a
// face's coverage or names, is asked for. Movable, not copyable.
class FaceCandidates {
  public:
    FaceCandidates() = default;
    FaceCandidates(std::vector<std::string> families, bool bold, bool italic)
        : families_(std::move(families)), bold_(bold), italic_(italic), asked_(true) {}
    FaceCandidates(FaceCandidates&& other) noexcept { *this = std::move(other); }
    FaceCandidates& operator=(FaceCandidates&& other) noexcept;
    FaceCandidates(const FaceCandidates&) = delete;
    FaceCandidates& operator=(const FaceCandidates&) = delete;
    ~FaceCandidates();

    struct Face {
        std::string file;
        int index = 0;
        bool operator==(const Face&) const = default;
    };
    // The first face of the ranking, found without ranking the others; none
    // when nothing matches.
    std::optional<Face> best() const;

    int size() const;
    std::string file(int i) const;
    int index(int i) const;
    // Whether fontconfig records the character in the face's coverage.
    bool covers(int i, char32_t ch) const;
    // Whether any family name of the face equals `name`, ignoring case.
    bool hasFamily(int i, std::string_view name) const;

  private:
    // The request completed by fontconfig's configuration, made when first
    // needed; null when fontconfig cannot start or nothing was asked.
    _FcPattern* request() const;
    _FcFontSet* ranked() const;

    std::vector<std::string> families_;
    bool bold_ = false;
    bool italic_ = false;
    bool asked_ = false;  // false for a default-made, empty ranking
    mutable bool requested_ = false;
    mutable _FcPattern* request_ = nullptr;
    mutable _FcFontSet* set_ = nullptr;
    mutable std::optional<std::optional<Face>> best_;
};

// Ranks faces for families (most preferred first) in the requested style.
// An empty list asks for fontconfig's default family.
FaceCandidates findFaces(std::span<const std::string> families, bool bold, bool italic);

// When `family` is not installed: the family name of the face fontconfig
// draws it with instead. Empty when the family is installed, or when the
// face used is one fontconfig's configuration puts in its place with a
// strong binding (the metric-compatible faces: Liberation Sans for Arial, for
// example), not one of its default families.
std::string substituteFamily(std::string_view family);

// Starts fontconfig now (reads its configuration and maps the installed
// fonts' caches), as the first question would; for a thread of its own at
// start-up. A question asked meanwhile waits for it.
void startFontconfig();

// The family names of the installed scalable faces, one entry per family (the
// first name fontconfig records for a face), in no particular order. The font
// lists of the text pages are filled from it. Kept between runs with
// fontconfig's other answers (font_answers.h).
std::vector<std::string> installedFontFamilies();

// The installed families fontconfig finds for the name `family` (its own
// comparison, which ignores case and blanks), each font's first family name
// once: the part of installedFontFamilies() that can be that name, without
// listing every installed font.
std::vector<std::string> installedFamiliesNamed(std::string_view family);

}  // namespace velund
