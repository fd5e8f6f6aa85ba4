#include "cli/options.h"

#include "platform/system/ascii.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <sstream>

namespace velund::cli {

namespace {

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

double positive(double v, const std::string& what) {
    if (!(v > 0)) throw UsageError(what + " must be greater than 0");
    return v;
}

double nonNegative(double v, const std::string& what) {
    if (v < 0) throw UsageError(what + " must not be negative");
    return v;
}

ShapeOption parseShape(const std::string& value) {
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
        s.corners = parseInt(v[0], "polygon corner count");
        if (s.corners < 3 || s.corners > 100)
            throw UsageError("polygon corner count must be 3 to 100");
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
        if (s.points.size() < 2) throw UsageError("a polyline needs at least two points");
        if (s.points.size() > 999) throw UsageError("a polyline has at most 999 segments");
    } else {
        throw UsageError("unknown shape '" + kind +
                         "' (use circle, ellipse, rect, polygon or polyline)");
    }
    return s;
}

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
PictureOption parsePicture(const std::string& value) {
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
    while (numbers < 4 && numbers < parts.size() - 1 && isNumber(parts[parts.size() - 1 - numbers]))
        ++numbers;
    if (numbers == 1 || numbers == 3) --numbers;  // a lone number belongs to the path
    PictureOption p;
    std::vector<std::string> values(parts.end() - static_cast<long>(numbers), parts.end());
    parts.resize(parts.size() - numbers);
    for (std::size_t i = 0; i < parts.size(); ++i)
        p.path += (i ? "," : "") + parts[i];
    if (p.path.empty()) throw UsageError("--picture needs a picture file");
    auto percent = [](std::string t, const char* what) {
        if (!t.empty() && t.back() == '%') t.pop_back();
        const int v = parseInt(t, what);
        if (v < 1 || v > 999) throw UsageError(std::string(what) + " must be 1 to 999 %");
        return v;
    };
    if (numbers >= 2) {
        p.widthPct = percent(values[0], "picture width");
        p.heightPct = percent(values[1], "picture height");
    }
    if (numbers == 4) {
        p.offsetXMm = parseNumber(values[2], "picture offset x");
        p.offsetYMm = parseNumber(values[3], "picture offset y");
    }
    return p;
}

double millimetresPerPoint(const std::string& value, const std::string& what) {
    const double v = parseNumber(value, what);
    if (!(v > 0) || v > 100) throw UsageError(what + " must be greater than 0 and at most 100");
    return v;
}

int fontSize(const std::string& value, const std::string& what) {
    const int v = parseInt(value, what);
    if (v < 1 || v > 300) throw UsageError(what + " must be 1 to 300 points");
    return v;
}

}  // namespace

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

int parseInt(const std::string& text, const std::string& what) {
    int v = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size())
        throw UsageError(what + ": '" + text + "' is not a whole number");
    return v;
}

namespace {

// What the output's kind allows: transparency only where the file can hold
// it, and on paths (vector pages, smooth rasters) only the finishing tools
// that are operations on the whole drawing (turning, negative, mirror).
void checkOutputKind(const Options& o) {
    if (o.transparent && (o.format == OutputFormat::Bmp || o.format == OutputFormat::Jpeg))
        throw UsageError(
            "--transparent needs a .png, .svg or .pdf output (BMP and JPEG have no "
            "transparency)");
    const bool vector = isVector(o.format);
    if (o.smooth && vector)
        throw UsageError("--smooth is for rasters: an SVG or PDF seal is smooth at any size");
    if (!vector && !o.smooth) return;
    const std::string what = vector ? "a vector seal (.svg, .pdf)" : "a --smooth picture";
    for (const FinishStep& step : o.finishing) {
        const char* name = nullptr;
        switch (step.kind) {
            case FinishStep::Kind::Blur:
                name = "--blur";
                break;
            case FinishStep::Kind::Inaccuracy:
                name = "--inaccuracy";
                break;
            case FinishStep::Kind::AutoCorrection:
                name = "--auto-correction";
                break;
            case FinishStep::Kind::Fill:
                name = "--fill";
                break;
            case FinishStep::Kind::Rotate:
                if (o.ghosted) name = "--ghosted";
                break;
            case FinishStep::Kind::Negative:
            case FinishStep::Kind::Mirror:
                break;
        }
        if (name != nullptr)
            throw UsageError(std::string(name) +
                             " works on the pixels of a raster and cannot be "
                             "applied to " +
                             what + "; --rotate, --negative and --mirror can");
    }
}

}  // namespace

Options parseOptions(const std::vector<std::string>& args) {
    Options o;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&]() -> const std::string& {
            if (i + 1 >= args.size()) throw UsageError("option " + a + " needs a value");
            return args[++i];
        };
        if (a == "-h" || a == "--help") {
            o.help = true;
        } else if (a == "-o" || a == "--output") {
            o.outputPath = value();
        } else if (a == "--size") {
            o.sizePx = parseInt(value(), "--size");
            if (o.sizePx < kMinSizePx || o.sizePx > kMaxSizePx)
                throw UsageError("--size must be " + std::to_string(kMinSizePx) + " to " +
                                 std::to_string(kMaxSizePx) + " pixels");
        } else if (a == "--shape") {
            o.shape = parseShape(value());
        } else if (a == "--area") {
            const int area = parseInt(value(), "--area");
            if (area < 1 || area > 200) throw UsageError("--area must be 1 to 200 mm");
            o.areaMm = area;
        } else if (a == "--frame") {
            const auto v = split(value(), ',');
            if (v.size() != 3) throw UsageError("--frame expects LINE1,GAP,LINE2 in mm");
            FrameLinesOption f;
            f.line1Mm = nonNegative(parseNumber(v[0], "frame line 1"), "frame line 1");
            f.gapMm = nonNegative(parseNumber(v[1], "frame gap"), "frame gap");
            f.line2Mm = nonNegative(parseNumber(v[2], "frame line 2"), "frame line 2");
            o.frameLines = f;
        } else if (a == "--frame-pictures") {
            const std::string v = value();
            const auto parts = split(v, ',');
            if (parts.size() < 2)
                throw UsageError("--frame-pictures expects COUNT,THICKNESS[,BMP]");
            FramePicturesOption f;
            f.count = parseInt(parts[0], "picture count");
            if (f.count < 1) throw UsageError("picture count must be at least 1");
            f.thicknessMm = nonNegative(parseNumber(parts[1], "picture band thickness"),
                                        "picture band thickness");
            // The path may itself contain commas.
            if (parts.size() > 2) f.bmpPath = v.substr(parts[0].size() + parts[1].size() + 2);
            o.framePictures = f;
        } else if (a == "--uniform") {
            o.uniform = true;
        } else if (a == "--no-uniform") {
            o.uniform = false;
        } else if (a == "--per-side") {
            o.perSide = true;
        } else if (a == "--ink") {
            o.inkColor = parseInk(value());
        } else if (a == "--bmp-bits") {
            o.bmpBits = parseInt(value(), "--bmp-bits");
            if (o.bmpBits != 16 && o.bmpBits != 24) throw UsageError("--bmp-bits must be 16 or 24");
        } else if (a == "--seed") {
            const std::string v = value();
            unsigned long long seed = 0;
            const auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), seed);
            if (v.empty() || ec != std::errc() || end != v.data() + v.size())
                throw UsageError("--seed expects a whole number 0 or more (got '" + v + "')");
            o.seed = seed;
        } else if (a == "--blur" || a == "--inaccuracy") {
            FinishStep step;
            step.kind = a == "--blur" ? FinishStep::Kind::Blur : FinishStep::Kind::Inaccuracy;
            step.direction = parseDirection(value());
            o.finishing.push_back(step);
        } else if (a == "--auto-correction") {
            o.finishing.push_back({FinishStep::Kind::AutoCorrection});
        } else if (a == "--lines") {
            o.correctionLines = parseInt(value(), "--lines");
            if (o.correctionLines < 1 || o.correctionLines > 10000)
                throw UsageError("--lines must be 1 to 10000");
        } else if (a == "--tolerance") {
            o.tolerancePx = parseInt(value(), "--tolerance");
            if (o.tolerancePx < 1 || o.tolerancePx > 20)
                throw UsageError("--tolerance must be 1 to 20 pixels");
        } else if (a == "--fill") {
            const auto v = split(value(), ',');
            if (v.size() != 2) throw UsageError("--fill expects X,Y in raster pixels");
            FinishStep step;
            step.kind = FinishStep::Kind::Fill;
            step.x = parseInt(v[0], "fill x");
            step.y = parseInt(v[1], "fill y");
            o.finishing.push_back(step);
        } else if (a == "--rotate") {
            FinishStep step;
            step.kind = FinishStep::Kind::Rotate;
            step.angle = parseInt(value(), "--rotate");
            if (step.angle < -360 || step.angle > 360)
                throw UsageError("--rotate must be -360 to 360 degrees");
            o.finishing.push_back(step);
        } else if (a == "--ghosted") {
            o.ghosted = true;
        } else if (a == "--negative") {
            o.finishing.push_back({FinishStep::Kind::Negative});
        } else if (a == "--mirror") {
            o.finishing.push_back({FinishStep::Kind::Mirror});
        } else if (a == "--upper") {
            o.text.upper.push_back(value());
        } else if (a == "--lower") {
            o.text.lower.push_back(value());
        } else if (a == "--center" || a == "--centre") {
            o.text.center.push_back(value());
        } else if (a == "--rtf-upper") {
            o.text.rtfUpper = value();
        } else if (a == "--rtf-lower") {
            o.text.rtfLower = value();
        } else if (a == "--rtf-center") {
            o.text.rtfCenter = value();
        } else if (a == "--font") {
            o.text.font = value();
            if (o.text.font.empty()) throw UsageError("--font needs a font name");
        } else if (a == "--font-size") {
            o.text.fontSizePt = fontSize(value(), "--font-size");
        } else if (a == "--bold") {
            o.text.bold = true;
        } else if (a == "--italic") {
            o.text.italic = true;
        } else if (a == "--mm-per-pt") {
            o.text.mmPerPt = millimetresPerPoint(value(), "--mm-per-pt");
        } else if (a == "--center-font") {
            o.text.centerFont = value();
            if (o.text.centerFont.empty()) throw UsageError("--center-font needs a font name");
        } else if (a == "--center-size") {
            o.text.centerSizePt = fontSize(value(), "--center-size");
        } else if (a == "--center-mm-per-pt") {
            o.text.centerMmPerPt = millimetresPerPoint(value(), "--center-mm-per-pt");
        } else if (a == "--split-sides") {
            o.text.splitSides = true;
        } else if (a == "--no-auto-distribution") {
            o.text.noAutoDistribution = true;
        } else if (a == "--picture") {
            o.text.pictures.push_back(parsePicture(value()));
            if (o.text.pictures.size() > 5) throw UsageError("at most five --picture options");
        } else if (a == "--picture-size") {
            // The same numbers as --picture, without a file.
            PictureOption size = parsePicture("-," + value());
            if (size.path != "-" || !size.widthPct)
                throw UsageError("--picture-size expects W%,H%[,DX,DY]");
            size.path.clear();
            o.text.firstPictureSize = size;
        } else if (a == "--no-picture") {
            o.text.noPicture = true;
        } else if (a == "--save-design") {
            o.saveDesignPath = value();
        } else if (a == "-q" || a == "--quiet") {
            o.quiet = true;
        } else if (a == "--transparent") {
            o.transparent = true;
        } else if (a == "--smooth") {
            o.smooth = true;
        } else if (!a.empty() && a[0] == '-' && a != "-") {
            throw UsageError("unknown option " + a + " (see --help)");
        } else {
            if (!o.designPath.empty()) throw UsageError("more than one design file given");
            o.designPath = a;
        }
    }
    if (o.help) return o;
    if (!o.text.upper.empty() && !o.text.rtfUpper.empty())
        throw UsageError("give the upper lines either with --upper or with --rtf-upper");
    if (!o.text.lower.empty() && !o.text.rtfLower.empty())
        throw UsageError("give the lower lines either with --lower or with --rtf-lower");
    if (!o.text.center.empty() && !o.text.rtfCenter.empty())
        throw UsageError("give the centre lines either with --center or with --rtf-center");
    if (o.text.noPicture && (!o.text.pictures.empty() || o.text.firstPictureSize))
        throw UsageError("--no-picture excludes --picture and --picture-size");
    if (o.outputPath.empty() && !o.saveDesignPath.empty()) {
        if (!o.finishing.empty())
            throw UsageError("finishing tools need a picture: give -o OUT.png or another picture");
        return o;
    }
    if (o.outputPath.empty())
        throw UsageError("no output file: give -o OUT.png, .bmp, .jpg, .svg or .pdf");
    const std::string ext = toLowerAscii(o.outputPath);
    for (const FinishStep& step : o.finishing) {
        if (step.kind == FinishStep::Kind::Fill &&
            (step.x < 0 || step.y < 0 || step.x >= o.sizePx || step.y >= o.sizePx))
            throw UsageError("--fill point lies outside the " + std::to_string(o.sizePx) + " x " +
                             std::to_string(o.sizePx) + " raster");
    }
    if (endsWith(ext, ".png")) {
        o.format = OutputFormat::Png;
    } else if (endsWith(ext, ".bmp")) {
        o.format = OutputFormat::Bmp;
    } else if (endsWith(ext, ".jpg") || endsWith(ext, ".jpeg")) {
        o.format = OutputFormat::Jpeg;
    } else if (endsWith(ext, ".svg")) {
        o.format = OutputFormat::Svg;
    } else if (endsWith(ext, ".pdf")) {
        o.format = OutputFormat::Pdf;
    } else {
        throw UsageError("output file must end in .png, .bmp, .jpg, .jpeg, .svg or .pdf");
    }
    checkOutputKind(o);
    return o;
}

void checkLengths(const Options& o, int areaMm) {
    const double limit = static_cast<double>(kMaxLengthInAreas) * areaMm;
    const auto check = [&](double mm, const std::string& what) {
        if (!(std::abs(mm) <= limit)) {
            throw UsageError(what + " must be at most " + std::to_string(static_cast<int>(limit)) +
                             " mm (" + std::to_string(kMaxLengthInAreas) +
                             " times the drawing area of " + std::to_string(areaMm) + " mm)");
        }
    };
    if (o.shape) {
        const ShapeOption& s = *o.shape;
        switch (s.kind) {
            case ShapeOption::Kind::Circle:
                check(s.radiusMm, "--shape circle radius");
                break;
            case ShapeOption::Kind::Polygon:
                check(s.radiusMm, "--shape polygon radius");
                break;
            case ShapeOption::Kind::Ellipse:
            case ShapeOption::Kind::Rectangle: {
                const std::string kind =
                    s.kind == ShapeOption::Kind::Ellipse ? "--shape ellipse" : "--shape rect";
                check(s.radiusXMm, kind + " half width");
                check(s.radiusYMm, kind + " half height");
                break;
            }
            case ShapeOption::Kind::Polyline:
                for (const ShapeOption::PointMm& p : s.points) {
                    check(p.x, "--shape polyline x");
                    check(p.y, "--shape polyline y");
                }
                break;
        }
    }
    if (o.frameLines) {
        check(o.frameLines->line1Mm, "--frame line 1");
        check(o.frameLines->gapMm, "--frame gap");
        check(o.frameLines->line2Mm, "--frame line 2");
    }
    if (o.framePictures) check(o.framePictures->thicknessMm, "--frame-pictures thickness");
    for (const PictureOption& p : o.text.pictures) {
        check(p.offsetXMm, "--picture offset x");
        check(p.offsetYMm, "--picture offset y");
    }
    if (o.text.firstPictureSize) {
        check(o.text.firstPictureSize->offsetXMm, "--picture-size offset x");
        check(o.text.firstPictureSize->offsetYMm, "--picture-size offset y");
    }
}

std::string usageText() {
    return R"(Usage: velund-render [DESIGN] -o OUT.png|.bmp|.jpg|.svg|.pdf [options]
       velund-render [DESIGN] --save-design FILE.q80 [options]

Renders a seal at full resolution: the start-up design, or DESIGN (a .q80
parameter file), changed by the options below; --save-design writes the
design the options built as a parameter file the designer opens. Lengths
are millimetres with '.' as the decimal separator, at most 10 times the
drawing area (--area).

Output:
  -o, --output FILE        picture to write: .png (indexed colour when it has at
                           most 256, with its true size), .bmp (16-bit by
                           default), .jpg, or a vector seal at the drawing
                           area's size: .svg or .pdf (text as outlines, no
                           fonts needed; --size sets the layout's grid)
  --transparent            paper transparent, ink opaque (.png)
  --smooth                 anti-aliased edges: the same layout filled at
                           4 x 4 points a pixel (grey levels, or alpha with
                           --transparent)
  --size N                 side of the square raster in pixels, 250..2800 (1000)
  --bmp-bits 16|24         bits per pixel of BMP output (16)
  --save-design FILE       also (or only) write the design as a .q80 file
  -q, --quiet              no progress bar

Outline:
  --shape circle:R         circle of radius R
  --shape ellipse:RX,RY    ellipse of half width RX and half height RY
  --shape rect:A,B         rectangle of half width A and half height B
  --shape polygon:N,R      regular polygon of N corners (3..100), circumradius R
  --shape polyline:X1,Y1;X2,Y2;...
                           free outline through the points (x right, y down,
                           origin at the centre); closed back to the first point
  --area MM                side of the drawing area, 1..200 mm (40)

Frame:
  --frame L1,GAP,L2        ring lines: outer thickness, gap, inner thickness
  --frame-pictures COUNT,THICKNESS[,BMP]
                           a band of COUNT pictures (the built-in triangle, or
                           the black pixels of BMP) instead of ring lines
  --uniform, --no-uniform  mitred corners between sides (on by default)
  --per-side               COUNT pictures on every side of a segment outline

Text along the outline (one option per row, in order; text is UTF-8):
  --upper TEXT             upper line of the next row, clockwise over the top
  --lower TEXT             lower line of the next row, under the bottom
  --rtf-upper FILE, --rtf-lower FILE
                           formatted lines from an RTF document, one per row
  --font NAME              font of the edge text (Arial)
  --font-size PT           size in points, 1..300 (15)
  --bold, --italic         style of the edge text
  --mm-per-pt X            millimetres per point of the edge text (0.2)
  --split-sides            whole words on whole sides of a segment outline
  --no-auto-distribution   keep natural spacing instead of filling the row

Centre:
  --center TEXT            a centre line (repeat for more lines)
  --rtf-center FILE        formatted centre lines from an RTF document
  --center-font NAME       font of the centre text (Arial)
  --center-size PT         size in points, 1..300 (15)
  --center-mm-per-pt X     millimetres per point of the centre text (0.5)
  --picture BMP[,W%,H%[,DX,DY]]
                           a centre picture (up to five; the first replaces the
                           built-in emblem): its black pixels are ink, W% and H%
                           of the free centre (90), moved DX, DY mm
  --picture-size W%,H%[,DX,DY]
                           size and offset of the first centre picture (the
                           built-in emblem unless --picture gives one)
  --no-picture             no centre picture

Colour:
  --ink RRGGBB             ink colour in hexadecimal (000000)

Finishing, applied to the raster after rendering, in the order given:
  --blur DIR               blur lines converging on DIR: top-left, top,
                           top-right, left, center, right, bottom-left,
                           bottom or bottom-right
  --inaccuracy DIR         thin white gaps converging on DIR
  --auto-correction        blur toward a random side, gaps toward the other
  --fill X,Y               flood-fill the area around pixel X,Y with the ink
  --rotate DEG             turn by whole degrees, -360..360, clockwise
  --negative               invert the colours
  --mirror                 mirror left to right
Settings of the finishing tools (wherever they stand):
  --lines N                lines per blur or gap run, 1..10000 (1000)
  --tolerance PX           how far a blur drags the ink, 1..20 pixels (3)
  --ghosted                rotations leave fading ghosts along the turn
  --seed N                 seed of the random lines, for repeatable output

  -h, --help               this text

Exit status: 0 on success, 1 when rendering or writing fails, 2 on bad
arguments.
)";
}

}  // namespace velund::cli
