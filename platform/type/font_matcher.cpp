/*
 * Answers font questions through fontconfig, which is started once on first use. FaceCandidates
 * builds its request pattern lazily and owns the pattern and font set it creates. It answers
 * best() from the answers kept between runs or from a single FcFontMatch, and only sorts all
 * installed faces when an indexed accessor is used. substituteFamily and the family listings also
 * go through font_answers, keyed by a question of joined fields, so repeated runs reuse stored
 * results.
 */
#include "platform/type/font_matcher.h"
#include "platform/system/ascii.h"
#include "platform/type/font_answers.h"

#include <fontconfig/fontconfig.h>

#include <cctype>
#include <cstdlib>
#include <set>
#include <utility>

namespace velund {

namespace {

bool fontconfigReady() {
    // A function-local static runs FcInit exactly once, and concurrent first callers wait for that
    // initialisation to finish.
    static const bool ready = FcInit() == FcTrue;
    return ready;
}

}  // namespace

void startFontconfig() {
    (void)fontconfigReady();
}

FaceCandidates& FaceCandidates::operator=(FaceCandidates&& other) noexcept {
    if (this != &other) {
        // The target's own pattern and set are released before the other's are taken.
        if (set_ != nullptr) FcFontSetDestroy(set_);
        if (request_ != nullptr) FcPatternDestroy(request_);
        families_ = std::move(other.families_);
        bold_ = other.bold_;
        italic_ = other.italic_;
        asked_ = other.asked_;
        requested_ = other.requested_;
        request_ = std::exchange(other.request_, nullptr);
        set_ = std::exchange(other.set_, nullptr);
        best_ = std::move(other.best_);
        // The source is left reading as a default-made ranking that asks for nothing.
        other.asked_ = false;
        other.requested_ = false;
    }
    return *this;
}

FaceCandidates::~FaceCandidates() {
    if (set_ != nullptr) FcFontSetDestroy(set_);
    if (request_ != nullptr) FcPatternDestroy(request_);
}

FcPattern* FaceCandidates::request() const {
    if (requested_) return request_;
    // This is set before building, so a null result is remembered and never rebuilt.
    requested_ = true;
    if (!asked_ || !fontconfigReady()) return nullptr;
    FcPattern* pattern = FcPatternCreate();
    for (const std::string& family : families_) {
        // Empty names are skipped, so a list of only empty names asks for fontconfig's default
        // family after substitution.
        if (!family.empty())
            FcPatternAddString(pattern, FC_FAMILY,
                               reinterpret_cast<const FcChar8*>(family.c_str()));
    }
    FcPatternAddInteger(pattern, FC_WEIGHT, bold_ ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern, FC_SLANT, italic_ ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
    // Configuration and default substitution complete the pattern before it is matched or sorted.
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    request_ = pattern;
    return request_;
}

FcFontSet* FaceCandidates::ranked() const {
    if (set_ == nullptr && request() != nullptr) {
        FcResult result = FcResultNoMatch;
        // Trimming drops faces that add no coverage beyond those ranked above them. When sorting
        // fails the request is dropped, and because requested_ stays set, later calls see no
        // request and an empty ranking.
        set_ = FcFontSort(nullptr, request_, FcTrue, nullptr, &result);
        if (set_ == nullptr) FcPatternDestroy(std::exchange(request_, nullptr));
    }
    return set_;
}

namespace {

std::optional<FaceCandidates::Face> faceOf(FcPattern* font) {
    FcChar8* file = nullptr;
    if (font == nullptr || FcPatternGetString(font, FC_FILE, 0, &file) != FcResultMatch)
        return std::nullopt;
    int index = 0;
    // A pattern with no index is read as face 0.
    if (FcPatternGetInteger(font, FC_INDEX, 0, &index) != FcResultMatch) index = 0;
    return FaceCandidates::Face{reinterpret_cast<const char*>(file), index};
}

}  // namespace

std::optional<FaceCandidates::Face> FaceCandidates::best() const {
    // Once the full ranking exists, its first face is the answer and the stored answers are not
    // consulted.
    if (set_ != nullptr) return set_->nfont > 0 ? faceOf(set_->fonts[0]) : std::nullopt;
    if (!asked_) return std::nullopt;
    if (!best_) {
        // Fontconfig's best match is the first face of its ranking: both
        // score every face alike, and the ranking keeps equals in order. The
        // answer is kept as the face's index and file, or nothing.
        std::vector<std::string> question{"best", bold_ ? "bold" : "", italic_ ? "italic" : ""};
        question.insert(question.end(), families_.begin(), families_.end());
        const std::vector<std::string> answer = font_answers::splitFields(
            font_answers::answer(font_answers::joinFields(question), [this]() -> std::string {
                FcPattern* pattern = request();
                FcResult result = FcResultNoMatch;
                FcPattern* match =
                    pattern != nullptr ? FcFontMatch(nullptr, pattern, &result) : nullptr;
                const std::optional<Face> face = faceOf(match);
                if (match != nullptr) FcPatternDestroy(match);
                // The stored answer is the index followed by the file, and no match is stored as
                // the empty string.
                return face ? font_answers::joinFields({std::to_string(face->index), face->file})
                            : "";
            }));
        // Any answer without exactly two fields, the empty one included, is kept as no face. best_
        // becomes engaged either way, so the question is asked only once.
        if (answer.size() == 2) {
            best_ = Face{answer[1], std::atoi(answer[0].c_str())};
        } else {
            best_ = std::optional<Face>();
        }
    }
    return *best_;
}

int FaceCandidates::size() const {
    const FcFontSet* set = ranked();
    return set != nullptr ? set->nfont : 0;
}

std::string FaceCandidates::file(int i) const {
    FcChar8* file = nullptr;
    if (FcPatternGetString(ranked()->fonts[i], FC_FILE, 0, &file) != FcResultMatch) return {};
    return reinterpret_cast<const char*>(file);
}

int FaceCandidates::index(int i) const {
    int index = 0;
    if (FcPatternGetInteger(ranked()->fonts[i], FC_INDEX, 0, &index) != FcResultMatch) return 0;
    return index;
}

bool FaceCandidates::covers(int i, char32_t ch) const {
    FcCharSet* charset = nullptr;
    if (FcPatternGetCharSet(ranked()->fonts[i], FC_CHARSET, 0, &charset) != FcResultMatch)
        return false;
    return FcCharSetHasChar(charset, ch) == FcTrue;
}

bool FaceCandidates::hasFamily(int i, std::string_view name) const {
    FcChar8* family = nullptr;
    // Every family value of the face is compared, not only the first.
    for (int n = 0; FcPatternGetString(ranked()->fonts[i], FC_FAMILY, n, &family) == FcResultMatch;
         ++n) {
        if (equalsIgnoringCase(reinterpret_cast<const char*>(family), name)) return true;
    }
    return false;
}

FaceCandidates findFaces(std::span<const std::string> families, bool bold, bool italic) {
    return FaceCandidates({families.begin(), families.end()}, bold, italic);
}

namespace {

std::string askSubstituteFamily(const std::string& name) {
    if (!fontconfigReady()) return {};
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(name.c_str()));
    FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    std::string used;
    bool same = false;
    if (match != nullptr) {
        FcChar8* matched = nullptr;
        for (int n = 0; FcPatternGetString(match, FC_FAMILY, n, &matched) == FcResultMatch; ++n) {
            const char* text = reinterpret_cast<const char*>(matched);
            // The match's first family is the one used for drawing. The result counts as the same
            // family when any of the match's names equals the request.
            if (n == 0) used = text;
            if (equalsIgnoringCase(text, name)) same = true;
        }
        // A family the configuration put in place of the name with a strong
        // or "same" binding (the metric aliases) stands for it; the default
        // families come with weak bindings.
        FcValue value;
        FcValueBinding binding;
        // Families that configuration added to the request are checked only while no equal name
        // has been found.
        for (int n = 0; !same && FcPatternGetWithBinding(pattern, FC_FAMILY, n, &value, &binding) ==
                                     FcResultMatch;
             ++n) {
            if (value.type == FcTypeString && binding != FcValueBindingWeak &&
                equalsIgnoringCase(reinterpret_cast<const char*>(value.u.s), used))
                same = true;
        }
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
    // An empty result means either the name is installed or its replacement is bound strongly to
    // it.
    return same ? std::string() : used;
}

}  // namespace

std::string substituteFamily(std::string_view family) {
    // An empty name is answered empty without asking fontconfig or storing anything.
    if (family.empty()) return {};
    const std::string name(family);
    return font_answers::answer(font_answers::joinFields({"substitute", name}),
                                [&] { return askSubstituteFamily(name); });
}

namespace {

// The first family name of every scalable font matching `family` (all
// fonts when null), each once, in fontconfig's order.
std::vector<std::string> listFamilies(const std::string* family) {
    std::vector<std::string> families;
    if (!fontconfigReady()) return families;
    // Only scalable fonts are listed, and a given family narrows the list to the fonts fontconfig
    // matches for it.
    FcPattern* pattern = FcPatternBuild(nullptr, FC_SCALABLE, FcTypeBool, FcTrue, nullptr);
    if (pattern && family)
        FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family->c_str()));
    FcObjectSet* objects = FcObjectSetBuild(FC_FAMILY, nullptr);
    FcFontSet* set = pattern && objects ? FcFontList(nullptr, pattern, objects) : nullptr;
    if (set != nullptr) {
        std::set<std::string> seen;
        for (int i = 0; i < set->nfont; ++i) {
            FcChar8* family = nullptr;
            if (FcPatternGetString(set->fonts[i], FC_FAMILY, 0, &family) != FcResultMatch) continue;
            std::string name(reinterpret_cast<const char*>(family));
            // The set drops repeated names while the vector keeps first-seen order.
            if (!name.empty() && seen.insert(name).second) families.push_back(std::move(name));
        }
        FcFontSetDestroy(set);
    }
    if (objects) FcObjectSetDestroy(objects);
    if (pattern) FcPatternDestroy(pattern);
    return families;
}

// The families of listFamilies(family), kept between runs as the answer to
// `question`.
std::vector<std::string> keptFamilies(const std::vector<std::string>& question,
                                      const std::string* family) {
    // The list is stored joined as one answer and split back into names.
    return font_answers::splitFields(
        font_answers::answer(font_answers::joinFields(question),
                             [family] { return font_answers::joinFields(listFamilies(family)); }));
}

}  // namespace

std::vector<std::string> installedFontFamilies() {
    return keptFamilies({"installed"}, nullptr);
}

std::vector<std::string> installedFamiliesNamed(std::string_view family) {
    const std::string name(family);
    return keptFamilies({"named", name}, &name);
}

}  // namespace velund
