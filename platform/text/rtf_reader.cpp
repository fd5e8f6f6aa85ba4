// The RTF reader: one pass over the bytes with an explicit group stack.
//
// Each group carries its destination (text, font table, colour table, or
// skipped) and the character formatting in effect; a closing brace restores
// the enclosing group's. Text goes to the document in runs of one format.
#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/system/ascii.h"
#include "platform/system/file_io.h"
#include "platform/system/run_budget.h"
#include "platform/text/charset.h"
#include "platform/text/rtf.h"

namespace velund {

namespace {

// Groups opened past this depth are only counted in excessDepth_, so the stack stays bounded
// however deep the input nests.
constexpr std::size_t kMaxDepth = 1000;
// Digits accumulate with a clamp at this value, so param * 10 never overflows and the result still
// fits an int: "\fs99999999999" yields 1000000000.
constexpr long long kParamLimit = 1'000'000'000;
constexpr int kMaxUnicodeSkip = 255;
constexpr int kDefaultHalfPoints = 24;  // RTF's default size: 12 points
constexpr char32_t kReplacement = 0xFFFD;

enum class Dest : std::uint8_t { Text, FontTable, ColorTable, Skip };

// A new group starts as a copy of the enclosing state; popping it restores the enclosing state
// unchanged.
struct GroupState {
    Dest dest = Dest::Text;
    int font = -1;  // RTF font number; -1 for the \deff font
    int halfPoints = kDefaultHalfPoints;
    int color = -1;  // colour-table index; -1 for "auto"
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    bool hidden = false;
    int unicodeSkip = 1;  // \ucN
};

struct FontEntry {
    std::u32string name;
    int charset = -1;  // -1: no \fcharset given
    // Set by a literal ';' or by the closing of the entry's group; later characters then no longer
    // join the name.
    bool closed = false;
};

enum class Kw : std::uint8_t {
    FontTable,
    ColorTable,
    SkipDestination,
    AnsiCodePage,
    Mac,
    DefaultFont,
    Font,
    FontCharset,
    Red,
    Green,
    Blue,
    FontSize,
    Bold,
    Italic,
    Underline,
    UnderlineNone,
    Strike,
    Hidden,
    Color,
    Plain,
    Par,
    Line,
    Tab,
    Unicode,
    UnicodeSkip,
    Bin,
    Char,
};

struct Keyword {
    Kw kw;
    char32_t ch = 0;  // for Kw::Char
};

// Control words by group, separated by spaces.
// The underline styles: all of them underline.
constexpr std::string_view kUnderlineWords =
    "ul uld uldash uldashd uldashdd uldb ulhwave ulldash ulth ulthd ulthdash ulthdashd "
    "ulthdashdd ulthldash ululdbwave ulw ulwave";
// Destinations whose content is not text of the document.
constexpr std::string_view kSkippedDestinations =
    "info stylesheet pict object objdata header headerl headerr headerf footer footerl "
    "footerr footerf footnote annotation atnid atnauthor atndate atnref listtable "
    "listoverridetable listtext pntext pntxta pntxtb revtbl rsidtbl generator xmlnstbl "
    "themedata colorschememapping latentstyles datastore filetbl fldinst bkmkstart bkmkend "
    "nonshppict shp shpinst xe tc txe mmathPr userprops docvar private template ftnsep "
    "ftnsepc ftncn aftnsep aftnsepc aftncn pgdsctbl falt panose fontemb fontfile protusertbl "
    "passwordhash wgrffmtfilter background formfield author operator title subject keywords "
    "comment doccomm company creatim revtim printim buptim";

// Splits on single spaces, and the last word runs to the end. emplace keeps an existing entry, so
// a word already in the table is not overridden.
void addWords(std::unordered_map<std::string_view, Keyword>& table, std::string_view words,
              Keyword k) {
    while (!words.empty()) {
        const std::size_t space = words.find(' ');
        table.emplace(words.substr(0, space), k);
        words = space == std::string_view::npos ? std::string_view() : words.substr(space + 1);
    }
}

const std::unordered_map<std::string_view, Keyword>& keywords() {
    // Built once, on the first call.
    static const std::unordered_map<std::string_view, Keyword> table = [] {
        std::unordered_map<std::string_view, Keyword> t{
            {"fonttbl", {Kw::FontTable}},
            {"colortbl", {Kw::ColorTable}},
            {"ansicpg", {Kw::AnsiCodePage}},
            {"mac", {Kw::Mac}},
            {"deff", {Kw::DefaultFont}},
            {"f", {Kw::Font}},
            {"fcharset", {Kw::FontCharset}},
            {"red", {Kw::Red}},
            {"green", {Kw::Green}},
            {"blue", {Kw::Blue}},
            {"fs", {Kw::FontSize}},
            {"b", {Kw::Bold}},
            {"i", {Kw::Italic}},
            {"ulnone", {Kw::UnderlineNone}},
            {"strike", {Kw::Strike}},
            {"striked", {Kw::Strike}},
            {"v", {Kw::Hidden}},
            {"cf", {Kw::Color}},
            {"plain", {Kw::Plain}},
            {"par", {Kw::Par}},
            {"line", {Kw::Line}},
            {"row", {Kw::Line}},
            {"nestrow", {Kw::Line}},
            {"tab", {Kw::Tab}},
            {"cell", {Kw::Tab}},
            {"nestcell", {Kw::Tab}},
            {"u", {Kw::Unicode}},
            {"uc", {Kw::UnicodeSkip}},
            {"bin", {Kw::Bin}},
            {"emdash", {Kw::Char, 0x2014}},
            {"endash", {Kw::Char, 0x2013}},
            {"emspace", {Kw::Char, 0x2003}},
            {"enspace", {Kw::Char, 0x2002}},
            {"bullet", {Kw::Char, 0x2022}},
            {"lquote", {Kw::Char, 0x2018}},
            {"rquote", {Kw::Char, 0x2019}},
            {"ldblquote", {Kw::Char, 0x201C}},
            {"rdblquote", {Kw::Char, 0x201D}},
        };
        addWords(t, kUnderlineWords, Keyword{Kw::Underline});
        addWords(t, kSkippedDestinations, Keyword{Kw::SkipDestination});
        return t;
    }();
    return table;
}

// The charset whose code page is the given Windows code page, or -1.
int charsetOfCodePage(long long codePage) {
    // An unlisted code page gives -1, which leaves ansiCharset_ unset so byteCharset falls back to
    // kDefaultCharset.
    switch (codePage) {
        case 1252:
            return 0;
        case 10000:
            return 77;
        case 932:
            return 128;
        case 949:
            return 129;
        case 1361:
            return 130;
        case 936:
            return 134;
        case 950:
            return 136;
        case 1253:
            return 161;
        case 1254:
            return 162;
        case 1258:
            return 163;
        case 1255:
            return 177;
        case 1256:
            return 178;
        case 1257:
            return 186;
        case 1251:
            return 204;
        case 874:
            return 222;
        case 1250:
            return 238;
        case 866:
            return 255;
        default:
            return -1;
    }
}

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    // -1 lets hexByte reject a broken \'hh escape.
    return -1;
}

std::u32string trimSpaces(const std::u32string& s) {
    // Only U+0020 is trimmed; a name of nothing but spaces becomes empty.
    const std::size_t first = s.find_first_not_of(U' ');
    if (first == std::u32string::npos) return {};
    return s.substr(first, s.find_last_not_of(U' ') - first + 1);
}

class Reader {
  public:
    explicit Reader(std::string_view in) : in_(in) {}

    RichTextDocument run() {
        const std::size_t start = in_.find_first_not_of(" \t\r\n");
        if (start == std::string_view::npos || in_.substr(start, 5) != "{\\rtf") {
            throw RtfError("not an RTF document: it does not start with \"{\\rtf\"");
        }
        // The opening '{' is taken as the outermost group, the stack's base entry, rather than
        // being pushed by openGroup.
        pos_ = start + 1;
        // The stack never holds more than kMaxDepth entries, so this one reservation covers every
        // push.
        stack_.reserve(kMaxDepth);
        stack_.emplace_back();
        // Reading stops at the end of the input or at the '}' closing the outermost group;
        // anything after that is ignored.
        while (pos_ < in_.size() && !done_) {
            const char c = in_[pos_++];
            switch (c) {
                case '{':
                    openGroup();
                    break;
                case '}':
                    closeGroup();
                    break;
                case '\\':
                    control();
                    break;
                case '\r':
                case '\n':
                    break;  // line breaks of the file are not text
                default:
                    byte(static_cast<std::uint8_t>(c), true);
                    break;
            }
        }
        // A double-byte lead left without its second byte becomes U+FFFD rather than being lost.
        dropPendingLead();
        if (pendingHigh_ != 0) emit(kReplacement, false);

        // A final \par is the end mark of the text, not a line break; its
        // format is the document's default format.
        CharFormat defaultFormat;
        // Only a trailing \par counts as the end mark; "{\rtf1 ab\par}" reads as "ab", while
        // "{\rtf1 ab\line}" keeps "ab\n". runFormat_ is the format that was in effect at that
        // \par.
        if (endsWithPar_ && !runText_.empty() && runText_.back() == U'\n') {
            runText_.pop_back();
            defaultFormat = runFormat_;
        } else {
            // Otherwise the formatting in effect where the input stopped becomes the default
            // format.
            defaultFormat = currentFormat();
        }
        flushRun();
        doc_.setDefaultFormat(std::move(defaultFormat));
        return std::move(doc_);
    }

  private:
    GroupState& top() { return stack_.back(); }

    void openGroup() {
        endUnit();
        if (stack_.size() >= kMaxDepth) {
            ++excessDepth_;  // merged into the deepest group
            return;
        }
        const GroupState inner = stack_.back();
        // The new group inherits the destination and all character formatting; nothing changes, so
        // dirty_ stays as it is.
        stack_.push_back(inner);
    }

    void closeGroup() {
        endUnit();
        // Braces counted beyond the depth limit are balanced first, before any real group is
        // popped.
        if (excessDepth_ > 0) {
            --excessDepth_;
            return;
        }
        if (stack_.size() == 1) {
            done_ = true;  // the outermost group ends the document
            return;
        }
        const Dest closing = top().dest;
        stack_.pop_back();
        // A font-table group may close without a ';', as in "{\f0 Arial}"; the entry still ends
        // there.
        if (closing == Dest::FontTable) closeFontEntry();
        // The restored group may format differently, so the format is recomputed on next use.
        dirty_ = true;
    }

    // A brace ends a pending \uN fallback and a pending double-byte lead.
    void endUnit() {
        skip_ = 0;
        dropPendingLead();
    }

    // After the backslash.
    void control() {
        if (pos_ >= in_.size()) return;
        const char c = in_[pos_];
        // A backslash followed by anything but a letter is a control symbol.
        if (!isAsciiLetter(c)) {
            ++pos_;
            symbol(c);
            return;
        }
        const std::size_t start = pos_;
        while (pos_ < in_.size() && isAsciiLetter(in_[pos_]))
            ++pos_;
        const std::string_view name = in_.substr(start, pos_ - start);
        bool negative = false;
        // A '-' is a sign only when a digit follows it.
        if (pos_ + 1 < in_.size() && in_[pos_] == '-' && isAsciiDigit(in_[pos_ + 1])) {
            negative = true;
            ++pos_;
        }
        bool hasParam = false;
        long long param = 0;
        while (pos_ < in_.size() && isAsciiDigit(in_[pos_])) {
            hasParam = true;
            param = std::min(param * 10 + (in_[pos_] - '0'), kParamLimit);
            ++pos_;
        }
        if (negative) param = -param;
        // One space after a control word is its delimiter, not text.
        if (pos_ < in_.size() && in_[pos_] == ' ') ++pos_;  // the delimiter

        auto it = keywords().find(name);
        if (it == keywords().end()) {
            consumeSkip();  // an unknown word still counts as a fallback unit
            return;
        }
        word(it->second, hasParam, param);
    }

    void word(Keyword k, bool hasParam, long long param) {
        // \bin is handled before the fallback check because its bytes must be skipped in any case;
        // the count is limited to the bytes left, and a negative or missing count skips none.
        if (k.kw == Kw::Bin) {
            // Binary data: skipped raw, whatever it holds.
            const long long n = hasParam ? std::max(param, 0LL) : 0;
            pos_ += static_cast<std::size_t>(
                std::min<long long>(n, static_cast<long long>(in_.size() - pos_)));
            consumeSkip();
            return;
        }
        if (consumeSkip()) return;
        dropPendingLead();
        GroupState& g = top();
        const int value = static_cast<int>(param);
        // "\b" and "\b1" turn bold on, "\b0" turns it off.
        const bool on = !hasParam || param != 0;
        // Skipped groups ignore every word, the colour table takes only components, and the font
        // table takes a few words; only text falls through.
        switch (g.dest) {
            case Dest::Skip:
                return;
            case Dest::ColorTable:
                if (k.kw == Kw::Red) red_ = std::clamp(value, 0, 255);
                if (k.kw == Kw::Green) green_ = std::clamp(value, 0, 255);
                if (k.kw == Kw::Blue) blue_ = std::clamp(value, 0, 255);
                if (k.kw == Kw::Red || k.kw == Kw::Green || k.kw == Kw::Blue) colorGiven_ = true;
                return;
            case Dest::FontTable:
                if (k.kw == Kw::Font) {
                    // std::map's operator[] creates the entry, and its address stays valid as
                    // other entries are added; "\f" without a number means font 0.
                    entry_ = &fonts_[hasParam ? value : 0];
                    *entry_ = FontEntry{};  // a number defined again starts afresh
                    dirty_ = true;
                } else if (k.kw == Kw::FontCharset && entry_ != nullptr) {
                    // A charset outside 0..255 counts as none given, so bytes in the name fall
                    // back to \ansicpg.
                    entry_->charset = value >= 0 && value <= 255 ? value : -1;
                    dirty_ = true;
                } else if (k.kw == Kw::Unicode) {
                    unicode(param);
                    skip_ = g.unicodeSkip;
                } else if (k.kw == Kw::UnicodeSkip) {
                    g.unicodeSkip = std::clamp(value, 0, kMaxUnicodeSkip);
                } else if (k.kw == Kw::SkipDestination) {
                    g.dest = Dest::Skip;
                } else if (k.kw == Kw::Char) {
                    emit(k.ch, false);
                }
                return;
            case Dest::Text:
                break;
        }
        switch (k.kw) {
            case Kw::FontTable:
                g.dest = Dest::FontTable;
                // Clearing entry_ keeps text read before the first \f out of any entry.
                entry_ = nullptr;
                break;
            case Kw::ColorTable:
                g.dest = Dest::ColorTable;
                red_ = green_ = blue_ = 0;
                colorGiven_ = false;
                break;
            case Kw::SkipDestination:
                g.dest = Dest::Skip;
                break;
            case Kw::AnsiCodePage:
                ansiCharset_ = charsetOfCodePage(param);
                break;
            case Kw::Mac:
                ansiCharset_ = charsetOfCodePage(10000);
                break;
            case Kw::DefaultFont:
                deff_ = value;
                break;
            case Kw::Font:
                g.font = hasParam ? value : 0;
                break;
            case Kw::FontSize:
                // A bare \fs returns to the default of 24 half points.
                g.halfPoints = hasParam ? value : kDefaultHalfPoints;
                break;
            case Kw::Bold:
                g.bold = on;
                break;
            case Kw::Italic:
                g.italic = on;
                break;
            case Kw::Underline:
                g.underline = on;
                break;
            case Kw::UnderlineNone:
                g.underline = false;
                break;
            case Kw::Strike:
                g.strikeOut = on;
                break;
            case Kw::Hidden:
                g.hidden = on;
                break;
            case Kw::Color:
                g.color = hasParam ? value : 0;
                break;
            case Kw::Plain: {
                GroupState plain;
                plain.dest = g.dest;
                plain.unicodeSkip = g.unicodeSkip;
                g = plain;
                break;
            }
            case Kw::Par:
                // \par sets endsWithPar_, which run() uses to recognise the end mark; \line clears
                // it.
                lineBreak(true);
                break;
            case Kw::Line:
                lineBreak(false);
                break;
            case Kw::Tab:
                emit(U'\t', false);
                break;
            case Kw::Char:
                emit(k.ch, false);
                break;
            case Kw::Unicode:
                unicode(param);
                skip_ = g.unicodeSkip;
                break;
            case Kw::UnicodeSkip:
                g.unicodeSkip = std::clamp(value, 0, kMaxUnicodeSkip);
                break;
            case Kw::FontCharset:
            case Kw::Red:
            case Kw::Green:
            case Kw::Blue:
            case Kw::Bin:
                break;
        }
        // dirty_ is set even for words that change nothing; currentFormat bumps formatVersion_
        // only when the format really differs, so no needless run starts.
        dirty_ = true;
    }

    // A control symbol: backslash and one character that is not a letter.
    void symbol(char c) {
        if (c == '\'') {
            hexByte();
            return;
        }
        if (c == '*') {
            // A starred group is always skipped, even when it holds a word this reader knows.
            top().dest = Dest::Skip;  // no destination of ours is starred
            return;
        }
        if (c == '\r' || c == '\n') {
            // A backslash followed by a CR or LF byte counts as \par.
            word(Keyword{Kw::Par}, false, 0);  // a backslash ending a line is \par
            return;
        }
        if (consumeSkip()) return;
        dropPendingLead();
        switch (c) {
            case '\\':
            case '{':
            case '}':
                emit(static_cast<char32_t>(c), false);
                break;
            case '~':
                emit(0x00A0, false);
                break;  // non-breaking space
            case '-':
                emit(0x00AD, false);
                break;  // optional hyphen
            case '_':
                emit(0x2011, false);
                break;  // non-breaking hyphen
            default:
                break;
        }
    }

    // After "\'": two hex digits; a broken escape is dropped.
    void hexByte() {
        // With fewer than two bytes left, the rest of the input is dropped.
        if (pos_ + 2 > in_.size()) {
            pos_ = in_.size();
            return;
        }
        const int hi = hexValue(in_[pos_]);
        const int lo = hexValue(in_[pos_ + 1]);
        if (hi < 0 || lo < 0) {
            // Nothing is advanced, so the characters after \' are read again as ordinary text.
            consumeSkip();
            return;
        }
        pos_ += 2;
        // Passed as not literal, so an escaped ';' never ends a table entry.
        byte(static_cast<std::uint8_t>(hi << 4 | lo), false);
    }

    // A byte of text, from the file itself (`literal`) or from \'hh.
    void byte(std::uint8_t b, bool literal) {
        if (consumeSkip()) return;
        const int charset = byteCharset();
        // The byte after a lead byte completes the pair whatever its value; a pair its code page
        // lacks becomes U+FFFD.
        if (pendingLead_ >= 0) {
            const auto lead = static_cast<std::uint8_t>(pendingLead_);
            pendingLead_ = -1;
            emit(decodeBytePair(lead, b, charset).value_or(kReplacement), false);
            return;
        }
        // Raw control bytes of the file other than tab are dropped; control bytes from \'hh reach
        // emit.
        if (literal && b < 0x20) {
            if (b == '\t') emit(U'\t', true);  // other control bytes of the file are not text
            return;
        }
        if (b < 0x80) {
            emit(b, literal);
        } else if (isLeadByte(b, charset)) {
            pendingLead_ = b;
        } else {
            emit(decodeByte(b, charset).value_or(kReplacement), false);
        }
    }

    void dropPendingLead() {
        if (pendingLead_ < 0) return;
        pendingLead_ = -1;
        emit(kReplacement, false);
    }

    bool consumeSkip() {
        if (skip_ <= 0) return false;
        --skip_;
        return true;
    }

    // \uN: a signed 16-bit UTF-16 unit; surrogate halves are paired.
    void unicode(long long n) {
        if (n < 0) n += 0x10000;
        if (n < 0 || n > 0xFFFF) n = kReplacement;
        auto unit = static_cast<char32_t>(n);
        if (unit >= 0xD800 && unit <= 0xDBFF) {
            if (pendingHigh_ != 0) emit(kReplacement, false);
            pendingHigh_ = unit;
            return;
        }
        if (unit >= 0xDC00 && unit <= 0xDFFF) {
            if (pendingHigh_ == 0) {
                emit(kReplacement, false);
            } else {
                const char32_t high = pendingHigh_;
                pendingHigh_ = 0;
                // High 0xD83D and low 0xDE00 give 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
                emit(0x10000 + ((high - 0xD800) << 10) + (unit - 0xDC00), false);
            }
            return;
        }
        // Symbol fonts' characters often come as U+F020..U+F0FF; they stand
        // for the byte in their low half.
        if (unit >= 0xF020 && unit <= 0xF0FF && top().dest == Dest::Text &&
            currentFormat().charset == kSymbolCharset) {
            unit =
                decodeByte(static_cast<std::uint8_t>(unit & 0xFF), kSymbolCharset).value_or(unit);
        }
        emit(unit, false);
    }

    // A character for the current destination. `literal` tells a ';' of the
    // file (which ends a table entry) from an escaped one.
    void emit(char32_t ch, bool literal) {
        if (pendingHigh_ != 0) {
            pendingHigh_ = 0;
            emit(kReplacement, false);
        }
        switch (top().dest) {
            case Dest::Text:
                if (ch == U'\n') {
                    lineBreak(false);
                } else if (ch != 0 && ch != U'\r' && !top().hidden) {
                    append(ch);
                    endsWithPar_ = false;
                }
                break;
            case Dest::FontTable:
                // Only a ';' from the file itself ends an entry; an escaped one is kept in the
                // name.
                if (literal && ch == U';') {
                    closeFontEntry();
                } else if (entry_ != nullptr && !entry_->closed && ch >= 0x20) {
                    entry_->name.push_back(ch);
                }
                break;
            case Dest::ColorTable:
                if (literal && ch == U';') {
                    // An entry with no components is "auto": the leading ';' in "{\colortbl
                    // ;\red255...}" makes index 0 auto.
                    colors_.push_back(colorGiven_ ? std::optional<Color>(rgb(red_, green_, blue_))
                                                  : std::nullopt);
                    red_ = green_ = blue_ = 0;
                    colorGiven_ = false;
                    // A \cf read earlier may now resolve to a colour, so the format is recomputed.
                    dirty_ = true;
                }
                break;
            case Dest::Skip:
                break;
        }
    }

    void lineBreak(bool paragraph) {
        // Breaks inside tables, skipped groups or hidden text are dropped.
        if (top().dest != Dest::Text || top().hidden) return;
        append(U'\n');
        endsWithPar_ = paragraph;
    }

    void closeFontEntry() {
        if (entry_ == nullptr) return;
        entry_->closed = true;
        dirty_ = true;
    }

    void append(char32_t ch) {
        // Called for its side effect: a changed format bumps formatVersion_, and a mismatch here
        // starts a new run. runVersion_ starts at 0 against 1, so the first character always opens
        // a run.
        currentFormat();
        if (runVersion_ != formatVersion_) {
            flushRun();
            runFormat_ = cached_;
            runVersion_ = formatVersion_;
        }
        runText_.push_back(ch);
    }

    void flushRun() {
        if (!runText_.empty()) doc_.append(runText_, runFormat_);
        runText_.clear();
    }

    const FontEntry* findFont(int number) const {
        auto it = fonts_.find(number);
        return it == fonts_.end() ? nullptr : &it->second;
    }

    // The font of the current text: its own, else the \deff font.
    const FontEntry* textFont() const {
        const GroupState& g = stack_.back();
        // A font number missing from the table falls back to the \deff font; the result is null
        // when that is missing too.
        const FontEntry* e = findFont(g.font >= 0 ? g.font : deff_);
        return e != nullptr ? e : findFont(deff_);
    }

    // The charset whose code page \'hh is read in.
    int byteCharset() const {
        // Inside the font table, the entry being read supplies its own charset, so names are
        // decoded in their own code page.
        const FontEntry* e = stack_.back().dest == Dest::FontTable ? entry_ : textFont();
        if (e != nullptr && e->charset >= 0) return e->charset;
        return ansiCharset_ >= 0 ? ansiCharset_ : kDefaultCharset;
    }

    // The format of the current text, recomputed only after a change.
    const CharFormat& currentFormat() {
        if (!dirty_) return cached_;
        dirty_ = false;
        const GroupState& g = top();
        CharFormat f;
        // Without a font entry, CharFormat's default name and charset stay.
        if (const FontEntry* e = textFont()) {
            f.fontName = utf32ToUtf8(trimSpaces(e->name));
            f.charset = static_cast<std::uint8_t>(e->charset >= 0 ? e->charset : kDefaultCharset);
        }
        // Half points are halved and truncated, then clamped: \fs25 gives 12, and \fs0 or negative
        // sizes give 1.
        f.sizePt = std::clamp(g.halfPoints / 2, kRtfMinSizePt, kRtfMaxSizePt);
        f.bold = g.bold;
        f.italic = g.italic;
        f.underline = g.underline;
        f.strikeOut = g.strikeOut;
        f.color = 0;
        // An index past the table or at an auto entry leaves colour 0, the ink colour.
        if (g.color >= 0 && static_cast<std::size_t>(g.color) < colors_.size() &&
            colors_[g.color]) {
            f.color = *colors_[g.color];
        }
        // The version changes only when the format really differs, which is what lets append keep
        // one run.
        if (f != cached_) {
            cached_ = std::move(f);
            ++formatVersion_;
        }
        return cached_;
    }

    std::string_view in_;
    std::size_t pos_ = 0;
    bool done_ = false;
    std::vector<GroupState> stack_;
    // Depth beyond kMaxDepth; each such brace pair is merged into the deepest group.
    std::size_t excessDepth_ = 0;

    std::map<int, FontEntry> fonts_;
    // Points into fonts_; std::map keeps it valid as entries are added.
    FontEntry* entry_ = nullptr;  // the font-table entry being read
    int deff_ = 0;
    int ansiCharset_ = -1;
    std::vector<std::optional<Color>> colors_;  // nullopt: "auto"
    int red_ = 0, green_ = 0, blue_ = 0;
    bool colorGiven_ = false;

    int skip_ = 0;              // \uN fallback units still to skip
    int pendingLead_ = -1;      // lead byte of a double-byte character
    char32_t pendingHigh_ = 0;  // high surrogate waiting for its low half
    bool endsWithPar_ = false;

    bool dirty_ = true;
    CharFormat cached_;
    // The two versions together tell append whether the current run's format still holds.
    unsigned formatVersion_ = 1;
    unsigned runVersion_ = 0;
    std::u32string runText_;
    CharFormat runFormat_;
    RichTextDocument doc_;
};

}  // namespace

RichTextDocument readRtf(std::string_view rtf) {
    // The budget is charged before any parsing, so oversized text is refused without building a
    // document.
    chargeText(rtf.size());
    return Reader(rtf).run();
}

RichTextDocument readRtfFile(const std::filesystem::path& path) {
    RegularFile file = openRegularFile(path);
    // Held to the budget before a byte is read: a huge file costs nothing.
    if (const std::string refused = textBudgetError(file.size); !refused.empty())
        throw BudgetError(refused);
    std::vector<std::uint8_t> bytes;
    bytes.reserve(static_cast<std::size_t>(file.size));
    // Reading is capped one byte past the budget, and readRtf then charges the bytes actually
    // read.
    readUpTo(file.handle.get(), bytes, kRunTextBudget + 1, path);
    return readRtf(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

}  // namespace velund
