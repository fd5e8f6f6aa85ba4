// Command-line options of velund-render.
//
// Numbers on the command line always use '.' as the decimal separator,
// whatever the locale. Every malformed option raises UsageError with a
// one-line message; the program reports it and exits with status 2.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "cli/option_ranges.h"

namespace velund::cli {

class UsageError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

struct ShapeOption {
    enum class Kind { Circle, Ellipse, Rectangle, Polygon, Polyline };
    Kind kind = Kind::Circle;
    double radiusMm = 0;   // circle radius, polygon circumradius
    double radiusXMm = 0;  // ellipse half width, rectangle half width
    double radiusYMm = 0;  // ellipse half height, rectangle half height
    int corners = 0;       // polygon
    struct PointMm {
        double x = 0, y = 0;
    };
    std::vector<PointMm> points;  // polyline corners
};

struct FrameLinesOption {
    double line1Mm = 0, gapMm = 0, line2Mm = 0;
};

struct FramePicturesOption {
    int count = 0;
    double thicknessMm = 0;
    std::string bmpPath;  // empty: the built-in picture
};

// An edge row's underline made of pictures (the row counted from 1).
struct UnderlinePicturesOption {
    int row = 1;
    FramePicturesOption band;
};

// A centre picture: a picture file, its size in per cent and its offset.
struct PictureOption {
    std::string path;
    std::optional<int> widthPct, heightPct;  // of the free centre; 90 when not given
    double offsetXMm = 0, offsetYMm = 0;     // right and down
};

// The seal's texts and their type.
struct TextOptions {
    std::vector<std::string> upper, lower, center;  // one line each, UTF-8
    std::string rtfUpper, rtfLower, rtfCenter;      // formatted lines from RTF files
    std::string font = "Arial";
    int fontSizePt = 15;  // a new design's, from the controls' ranges
    bool bold = false, italic = false;
    std::string centerFont = "Arial";
    int centerSizePt = 15;  // a new design's, from the controls' ranges
    std::optional<double> mmPerPt, centerMmPerPt;
    bool splitSides = false;
    bool noAutoDistribution = false;
    std::vector<UnderlinePicturesOption> underlinePictures;  // in the order given
    std::vector<PictureOption> pictures;            // at most five; the first replaces the emblem
    std::optional<PictureOption> firstPictureSize;  // size and offset of picture 1 (no path)
    bool noPicture = false;
};

// The output file's kind, from its name's ending: rasters (.png, .bmp, .jpg
// or .jpeg) and vector pages (.svg, .pdf).
enum class OutputFormat { Png, Bmp, Jpeg, Svg, Pdf };

inline bool isVector(OutputFormat f) {
    return f == OutputFormat::Svg || f == OutputFormat::Pdf;
}

// A finishing tool applied to the rendered raster, in command-line order.
struct FinishStep {
    enum class Kind { Blur, Inaccuracy, AutoCorrection, Fill, Rotate, Negative, Mirror };
    Kind kind = Kind::Blur;
    // Blur and inaccuracy: one of the nine direction targets, numbered in
    // reading order (0 top-left ... 4 centre ... 8 bottom-right).
    int direction = 4;
    int x = 0, y = 0;  // fill: raster pixel
    int angle = 0;     // rotate: whole degrees, -360..360, clockwise
};

// The nine direction names, in reading order.
inline constexpr const char* kDirectionNames[9] = {"top-left",    "top",    "top-right",
                                                   "left",        "center", "right",
                                                   "bottom-left", "bottom", "bottom-right"};

// Stamping a document (--stamp-onto): the seal laid onto pages of a PDF or
// onto a scanned page instead of a picture of the seal.
struct StampOption {
    std::string documentPath;        // empty: no stamping
    std::string pages;               // "N", "N-M" or "all"; empty: page 1
    std::optional<double> xMm, yMm;  // the seal's centre from the page's top-left corner
    std::optional<double> scanDpi;   // --dpi with --stamp-onto: a scan that declares none
    bool allowBreakingSignatures = false;
    bool wanted() const { return !documentPath.empty(); }
};

// Many seals from a table (--merge): one per row of a CSV file.
struct MergeOption {
    std::string tablePath;  // empty: one seal, no table
    // --rows A-B: rows A to B (counted from 1 below the header), both
    // included; B may lie past the table's end.
    std::optional<std::size_t> firstRow, lastRow;
    int jobs = 1;  // -j: worker processes drawing rows at the same time
    bool wanted() const { return !tablePath.empty(); }
};

inline constexpr int kMaxJobs = 64;

struct Options {
    bool help = false;
    bool version = false;
    std::string designPath;  // optional parameter file to start from
    bool designGiven = false;
    bool listSamples = false;    // print the sample designs and stop
    std::string sample;          // a sample design to start from: its name or number
    std::string saveDesignPath;  // optional parameter file to write
    std::string outputPath;
    OutputFormat format = OutputFormat::Png;
    int bmpBits = 16;  // BMP output: 16 (the raster's format) or 24
    // The raster's side: in pixels, or from a resolution in dots per inch
    // over the drawing area. Neither given: the design's own size.
    std::optional<int> sizePx;
    std::optional<int> dpi;
    std::optional<ShapeOption> shape;
    std::optional<int> areaMm;
    std::optional<FrameLinesOption> frameLines;
    std::optional<FramePicturesOption> framePictures;
    std::optional<bool> uniform;
    std::optional<bool> perSide;
    std::optional<unsigned> inkColor;  // 0x00BBGGRR
    bool quiet = false;
    // Paper (white and near-white) transparent: PNG, SVG and PDF only (the
    // vector pages never paint the paper).
    bool transparent = false;
    // An anti-aliased raster: the seal's ink region at the raster's layout,
    // each pixel's grey level the share of its area the ink covers.
    bool smooth = false;
    // A page in the paper's colour behind a vector seal's ink (.svg, .pdf).
    bool paper = false;
    // The engraver's plate: the ink region mirrored, all black, on nothing
    // (.svg, .pdf, .png).
    bool plate = false;
    TextOptions text;

    // Finishing, after the render. The settings apply only when given: the
    // window's own stand otherwise.
    std::vector<FinishStep> finishing;
    std::optional<unsigned long long> seed;  // random generator; the clock when unset
    std::optional<int> correctionLines;      // lines per correction run
    std::optional<int> tolerancePx;          // smear length in pixels
    bool ghosted = false;                    // rotations leave ghosts along the turn

    StampOption stamp;
    MergeOption merge;
    // The ink's opacity, kMinInkOpacity..1: a stamped seal's, a PNG's ink
    // alpha (the paper left out), SVG fill-opacity, PDF fill alpha.
    std::optional<double> opacity;
};

inline constexpr double kMinInkOpacity = 0.05;

// The sum of the --rotate steps: a stamped seal's turn, clockwise.
double stampTurn(const Options& options);

// Parses argv[1..argc-1] (options, their values and the design file in
// any order; --opt=value, grouped short options and "--" as usual). Each
// value is checked alone, numbers against the ranges of the controls they
// go to; lengths are checked against the drawing area by checkLengths.
Options parseOptions(const std::vector<std::string>& args, const OptionRanges& ranges);
// With the ranges of the window's controls (controlRanges()).
Options parseOptions(const std::vector<std::string>& args);

// The raster side that `dpi` dots per inch give over a drawing area of
// `areaMm`: area × dpi / 25.4, rounded. Throws UsageError when it lies
// outside the raster's range.
int rasterSideForDpi(int dpi, int areaMm, const Range& rasterPx);

// Refuses a --fill point outside a raster of `sidePx` pixels.
void checkFillPoints(const Options& options, int sidePx);

// Lengths longer than this many drawing-area sides cannot be drawn.
inline constexpr int kMaxLengthInAreas = 10;

// Refuses every length of the options that could not be drawn on a drawing
// area of `areaMm` (the design's, changed by --area): outline radii, half
// sides and polyline coordinates, frame line and picture band thicknesses,
// centre picture offsets, each at most kMaxLengthInAreas × areaMm in size.
// Throws UsageError naming the option.
void checkLengths(const Options& options, int areaMm);

// The help text, made from the option table with the controls' ranges.
std::string usageText(const OptionRanges& ranges);
std::string usageText();
// "velund-render " and the version.
std::string versionText();

// Strict number parsing for option values ("1.5", "-2", "40").
double parseNumber(const std::string& text, const std::string& what);
int parseInt(const std::string& text, const std::string& what);

}  // namespace velund::cli
