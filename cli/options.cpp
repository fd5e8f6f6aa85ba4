/*
 * Turns the command-line arguments into Options and refuses combinations of options that cannot
 * work together. walkArguments lets the CLI11 library split the arguments against the option
 * table, then replays every occurrence in command-line order through its entry's set function,
 * which checks each value alone. parseOptions then runs the cross-option checks: the text sources,
 * checkStamp (which also moves --dpi into the stamp's scan resolution), checkMerge, the size
 * choice, and, for pictures only, the output format taken from the file name followed by
 * checkOutputKind. rasterSideForDpi and checkLengths take the drawing area as an argument, so
 * parseOptions does not run them itself.
 */
#include "cli/options.h"

#include <CLI/CLI.hpp>

#include <cmath>
#include <limits>
#include <map>

#include "cli/option_table.h"
#include "cli/option_values.h"
#include "cli/placeholders.h"
#include "platform/system/ascii.h"
#include "stamp/placement.h"
#include "stamp/stamp_error.h"

namespace velund::cli {

namespace {

// What the output's kind allows: transparency only where the file can hold
// it, and on paths (vector pages, smooth rasters) only the finishing tools
// that are operations on the whole drawing (turning, negative, mirror).
void checkOutputKind(const Options& o) {
    // BMP and JPEG are the only kinds refused here, because PNG keeps an alpha channel.
    if (o.transparent && (o.format == OutputFormat::Bmp || o.format == OutputFormat::Jpeg))
        throw UsageError(
            "--transparent needs a .png, .svg or .pdf output (BMP and JPEG have no "
            "transparency)");
    const bool vector = isVector(o.format);
    // Here "raster" means only the kinds without transparency. PNG counts as neither raster nor
    // vector, so --opacity and --plate stay open to it.
    const bool raster = o.format == OutputFormat::Bmp || o.format == OutputFormat::Jpeg;
    if (o.paper && !vector)
        throw UsageError(
            "--paper is for .svg and .pdf seals (a raster has its paper unless --transparent)");
    if (o.paper && o.transparent)
        throw UsageError("--paper and --transparent contradict each other");
    if (o.paper && o.plate)
        throw UsageError("--paper and --plate contradict each other: the plate has no page");
    if (o.opacity && raster)
        throw UsageError(
            "--opacity needs a .png, .svg or .pdf output (BMP and JPEG have no "
            "transparency)");
    if (o.plate && raster)
        throw UsageError(
            "--plate needs a .svg, .pdf or .png output (the plate is ink on "
            "nothing)");
    if (o.smooth && vector)
        throw UsageError("--smooth is for rasters: an SVG or PDF seal is smooth at any size");
    // A PNG, BMP or JPEG drawn the ordinary way accepts every finishing tool. Only vector pages,
    // smooth pictures and plates go on to the per-step check below.
    if (!vector && !o.smooth && !o.plate) return;
    // Vector is tested first. --smooth with a vector output was already refused above, so the
    // three cases never overlap.
    const std::string what = vector     ? "a vector seal (.svg, .pdf)"
                             : o.smooth ? "a --smooth picture"
                                        : "a --plate picture";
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
            // A plain turn is allowed. Only --ghosted makes the rotate step a pixel operation, so
            // the step is refused just when that flag is set.
            case FinishStep::Kind::Rotate:
                if (o.ghosted) name = "--ghosted";
                break;
            case FinishStep::Kind::Negative:
            case FinishStep::Kind::Mirror:
                break;
        }
        // Only the first offending step in command-line order is reported.
        if (name != nullptr)
            throw UsageError(std::string(name) +
                             " works on the pixels of a raster and cannot be "
                             "applied to " +
                             what + "; --rotate, --negative and --mirror can");
    }
}

// Stamping lays the seal's paths onto a document: its options need
// --stamp-onto, and the tools that work on pixels have no place there. The
// document's kind, not the output's name, says what is written; --dpi is the
// resolution of a scan that declares none.
void checkStamp(Options& o) {
    StampOption& s = o.stamp;
    // Without a document, the stamp-only options are strays. Only the first one found is named, in
    // the order --at, --page, --allow-breaking-signatures.
    if (!s.wanted()) {
        const char* stray = s.xMm                       ? "--at"
                            : !s.pages.empty()          ? "--page"
                            : s.allowBreakingSignatures ? "--allow-breaking-signatures"
                                                        : nullptr;
        if (stray) throw UsageError(std::string(stray) + " needs --stamp-onto DOCUMENT");
        return;
    }
    // A stamp needs its position. The check looks at xMm alone.
    if (!s.xMm) throw UsageError("--stamp-onto needs --at X,Y: the seal's centre in mm");
    if (o.outputPath.empty())
        throw UsageError("no output file: give -o OUT of the document's kind (.pdf, .png, .jpg)");
    // Only the first of these four flags is named, in the order shown.
    if (o.transparent || o.smooth || o.paper || o.plate)
        throw UsageError(std::string(o.transparent ? "--transparent"
                                     : o.smooth    ? "--smooth"
                                     : o.paper     ? "--paper"
                                                   : "--plate") +
                         " is for pictures of the seal, not for stamping");
    for (const FinishStep& step : o.finishing) {
        const char* name = step.kind == FinishStep::Kind::Blur             ? "--blur"
                           : step.kind == FinishStep::Kind::Inaccuracy     ? "--inaccuracy"
                           : step.kind == FinishStep::Kind::AutoCorrection ? "--auto-correction"
                           : step.kind == FinishStep::Kind::Fill           ? "--fill"
                           : step.kind == FinishStep::Kind::Rotate && o.ghosted ? "--ghosted"
                                                                                : nullptr;
        if (name)
            throw UsageError(std::string(name) +
                             " works on the pixels of a raster; a stamped seal is laid as "
                             "paths (--rotate, --negative and --mirror can)");
    }
    // Moving --dpi into scanDpi and clearing it keeps the later --size/--dpi conflict check in
    // parseOptions from seeing it. This step changes the options, which is why checkStamp takes
    // them by non-const reference.
    if (o.dpi) {
        s.scanDpi = *o.dpi;
        o.dpi.reset();
    }
}

// A batch (--merge) draws pictures from one design: not with stamping or
// only saving a design, and each row needs a name of its own.
void checkMerge(const Options& o) {
    const MergeOption& m = o.merge;
    if (!m.wanted()) {
        // jobs is compared with its default of 1, so only a different count counts as a stray
        // without a table.
        if (m.firstRow) throw UsageError("--rows needs --merge TABLE.csv");
        if (m.jobs != 1) throw UsageError("--jobs needs --merge TABLE.csv");
        return;
    }
    if (o.stamp.wanted()) throw UsageError("--merge and --stamp-onto cannot be combined");
    if (!o.saveDesignPath.empty()) throw UsageError("--merge and --save-design cannot be combined");
    if (o.outputPath.empty())
        throw UsageError("--merge needs -o with a {column} in the name, e.g. -o 'out/{INN}.png'");
    // A name with no {column}, such as out/seal.png, has no placeholder names, and the batch is
    // refused.
    if (placeholderNames(o.outputPath).empty())
        throw UsageError(
            "with --merge, -o needs a {column} in the name so that every row "
            "gets a file of its own (e.g. -o 'out/{INN}.png')");
}

// The option parser's view of the table: every entry with the parser's
// option it became.
struct ParsedOption {
    const OptionEntry* entry;
    // The entry's range, resolved against the ranges passed to walkArguments, or an empty Range
    // when the entry has no range function.
    Range range;
};

// The option library's messages in the words of the others: "--size: 1
// required N missing" becomes "option --size needs a value", "quiet was given
// a disallowed flag override" "--quiet takes no value".
std::string parserMessage(const std::string& message) {
    const std::string missing = " required ";
    // The first rule needs ": " followed later by " required " and the ending " missing". The text
    // before the colon is taken as the option's name.
    const auto colon = message.find(": ");
    if (colon != std::string::npos && message.find(missing, colon) != std::string::npos &&
        message.ends_with(" missing"))
        return "option " + message.substr(0, colon) + " needs a value";
    const std::string override = " was given a disallowed flag override";
    if (message.ends_with(override)) {
        const std::string name = message.substr(0, message.size() - override.size());
        // The name arrives without dashes. A one-letter name such as q becomes -q, and a longer
        // one such as quiet becomes --quiet.
        return (name.size() == 1 ? "-" : "--") + name + " takes no value";
    }
    return message;
}

// Splits the arguments with the option library and runs every entry's `set`
// in command-line order.
Options walkArguments(const std::vector<std::string>& args, const OptionRanges& ranges) {
    CLI::App app("velund-render", "velund-render");
    // Calling set_help_flag with no name removes the library's own help flag, so --help goes
    // through the table like any other option.
    app.set_help_flag();
    // allow_extras keeps unknown arguments and surplus positionals in remaining() instead of
    // failing, so the messages below can tell the two cases apart.
    app.allow_extras();
    std::map<const CLI::Option*, ParsedOption> byOption;
    for (const OptionGroup& group : optionTable()) {
        for (const OptionEntry& e : group.options) {
            // Flags take no value and refuse --flag=value. Options take exactly one value per
            // occurrence. TakeAll keeps every occurrence's value, so a repeated option is replayed
            // once per use in the loop below.
            CLI::Option* option = e.value.empty()
                                      ? app.add_flag(e.names)->disable_flag_override()
                                      : app.add_option(e.names)->expected(1)->type_name(e.value);
            option->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
            byOption[option] = {&e, e.range ? e.range(ranges) : Range{}};
        }
    }
    // The design file is the only positional argument. A second one ends up among the extras.
    CLI::Option* design = app.add_option("DESIGN")->expected(1);

    // CLI11's vector overload of parse expects the arguments in reverse order, because it takes
    // them from the back.
    std::vector<std::string> reversed(args.rbegin(), args.rend());
    try {
        app.parse(reversed);
    } catch (const CLI::ParseError& e) {
        throw UsageError(parserMessage(e.what()));
    }
    std::vector<std::string> extra = app.remaining();
    std::erase(extra, "--");  // the end of the options, kept by the parser
    if (!extra.empty()) {
        const std::string& first = extra.front();
        // A lone "-" is too short to count as an option, so it is reported as a second design
        // file.
        if (first.size() > 1 && first[0] == '-')
            throw UsageError("unknown option " + first + " (see --help)");
        throw UsageError("more than one design file given");
    }

    Options o;
    // The font sizes start from the controls' initial values before any entry runs, so options
    // that set them override these.
    o.text.fontSizePt = ranges.edgeFontPt.initial;
    o.text.centerSizePt = ranges.centerFontPt.initial;
    std::map<const CLI::Option*, std::size_t> taken;
    // parse_order lists an option once for each occurrence, and taken counts how many occurrences
    // were already handled, so k picks the matching value. For example, with --upper A --upper B
    // the first visit reads results()[0] = A and the second reads results()[1] = B.
    for (const CLI::Option* option : app.parse_order()) {
        const std::size_t k = taken[option]++;
        if (option == design) {
            o.designPath = fileName(design->results().at(k), "the design file");
            o.designGiven = true;
            continue;
        }
        const ParsedOption& parsed = byOption.at(option);
        // Flags pass an empty string to their set function.
        const std::string value = parsed.entry->value.empty() ? "" : option->results().at(k);
        // Each set checks its value against the resolved range and may throw UsageError.
        parsed.entry->set(o, value, parsed.range);
    }
    return o;
}

}  // namespace

Options parseOptions(const std::vector<std::string>& args) {
    return parseOptions(args, controlRanges());
}

Options parseOptions(const std::vector<std::string>& args, const OptionRanges& ranges) {
    Options o = walkArguments(args, ranges);
    // Help, version and the sample list return before any combination check, so they work even
    // beside conflicting options.
    if (o.help || o.version || o.listSamples) return o;
    if (!o.sample.empty() && o.designGiven)
        throw UsageError("give either a design file or --sample, not both");
    if (!o.text.upper.empty() && !o.text.rtfUpper.empty())
        throw UsageError("give the upper lines either with --upper or with --rtf-upper");
    if (!o.text.lower.empty() && !o.text.rtfLower.empty())
        throw UsageError("give the lower lines either with --lower or with --rtf-lower");
    if (!o.text.center.empty() && !o.text.rtfCenter.empty())
        throw UsageError("give the centre lines either with --center or with --rtf-center");
    if (o.text.noPicture && (!o.text.pictures.empty() || o.text.firstPictureSize))
        throw UsageError("--no-picture excludes --picture and --picture-size");
    // checkStamp must run before the --size/--dpi check, because it takes --dpi away from a stamp.
    checkStamp(o);
    checkMerge(o);
    if (o.sizePx && o.dpi)
        throw UsageError("give the raster's size either with --size or with --dpi");
    // Saving only a design needs no picture, so the format is never decided, and finishing tools
    // would have nothing to work on.
    if (o.outputPath.empty() && !o.saveDesignPath.empty()) {
        if (!o.finishing.empty())
            throw UsageError("finishing tools need a picture: give -o OUT.png or another picture");
        return o;
    }
    if (o.outputPath.empty())
        throw UsageError("no output file: give -o OUT.png, .bmp, .jpg, .svg or .pdf");
    // A stamp's output kind follows the document, so the extension test and checkOutputKind are
    // skipped and format keeps its default.
    if (o.stamp.wanted()) return o;
    // Without --size the real side is unknown here, so INT_MAX is passed and only negative
    // coordinates can fail. Callers that know the side can call checkFillPoints again.
    checkFillPoints(o, o.sizePx.value_or(std::numeric_limits<int>::max()));
    // The whole path is lowercased so that OUT.PNG or out.Jpeg are recognised. Only the ending
    // decides the format.
    const std::string ext = toLowerAscii(o.outputPath);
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

double stampTurn(const Options& options) {
    // Angles are summed without reduction, so --rotate 300 --rotate 90 gives 390.
    double turn = 0;
    for (const FinishStep& step : options.finishing)
        if (step.kind == FinishStep::Kind::Rotate) turn += step.angle;
    return turn;
}

void checkFillPoints(const Options& o, int side) {
    for (const FinishStep& step : o.finishing) {
        // Pixels run from 0 to side-1 on both axes. With side 400, (399, 0) passes and (400, 0)
        // fails.
        if (step.kind == FinishStep::Kind::Fill &&
            (step.x < 0 || step.y < 0 || step.x >= side || step.y >= side))
            throw UsageError("--fill point lies outside the " + std::to_string(side) + " x " +
                             std::to_string(side) + " raster");
    }
}

int rasterSideForDpi(int dpi, int areaMm, const Range& rasterPx) {
    // For example, 300 dpi over 40 mm gives 40 × 300 / 25.4 ≈ 472.44, rounded to 472. The product
    // is formed in double and rounded to long long, so a huge dpi fails the range test instead of
    // overflowing int.
    const long long side = std::llround(static_cast<double>(areaMm) * dpi / 25.4);
    if (side < rasterPx.min || side > rasterPx.max)
        throw UsageError("--dpi " + std::to_string(dpi) + " over the " + std::to_string(areaMm) +
                         " mm drawing area gives " + std::to_string(side) +
                         " pixels; the raster takes " + std::to_string(rasterPx.min) + " to " +
                         std::to_string(rasterPx.max));
    return static_cast<int>(side);
}

void checkLengths(const Options& o, int areaMm) {
    // With a 40 mm drawing area the limit is 400 mm, on either side of zero.
    const double limit = static_cast<double>(kMaxLengthInAreas) * areaMm;
    const auto check = [&](double mm, const std::string& what) {
        // Written as a negated <= test so that a NaN length, for which every comparison is false,
        // is refused too.
        if (!(std::abs(mm) <= limit)) {
            throw UsageError(what + " must be at most " + std::to_string(static_cast<int>(limit)) +
                             " mm (" + std::to_string(kMaxLengthInAreas) +
                             " times the drawing area of " + std::to_string(areaMm) + " mm)");
        }
    };
    if (o.shape) {
        const ShapeOption& s = *o.shape;
        // Each kind checks only its own lengths. The polygon's corner count is not a length and is
        // not checked here.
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
                // Each coordinate of every corner is checked alone against the limit.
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
    for (const UnderlinePicturesOption& u : o.text.underlinePictures)
        check(u.band.thicknessMm, "--underline-pictures thickness");
    for (const PictureOption& p : o.text.pictures) {
        check(p.offsetXMm, "--picture offset x");
        check(p.offsetYMm, "--picture offset y");
    }
    if (o.text.firstPictureSize) {
        check(o.text.firstPictureSize->offsetXMm, "--picture-size offset x");
        check(o.text.firstPictureSize->offsetYMm, "--picture-size offset y");
    }
}

}  // namespace velund::cli
