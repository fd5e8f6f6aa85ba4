/*
 * Declares every command-line option as a list of headed groups. Each entry holds its names, its
 * value placeholder, its help text, an optional accessor that picks its Range out of OptionRanges,
 * and a setter that parses the value into Options and throws UsageError on bad input. optionTable
 * builds the list once. usageText walks the same list: it fills {range} and {initial} from the
 * ranges it is given and wraps each help text into a column, so the setters and the help come from
 * one source.
 */
#include "cli/option_table.h"

#include <charconv>
#include <sstream>

#include "cli/option_values.h"
#include "model/seal_design.h"
#include "platform/system/version.h"
#include "stamp/placement.h"
#include "stamp/stamp_error.h"

namespace velund::cli {

namespace {

using Set = std::function<void(Options&, const std::string&, const Range&)>;

// A null range accessor marks the entry as unranged; usageText then leaves its help text
// untouched.
OptionEntry option(std::string names, std::string value, std::string help, Set set) {
    return {std::move(names), std::move(value), std::move(help), nullptr, std::move(set)};
}

// The lambda captures the member pointer, and r.*range selects that one field, e.g. &R::rasterPx
// picks r.rasterPx.
OptionEntry ranged(std::string names, std::string value, std::string help,
                   Range OptionRanges::*range, Set set) {
    return {std::move(names), std::move(value), std::move(help),
            [range](const OptionRanges& r) { return r.*range; }, std::move(set)};
}

// For switches that take no value: the step carries only its kind, and all its other fields keep
// their defaults.
OptionEntry finishing(std::string names, std::string value, std::string help,
                      FinishStep::Kind kind) {
    return option(
        std::move(names), std::move(value), std::move(help),
        [kind](Options& o, const std::string&, const Range&) { o.finishing.push_back({kind}); });
}

// Exactly three parts, each a non-negative number: "1,0.5,1" is accepted, while "1,2" and
// "1,2,3,4" are refused.
FrameLinesOption frameLines(const std::string& value) {
    const auto v = split(value, ',');
    if (v.size() != 3) throw UsageError("--frame expects LINE1,GAP,LINE2 in mm");
    FrameLinesOption f;
    f.line1Mm = nonNegative(parseNumber(v[0], "frame line 1"), "frame line 1");
    f.gapMm = nonNegative(parseNumber(v[1], "frame gap"), "frame gap");
    f.line2Mm = nonNegative(parseNumber(v[2], "frame line 2"), "frame line 2");
    return f;
}

// COUNT,THICKNESS[,BMP] of a band of pictures, for `option`.
FramePicturesOption framePictures(const std::string& value,
                                  const std::string& option = "--frame-pictures") {
    const auto parts = split(value, ',');
    if (parts.size() < 2) throw UsageError(option + " expects COUNT,THICKNESS[,BMP]");
    FramePicturesOption f;
    // A count below 1 is refused; the thickness only has to be non-negative.
    f.count = parseInt(parts[0], "picture count");
    if (f.count < 1) throw UsageError("picture count must be at least 1");
    f.thicknessMm =
        nonNegative(parseNumber(parts[1], "picture band thickness"), "picture band thickness");
    // The path may itself contain commas.
    if (parts.size() > 2)
        f.bmpPath = fileName(value.substr(parts[0].size() + parts[1].size() + 2), option);
    return f;
}

UnderlinePicturesOption underlinePictures(const std::string& value) {
    const auto parts = split(value, ',');
    if (parts.size() < 3)
        throw UsageError("--underline-pictures expects ROW,COUNT,THICKNESS[,BMP]");
    UnderlinePicturesOption u;
    u.row = parseInt(parts[0], "underline row");
    // Row numbers are counted from 1 up to kRowCount.
    if (u.row < 1 || u.row > kRowCount)
        throw UsageError("underline row must be 1 to " + std::to_string(kRowCount));
    // The rest is the band, as --frame-pictures writes it.
    u.band = framePictures(value.substr(parts[0].size() + 1), "--underline-pictures");
    return u;
}

unsigned long long seed(const std::string& v) {
    unsigned long long seed = 0;
    // from_chars refuses a sign and any number beyond unsigned long long; the end check refuses
    // trailing text such as "12a".
    const auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), seed);
    if (v.empty() || ec != std::errc() || end != v.data() + v.size())
        throw UsageError("--seed expects a whole number 0 or more (got '" + v + "')");
    return seed;
}

FinishStep directed(FinishStep::Kind kind, const std::string& value) {
    FinishStep step;
    step.kind = kind;
    step.direction = parseDirection(value);
    return step;
}

FinishStep fill(const std::string& value) {
    const auto v = split(value, ',');
    // Exactly two parts; the coordinates are not range-checked here.
    if (v.size() != 2) throw UsageError("--fill expects X,Y in raster pixels");
    FinishStep step;
    step.kind = FinishStep::Kind::Fill;
    step.x = parseInt(v[0], "fill x");
    step.y = parseInt(v[1], "fill y");
    return step;
}

// "A-B" or "N": rows counted from 1.
void parseRowSpan(const std::string& value, MergeOption& merge) {
    // "3-7" gives rows 3 to 7, "5" gives row 5 alone, and a third part such as "1-2-3" is refused.
    const auto ends = split(value, '-');
    const auto row = [&](const std::string& text) {
        const int n = parseInt(text, "--rows");
        if (n < 1) throw UsageError("--rows counts rows from 1 (got '" + value + "')");
        return static_cast<std::size_t>(n);
    };
    if (ends.size() == 1) {
        merge.firstRow = merge.lastRow = row(ends[0]);
    } else if (ends.size() == 2) {
        merge.firstRow = row(ends[0]);
        merge.lastRow = row(ends[1]);
    } else {
        throw UsageError("--rows expects A-B or N (got '" + value + "')");
    }
    // Both ends were set just above, so dereferencing is sound; "7-3" is refused here.
    if (*merge.lastRow < *merge.firstRow)
        throw UsageError("--rows " + value + ": the last row comes before the first");
}

std::string fontName(const std::string& value, const std::string& what) {
    // An empty name is refused; any other text is kept as given.
    if (value.empty()) throw UsageError(what + " needs a font name");
    return value;
}

// The groups and entries appear in the help in this order.
std::vector<OptionGroup> buildTable() {
    using K = FinishStep::Kind;
    using R = OptionRanges;
    std::vector<OptionGroup> t;
    t.push_back(
        {"Output:",
         {
             option("-o,--output", "FILE",
                    "picture to write: .png (indexed colour when it has at most 256, with its "
                    "true size), .bmp (16-bit by default), .jpg, or a vector seal at the drawing "
                    "area's size: .svg or .pdf (text as outlines, no fonts needed; the raster "
                    "size sets the layout's grid)",
                    [](Options& o, const std::string& v, const Range&) {
                        o.outputPath = fileName(v, "--output");
                    }),
             option("--transparent", "",
                    "paper transparent, ink opaque (.png; vector seals are transparent "
                    "anyway)",
                    [](Options& o, const std::string&, const Range&) { o.transparent = true; }),
             option("--smooth", "",
                    "anti-aliased edges: the same layout, each pixel's grey level (or alpha "
                    "with --transparent) the share of its area the ink covers",
                    [](Options& o, const std::string&, const Range&) { o.smooth = true; }),
             option("--paper", "",
                    "a white page behind a vector seal's ink (.svg, .pdf); without it the "
                    "page is transparent: only the ink is painted",
                    [](Options& o, const std::string&, const Range&) { o.paper = true; }),
             option("--plate", "",
                    "the engraver's plate: the seal's ink mirrored left to right, all black, "
                    "on a transparent page, ready for a laser or cutting program (.svg, .pdf, "
                    ".png)",
                    [](Options& o, const std::string&, const Range&) { o.plate = true; }),
             ranged("--size", "N",
                    "side of the square raster in pixels, {range} (the design's; {initial} in "
                    "a new one)",
                    &R::rasterPx,
                    [](Options& o, const std::string& v, const Range& r) {
                        // inRange checks the value against the r passed to the setter, and the
                        // unit text goes into its message.
                        o.sizePx = inRange(v, "--size", r, " pixels");
                    }),
             option("--dpi", "N",
                    "the raster's side from a resolution instead: the drawing area in mm x N / "
                    "25.4, rounded (40 mm at 600 dpi: 945 pixels); with --stamp-onto, the "
                    "resolution of a scan that declares none (pHYs or JFIF density)",
                    [](Options& o, const std::string& v, const Range&) {
                        o.dpi = parseInt(v, "--dpi");
                        // Only a lower bound is checked here.
                        if (*o.dpi < 1) throw UsageError("--dpi must be at least 1");
                    }),
             option("--bmp-bits", "16|24", "bits per pixel of BMP output (16)",
                    [](Options& o, const std::string& v, const Range&) {
                        o.bmpBits = parseInt(v, "--bmp-bits");
                        // Only 16 and 24 are accepted.
                        if (o.bmpBits != 16 && o.bmpBits != 24)
                            throw UsageError("--bmp-bits must be 16 or 24");
                    }),
             option("--save-design", "FILE", "also (or only) write the design as a .q80 file",
                    [](Options& o, const std::string& v, const Range&) {
                        o.saveDesignPath = fileName(v, "--save-design");
                    }),
             option("-q,--quiet", "", "no progress bar and no warnings",
                    [](Options& o, const std::string&, const Range&) { o.quiet = true; }),
         }});
    t.push_back(
        {"Sample designs:",
         {
             option("--list-samples", "",
                    "list the sample designs: number, name, title and description",
                    [](Options& o, const std::string&, const Range&) { o.listSamples = true; }),
             option("--sample", "NAME",
                    "start from the sample design NAME (or its number in --list-samples) "
                    "instead of DESIGN",
                    [](Options& o, const std::string& v, const Range&) {
                        // The name or number is resolved later, in main through sampleFile; here
                        // only an empty value is refused.
                        if (v.empty()) throw UsageError("--sample needs a sample's name");
                        o.sample = v;
                    }),
         }});
    t.push_back(
        {"Outline:",
         {
             ranged("--shape", "KIND:VALUES",
                    "circle:R  a circle of radius R\n"
                    "ellipse:RX,RY  half width RX, half height RY\n"
                    "rect:A,B  a rectangle of half width A, half height B\n"
                    "polygon:N,R  N corners ({range}), circumradius R\n"
                    "polyline:X1,Y1;X2,Y2;...  through the points (x right, y down, origin at "
                    "the centre), closed back to the first",
                    &R::polygonCorners,
                    [](Options& o, const std::string& v, const Range& r) {
                        // The corners range is passed so that N in polygon:N,R can be checked
                        // against it.
                        o.shape = parseShape(v, r);
                    }),
             ranged("--area", "MM", "side of the drawing area, {range} mm ({initial})", &R::areaMm,
                    [](Options& o, const std::string& v, const Range& r) {
                        o.areaMm = inRange(v, "--area", r, " mm");
                    }),
         }});
    t.push_back(
        {"Frame:",
         {
             option("--frame", "L1,GAP,L2", "ring lines: outer thickness, gap, inner thickness",
                    [](Options& o, const std::string& v, const Range&) {
                        o.frameLines = frameLines(v);
                    }),
             option("--frame-pictures", "COUNT,THICKNESS[,BMP]",
                    "a band of COUNT pictures (the built-in triangle, or the black pixels of "
                    "BMP) instead of ring lines",
                    [](Options& o, const std::string& v, const Range&) {
                        o.framePictures = framePictures(v);
                    }),
             option("--uniform", "", "mitred corners between sides",
                    [](Options& o, const std::string&, const Range&) { o.uniform = true; }),
             option("--no-uniform", "", "no mitred corners",
                    [](Options& o, const std::string&, const Range&) { o.uniform = false; }),
             option("--per-side", "", "COUNT pictures on every side of a segment outline",
                    [](Options& o, const std::string&, const Range&) { o.perSide = true; }),
         }});
    t.push_back(
        {"Text along the outline (one option per row, in order; text is UTF-8):",
         {
             option(
                 "--upper", "TEXT", "upper line of the next row, clockwise over the top",
                 [](Options& o, const std::string& v, const Range&) { o.text.upper.push_back(v); }),
             option(
                 "--lower", "TEXT", "lower line of the next row, under the bottom",
                 [](Options& o, const std::string& v, const Range&) { o.text.lower.push_back(v); }),
             option("--rtf-upper", "FILE", "upper lines from an RTF document, one per row",
                    [](Options& o, const std::string& v, const Range&) {
                        o.text.rtfUpper = fileName(v, "--rtf-upper");
                    }),
             option("--rtf-lower", "FILE", "lower lines from an RTF document, one per row",
                    [](Options& o, const std::string& v, const Range&) {
                        o.text.rtfLower = fileName(v, "--rtf-lower");
                    }),
             option("--font", "NAME", "font of the edge text (Arial)",
                    [](Options& o, const std::string& v, const Range&) {
                        o.text.font = fontName(v, "--font");
                    }),
             ranged("--font-size", "PT", "size in points, {range} ({initial})", &R::edgeFontPt,
                    [](Options& o, const std::string& v, const Range& r) {
                        o.text.fontSizePt = inRange(v, "--font-size", r, " points");
                    }),
             option("--bold", "", "bold edge text",
                    [](Options& o, const std::string&, const Range&) { o.text.bold = true; }),
             option("--italic", "", "italic edge text",
                    [](Options& o, const std::string&, const Range&) { o.text.italic = true; }),
             option("--mm-per-pt", "X", "millimetres per point of the edge text (0.2)",
                    [](Options& o, const std::string& v, const Range&) {
                        o.text.mmPerPt = millimetresPerPoint(v, "--mm-per-pt");
                    }),
             option("--split-sides", "", "whole words on whole sides of a segment outline",
                    [](Options& o, const std::string&, const Range&) { o.text.splitSides = true; }),
             option("--no-auto-distribution", "", "keep natural spacing instead of filling the row",
                    [](Options& o, const std::string&, const Range&) {
                        o.text.noAutoDistribution = true;
                    }),
             option("--underline-pictures", "ROW,COUNT,THICKNESS[,BMP]",
                    "underline edge row ROW (from 1) with a band of COUNT pictures (the built-in "
                    "triangle, or the black pixels of BMP); repeat for more rows",
                    [](Options& o, const std::string& v, const Range&) {
                        o.text.underlinePictures.push_back(underlinePictures(v));
                    }),
         }});
    t.push_back(
        {"Centre:",
         {
             option("--center,--centre", "TEXT", "a centre line (repeat for more lines)",
                    [](Options& o, const std::string& v, const Range&) {
                        o.text.center.push_back(v);
                    }),
             option("--rtf-center", "FILE", "formatted centre lines from an RTF document",
                    [](Options& o, const std::string& v, const Range&) {
                        o.text.rtfCenter = fileName(v, "--rtf-center");
                    }),
             option("--center-font", "NAME", "font of the centre text (Arial)",
                    [](Options& o, const std::string& v, const Range&) {
                        o.text.centerFont = fontName(v, "--center-font");
                    }),
             ranged("--center-size", "PT", "size in points, {range} ({initial})", &R::centerFontPt,
                    [](Options& o, const std::string& v, const Range& r) {
                        o.text.centerSizePt = inRange(v, "--center-size", r, " points");
                    }),
             option("--center-mm-per-pt", "X", "millimetres per point of the centre text (0.5)",
                    [](Options& o, const std::string& v, const Range&) {
                        o.text.centerMmPerPt = millimetresPerPoint(v, "--center-mm-per-pt");
                    }),
             ranged("--picture", "BMP[,W%,H%[,DX,DY]]",
                    "a centre picture (up to five; the first replaces the built-in emblem): its "
                    "black pixels are ink, W% and H% ({range}) of the free centre ({initial}), "
                    "moved DX, DY mm",
                    &R::picturePct,
                    [](Options& o, const std::string& v, const Range& r) {
                        o.text.pictures.push_back(parsePicture(v, r));
                        // The check comes after the push, so a sixth --picture throws and the
                        // whole command line is refused.
                        if (o.text.pictures.size() > 5)
                            throw UsageError("at most five --picture options");
                    }),
             ranged("--picture-size", "W%,H%[,DX,DY]",
                    "size and offset of the first centre picture (the built-in emblem unless "
                    "--picture gives one)",
                    &R::picturePct,
                    [](Options& o, const std::string& v, const Range& r) {
                        // The same numbers as --picture, without a file.
                        PictureOption size = parsePicture("-," + v, r);
                        // The "-," prefix lets parsePicture read the numbers as it reads
                        // --picture's: "50,60" becomes "-,50,60". The path must come back as "-"
                        // and a width must be present, or the value was not in W%,H% form.
                        if (size.path != "-" || !size.widthPct)
                            throw UsageError("--picture-size expects W%,H%[,DX,DY]");
                        // The placeholder path is cleared, so firstPictureSize carries only size
                        // and offset.
                        size.path.clear();
                        o.text.firstPictureSize = size;
                    }),
             option("--no-picture", "", "no centre picture",
                    [](Options& o, const std::string&, const Range&) { o.text.noPicture = true; }),
         }});
    t.push_back({"Colour:",
                 {
                     option("--ink", "RRGGBB", "ink colour in hexadecimal (000000)",
                            [](Options& o, const std::string& v, const Range&) {
                                o.inkColor = parseInk(v);
                            }),
                 }});
    t.push_back(
        {"Finishing, applied to the raster after rendering, in the order given:",
         {
             option("--blur", "DIR",
                    "blur lines converging on DIR: top-left, top, top-right, left, center, "
                    "right, bottom-left, bottom or bottom-right",
                    [](Options& o, const std::string& v, const Range&) {
                        // The direction word is parsed now, so a bad one is refused before
                        // anything is drawn.
                        o.finishing.push_back(directed(K::Blur, v));
                    }),
             option("--inaccuracy", "DIR", "thin white gaps converging on DIR",
                    [](Options& o, const std::string& v, const Range&) {
                        o.finishing.push_back(directed(K::Inaccuracy, v));
                    }),
             finishing("--auto-correction", "", "blur toward a random side, gaps toward the other",
                       K::AutoCorrection),
             option("--fill", "X,Y", "flood-fill the area around pixel X,Y with the ink",
                    [](Options& o, const std::string& v, const Range&) {
                        o.finishing.push_back(fill(v));
                    }),
             ranged("--rotate", "DEG", "turn by whole degrees, {range}, clockwise", &R::rotationDeg,
                    [](Options& o, const std::string& v, const Range& r) {
                        FinishStep step;
                        step.kind = K::Rotate;
                        // The angle is range-checked when parsed, before the step is queued.
                        step.angle = inRange(v, "--rotate", r, " degrees");
                        o.finishing.push_back(step);
                    }),
             finishing("--negative", "", "invert the colours", K::Negative),
             finishing("--mirror", "", "mirror left to right", K::Mirror),
         }});
    t.push_back(
        {"Stamping a document (the seal as vector ink at its true size):",
         {
             option("--stamp-onto", "IN",
                    "a PDF, or a scanned page as PNG or JPEG; -o names a new file of the same "
                    "kind (IN is never changed)",
                    [](Options& o, const std::string& v, const Range&) {
                        o.stamp.documentPath = fileName(v, "--stamp-onto");
                    }),
             option("--page", "N|N-M|all", "the pages to stamp, counted from 1 (1)",
                    [](Options& o, const std::string& v, const Range&) {
                        try {
                            // The span is parsed here only to validate it; the text is stored and
                            // parsed again when stamping. A StampError becomes a UsageError, which
                            // makes it a bad-arguments error carrying the "--page: " prefix.
                            parsePageSpan(v);
                        } catch (const StampError& e) {
                            throw UsageError(std::string("--page: ") + e.what());
                        }
                        o.stamp.pages = v;
                    }),
             option("--at", "X,Y",
                    "the seal's centre: X mm right of and Y mm down from the top-left corner "
                    "of the page as a viewer shows it (its crop box, turned as the page is "
                    "turned); a seal across the page's edge is allowed",
                    [](Options& o, const std::string& v, const Range&) {
                        const auto xy = split(v, ',');
                        // Exactly two numbers are required: X first, then Y.
                        if (xy.size() != 2)
                            throw UsageError("--at expects X,Y in mm from the top-left corner");
                        o.stamp.xMm = parseNumber(xy[0], "--at x");
                        o.stamp.yMm = parseNumber(xy[1], "--at y");
                    }),
             option("--opacity", "F",
                    "opacity of the ink, 0.05..1 (1); the ink multiplies onto the page as a "
                    "pressed stamp does, so text under it shows; --rotate turns the seal. "
                    "Without --stamp-onto: the ink's alpha in a .png (the paper left out), "
                    "fill-opacity in an .svg, fill alpha in a .pdf",
                    [](Options& o, const std::string& v, const Range&) {
                        const double f = parseNumber(v, "--opacity");
                        // The test is negated so that a NaN, for which both comparisons are false,
                        // is refused as well.
                        if (!(f >= kMinInkOpacity && f <= 1))
                            throw UsageError("--opacity must be between 0.05 and 1 (got '" + v +
                                             "')");
                        o.opacity = f;
                    }),
             option("--allow-breaking-signatures", "",
                    "stamp a digitally signed PDF, which invalidates its signatures",
                    [](Options& o, const std::string&, const Range&) {
                        o.stamp.allowBreakingSignatures = true;
                    }),
         }});
    t.push_back(
        {"Many seals from a table:",
         {
             option("--merge", "TABLE.csv",
                    "one seal per row of a CSV table (UTF-8, a first row of column names, "
                    "fields in double quotes where they hold commas, quotes or line breaks; "
                    "semicolons instead of commas are recognised): each {column} in the "
                    "design's texts and in -o's name is filled with the row's field, e.g. -o "
                    "'out/{INN}.png'. A row that fails is reported with its number and the "
                    "others go on; the exit status is then 1",
                    [](Options& o, const std::string& v, const Range&) {
                        o.merge.tablePath = fileName(v, "--merge");
                    }),
             option(
                 "--rows", "A-B|N",
                 "only rows A to B of the table (counted from 1 below the column names), "
                 "to spread a large table over several runs or machines",
                 [](Options& o, const std::string& v, const Range&) { parseRowSpan(v, o.merge); }),
             option("-j,--jobs", "N",
                    "draw N rows at the same time in worker processes, 1.." +
                        std::to_string(kMaxJobs) + " (1)",
                    [](Options& o, const std::string& v, const Range&) {
                        o.merge.jobs = parseInt(v, "--jobs");
                        // Values outside 1..kMaxJobs are refused.
                        if (o.merge.jobs < 1 || o.merge.jobs > kMaxJobs)
                            throw UsageError("--jobs must be 1 to " + std::to_string(kMaxJobs));
                    }),
         }});
    t.push_back(
        {"Settings of the finishing tools (wherever they stand):",
         {
             ranged("--lines", "N", "lines per blur or gap run, {range} ({initial})",
                    &R::correctionLines,
                    [](Options& o, const std::string& v, const Range& r) {
                        o.correctionLines = inRange(v, "--lines", r, "");
                    }),
             ranged("--tolerance", "PX", "how far a blur drags the ink, {range} pixels ({initial})",
                    &R::blurTolerancePx,
                    [](Options& o, const std::string& v, const Range& r) {
                        o.tolerancePx = inRange(v, "--tolerance", r, " pixels");
                    }),
             option("--ghosted", "", "rotations leave fading ghosts along the turn",
                    [](Options& o, const std::string&, const Range&) { o.ghosted = true; }),
             option("--seed", "N", "seed of the random lines, for repeatable output",
                    [](Options& o, const std::string& v, const Range&) { o.seed = seed(v); }),
         }});
    // The empty heading makes usageText print a blank line with no heading above these two
    // entries.
    t.push_back({"",
                 {
                     option("-h,--help", "", "this text",
                            [](Options& o, const std::string&, const Range&) { o.help = true; }),
                     option("--version", "", "the program's name and version",
                            [](Options& o, const std::string&, const Range&) { o.version = true; }),
                 }});
    return t;
}

// "-o,--output" as the help shows it: "-o, --output".
std::string shownNames(const OptionEntry& e) {
    std::string names;
    // "-o,--output" with value "FILE" is shown as "-o, --output FILE".
    for (const std::string& name : split(e.names, ','))
        names += (names.empty() ? "" : ", ") + name;
    if (!e.value.empty()) names += " " + e.value;
    return names;
}

std::string replaceAll(std::string s, const std::string& from, const std::string& to) {
    // The search resumes after the inserted text, so a replacement that itself contains `from`
    // cannot cause a loop; "{range}" in "x {range}" becomes, for example, "x 10..200".
    for (std::size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
        s.replace(at, from.size(), to);
    return s;
}

// Words of `text` in lines of at most `width` characters (counted in bytes:
// the help text is ASCII).
std::vector<std::string> wrap(const std::string& text, std::size_t width) {
    std::vector<std::string> lines;
    // Each '\n' starts a new paragraph, wrapped on its own; words are split on whitespace, and a
    // word longer than the width stays whole on a line of its own.
    for (const std::string& paragraph : split(text, '\n')) {
        std::istringstream words(paragraph);
        std::string word, line;
        while (words >> word) {
            // With width 53, a line of 50 bytes cannot take a 3-byte word: 50 + 1 + 3 = 54 > 53,
            // so the line is closed first.
            if (!line.empty() && line.size() + 1 + word.size() > width) {
                lines.push_back(line);
                line.clear();
            }
            line += (line.empty() ? "" : " ") + word;
        }
        // Even an empty paragraph pushes one empty line, so a blank line in the help text is kept.
        lines.push_back(line);
    }
    return lines;
}

}  // namespace

const std::vector<OptionGroup>& optionTable() {
    // A function-local static is built on the first call only, and the language makes that first
    // build thread-safe.
    static const std::vector<OptionGroup> table = buildTable();
    return table;
}

std::string usageText(const OptionRanges& ranges) {
    // Names take the first 27 columns and the help wraps within the remaining 80 - 27 = 53.
    constexpr std::size_t kHelpColumn = 27, kWidth = 80;
    std::string out =
        "Usage: velund-render [DESIGN] -o OUT.png|.bmp|.jpg|.svg|.pdf [options]\n"
        "       velund-render [DESIGN] --save-design FILE.q80 [options]\n"
        "       velund-render [DESIGN] --stamp-onto IN --page N|N-M|all --at X,Y -o OUT\n"
        "       velund-render [DESIGN] --merge TABLE.csv -o 'out/{column}.png' [-j N]\n"
        "\n"
        "Renders a seal at full resolution: the start-up design, or DESIGN (a .q80\n"
        "parameter file), changed by the options below. Only the options given\n"
        "change the design: everything else, the raster size included, stays as\n"
        "DESIGN has it. --save-design writes the design as a parameter file the\n"
        "designer opens. Lengths are millimetres with '.' as the decimal separator,\n"
        "at most 10 times the drawing area (--area). Values may follow the option\n"
        "(--size 600) or be joined to it (--size=600); short switches may be grouped\n"
        "(-qo seal.png); \"--\" ends the options.\n";
    for (const OptionGroup& group : optionTable()) {
        out += "\n";
        if (!group.heading.empty()) out += group.heading + "\n";
        for (const OptionEntry& e : group.options) {
            std::string help = e.help;
            // Only ranged entries get their placeholders filled: with min 10 and max 200,
            // "{range}" becomes "10..200".
            if (e.range) {
                const Range r = e.range(ranges);
                help = replaceAll(help, "{range}",
                                  std::to_string(r.min) + ".." + std::to_string(r.max));
                help = replaceAll(help, "{initial}", std::to_string(r.initial));
            }
            std::string left = "  " + shownNames(e);
            const std::vector<std::string> lines = wrap(help, kWidth - kHelpColumn);
            // Names that leave no room for a space before column 27 go on a line of their own, and
            // the help starts on the next line.
            if (left.size() + 1 > kHelpColumn) {
                out += left + "\n";
                left.clear();
            }
            for (const std::string& line : lines) {
                // When left is kept, it holds at most 26 bytes, so resize only pads it with spaces
                // and never cuts it; later lines are padded from empty to 27 spaces.
                left.resize(kHelpColumn, ' ');
                out += left + line + "\n";
                left.clear();
            }
        }
    }
    out +=
        "\n"
        "Warnings (a font that is not installed, an outline leaving the drawing area)\n"
        "go to stderr and leave the exit status 0; -q silences them.\n"
        "Exit status: 0 on success, 1 when rendering or writing fails, 2 on bad\n"
        "arguments or a document that cannot be stamped (nothing is written then).\n";
    return out;
}

std::string usageText() {
    // The declared ranges are used, so --help needs no window.
    return usageText(controlRanges());
}

std::string versionText() {
    return std::string("velund-render ") + kVersion;
}

}  // namespace velund::cli
