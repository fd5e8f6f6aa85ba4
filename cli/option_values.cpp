/*
 * Turns command-line option values into checked numbers, colours, shapes, directions and picture
 * settings. Every malformed or out-of-range value throws UsageError with a message that names the
 * part of the option at fault. The small helpers (parseNumber, parseInt, split, positive, inRange,
 * fileName) are the building blocks that parseShape and parsePicture combine. Limits such as
 * corner counts and percentages come in as a Range from the caller and are not fixed here.
 */
#include "cli/option_values.h"

#include <charconv>
#include <cmath>

#include "platform/system/ascii.h"

namespace velund::cli {

// from_chars takes no leading '+', so it is skipped by hand. The whole text must be used up and
// the result finite, so "+2.5" gives 2.5, while "2.5mm" stops at 'm' and throws.
double parseNumber(const std::string& text, const std::string& what) {
    double v = 0;
    const char* first = text.data();
    const char* last = text.data() + text.size();
    if (first != last && *first == '+') ++first;
    const auto [end, ec] = std::from_chars(first, last, v);
    if (text.empty() || ec != std::errc() || end != last || !std::isfinite(v))
        throw UsageError(what + ": '" + text + "' is not a number");
    return v;
}

// Here a leading '+' is rejected. A value too large for int makes from_chars report an error, so
// it throws rather than wrapping.
int parseInt(const std::string& text, const std::string& what) {
    int v = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size())
        throw UsageError(what + ": '" + text + "' is not a whole number");
    return v;
}

// Empty parts are kept: "a,,b" gives {"a", "", "b"} and "" gives {""}. The result therefore always
// has at least one element, which parsePicture relies on when it subtracts one from the size.
std::vector<std::string> split(const std::string& s, char sep) {
    std::vector<std::string> parts;
    std::string cur;
    for (char c : s) {
        if (c == sep) {
            parts.push_back(cur);
            cur.clear();
        } else {
            cur.push_back(c);
        }
    }
    parts.push_back(cur);
    return parts;
}

bool endsWith(const std::string& s, const std::string& suffix) {
    return s.size() >= suffix.size() &&
           s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// Written as !(v > 0), so zero is rejected as well as negative values.
double positive(double v, const std::string& what) {
    if (!(v > 0)) throw UsageError(what + " must be greater than 0");
    return v;
}

double nonNegative(double v, const std::string& what) {
    if (v < 0) throw UsageError(what + " must not be negative");
    return v;
}

// Only the first colon splits off the kind, and the kind is matched case-insensitively. For
// single-radius kinds both axis radii are set equal to the radius, so callers may read radiusXMm
// and radiusYMm for every kind except polyline.
ShapeOption parseShape(const std::string& value, const Range& corners) {
    const auto colon = value.find(':');
    if (colon == std::string::npos)
        throw UsageError("--shape expects KIND:VALUES, for example circle:19 (got '" + value +
                         "')");
    const std::string kind = toLowerAscii(value.substr(0, colon));
    const std::string rest = value.substr(colon + 1);
    ShapeOption s;
    if (kind == "circle") {
        s.kind = ShapeOption::Kind::Circle;
        s.radiusMm = positive(parseNumber(rest, "circle radius"), "circle radius");
        s.radiusXMm = s.radiusYMm = s.radiusMm;
    } else if (kind == "ellipse" || kind == "rect") {
        const auto v = split(rest, ',');
        if (v.size() != 2) throw UsageError("--shape " + kind + " expects two numbers, X,Y");
        s.kind = kind == "ellipse" ? ShapeOption::Kind::Ellipse : ShapeOption::Kind::Rectangle;
        s.radiusXMm = positive(parseNumber(v[0], kind + " half width"), kind + " half width");
        s.radiusYMm = positive(parseNumber(v[1], kind + " half height"), kind + " half height");
    } else if (kind == "polygon") {
        const auto v = split(rest, ',');
        if (v.size() != 2) throw UsageError("--shape polygon expects N,R");
        s.kind = ShapeOption::Kind::Polygon;
        // The caller's corners range bounds the count, and an empty unit is appended to the range
        // message.
        s.corners = inRange(v[0], "polygon corner count", corners, "");
        s.radiusMm = positive(parseNumber(v[1], "polygon radius"), "polygon radius");
        s.radiusXMm = s.radiusYMm = s.radiusMm;
    } else if (kind == "polyline") {
        s.kind = ShapeOption::Kind::Polyline;
        for (const std::string& p : split(rest, ';')) {
            if (p.empty()) continue;  // allows a trailing ';'
            const auto xy = split(p, ',');
            if (xy.size() != 2) throw UsageError("polyline point '" + p + "' is not X,Y");
            s.points.push_back(
                {parseNumber(xy[0], "polyline x"), parseNumber(xy[1], "polyline y")});
        }
        // The point count is bounded to 2 through 999 after empty parts are dropped.
        if (s.points.size() < 2) throw UsageError("a polyline needs at least two points");
        if (s.points.size() > 999) throw UsageError("a polyline has at most 999 segments");
    } else {
        throw UsageError("unknown shape '" + kind +
                         "' (use circle, ellipse, rect, polygon or polyline)");
    }
    return s;
}

// The leading '#' is optional, and exactly six hex digits must remain. The bytes are swapped from
// RRGGBB to blue-high order: "#FF8000" gives r=0xFF, g=0x80, b=0, returned as 0x0080FF.
unsigned parseInk(const std::string& value) {
    std::string hex = value;
    if (!hex.empty() && hex[0] == '#') hex.erase(0, 1);
    unsigned rgbValue = 0;
    const auto [end, ec] = std::from_chars(hex.data(), hex.data() + hex.size(), rgbValue, 16);
    if (hex.size() != 6 || ec != std::errc() || end != hex.data() + hex.size())
        throw UsageError("--ink expects a colour RRGGBB in hexadecimal (got '" + value + "')");
    const unsigned r = (rgbValue >> 16) & 0xFF, g = (rgbValue >> 8) & 0xFF, b = rgbValue & 0xFF;
    return r | (g << 8) | (b << 16);
}

// The result is the index into kDirectionNames, 0 to 8. Matching ignores case, and the spelling
// "centre" is accepted as "center".
int parseDirection(const std::string& value) {
    std::string name = toLowerAscii(value);
    if (name == "centre") name = "center";
    for (int i = 0; i < 9; ++i) {
        if (name == kDirectionNames[i]) return i;
    }
    throw UsageError("unknown direction '" + value +
                     "' (use top-left, top, top-right, left, center, right, bottom-left, "
                     "bottom or bottom-right)");
}

// BMP[,WIDTH%,HEIGHT%[,DX,DY]]: numbers are taken from the right, so the
// path itself may hold commas.
PictureOption parsePicture(const std::string& value, const Range& percent) {
    auto parts = split(value, ',');
    auto isNumber = [](std::string t) {
        if (!t.empty() && t.back() == '%') t.pop_back();
        try {
            parseNumber(t, "");
            return true;
        } catch (const UsageError&) {
            return false;
        }
    };
    std::size_t numbers = 0;
    // Trailing parts that parse as numbers (an optional '%' allowed) are counted, at most four,
    // and the first part is never counted.
    while (numbers < 4 && numbers < parts.size() - 1 && isNumber(parts[parts.size() - 1 - numbers]))
        ++numbers;
    // For example, "x,1,2,3" counts 3, drops to 2, and gives path "x,1" with width 2 and height 3.
    // "a,b,50" drops to 0, so the whole string is the path.
    if (numbers == 1 || numbers == 3) --numbers;  // a lone number belongs to the path
    PictureOption p;
    std::vector<std::string> values(parts.end() - static_cast<long>(numbers), parts.end());
    parts.resize(parts.size() - numbers);
    for (std::size_t i = 0; i < parts.size(); ++i)
        p.path += (i ? "," : "") + parts[i];
    // This rejects an empty path such as in ",50,60".
    fileName(p.path, "--picture");
    auto pct = [&](std::string t, const char* what) {
        if (!t.empty() && t.back() == '%') t.pop_back();
        return inRange(t, what, percent, " %");
    };
    // Only width and height are checked against the percent range; the offsets are any finite
    // number.
    if (numbers >= 2) {
        p.widthPct = pct(values[0], "picture width");
        p.heightPct = pct(values[1], "picture height");
    }
    if (numbers == 4) {
        p.offsetXMm = parseNumber(values[2], "picture offset x");
        p.offsetYMm = parseNumber(values[3], "picture offset y");
    }
    return p;
}

double millimetresPerPoint(const std::string& value, const std::string& what) {
    const double v = parseNumber(value, what);
    // The accepted range is greater than 0 and at most 100, so 100 passes and 0 fails.
    if (!(v > 0) || v > 100) throw UsageError(what + " must be greater than 0 and at most 100");
    return v;
}

// The unit is appended to the error text after the maximum, for example " %" gives "must be 1 to
// 400 %".
int inRange(const std::string& text, const std::string& what, const Range& range,
            const std::string& unit) {
    const int v = parseInt(text, what);
    if (v < range.min || v > range.max)
        throw UsageError(what + " must be " + std::to_string(range.min) + " to " +
                         std::to_string(range.max) + unit);
    return v;
}

std::string fileName(const std::string& text, const std::string& what) {
    // Only emptiness is checked here; the text is returned unchanged.
    if (text.empty()) throw UsageError("empty file name for " + what);
    return text;
}

}  // namespace velund::cli
