/*
 * Checks that parseOptions turns command lines into Options fields, and that bad values raise
 * UsageError. The tests cover paths, the output format taken from the file extension, shape and
 * frame values, pictures whose paths may hold commas, finishing steps kept in command-line order,
 * and the file kinds that refuse pixel tools. Length limits are a separate step: checkLengths runs
 * on Options that are already parsed, together with a drawing area, so huge lengths pass the parse
 * and are refused only there.
 */
#include "cli/options.h"

#include <gtest/gtest.h>

namespace velund::cli {
namespace {

Options parse(std::initializer_list<const char*> args) {
    return parseOptions(std::vector<std::string>(args.begin(), args.end()));
}

// 2800 is the highest size accepted here, 2801 being refused below; the extension is read without
// regard to case, so "Seal.PNG" gives Png, and the second --frame value is the gap.
TEST(CliOptions, ParsesAFullCommandLine) {
    const Options o = parse({"design.q80", "-o", "Seal.PNG", "--size", "2800", "--shape",
                             "ellipse:20,12.5", "--area", "50", "--frame", "0.5,0.3,0.2",
                             "--per-side", "--no-uniform", "--ink", "1a2B3c"});
    EXPECT_EQ(o.designPath, "design.q80");
    EXPECT_EQ(o.outputPath, "Seal.PNG");
    EXPECT_EQ(o.format, OutputFormat::Png);
    EXPECT_EQ(o.sizePx, 2800);
    ASSERT_TRUE(o.shape);
    EXPECT_EQ(o.shape->kind, ShapeOption::Kind::Ellipse);
    EXPECT_DOUBLE_EQ(o.shape->radiusXMm, 20);
    EXPECT_DOUBLE_EQ(o.shape->radiusYMm, 12.5);
    EXPECT_EQ(o.areaMm, 50);
    ASSERT_TRUE(o.frameLines);
    EXPECT_DOUBLE_EQ(o.frameLines->gapMm, 0.3);
    EXPECT_EQ(o.perSide, true);
    EXPECT_EQ(o.uniform, false);
    // Bytes 1a, 2B and 3c are red, green and blue, with hex digits of either case accepted.
    EXPECT_EQ(o.inkColor, 0x3C2B1Au);  // RRGGBB becomes 0x00BBGGRR
}

// In --frame-pictures the count and thickness come first and the path takes the rest, commas and
// all.
TEST(CliOptions, ShapesAndPictures) {
    Options o =
        parse({"-o", "a.bmp", "--shape", "polygon:6,18", "--frame-pictures", "40,1.5,my,pic.bmp"});
    EXPECT_EQ(o.format, OutputFormat::Bmp);
    EXPECT_EQ(o.shape->corners, 6);
    EXPECT_DOUBLE_EQ(o.shape->radiusMm, 18);
    EXPECT_EQ(o.framePictures->count, 40);
    EXPECT_EQ(o.framePictures->bmpPath, "my,pic.bmp");
    // --underline-pictures reads row, count and thickness, then an optional path that may hold
    // commas; each use adds one entry, and without a path bmpPath stays empty.
    o = parse({"-o", "a.png", "--underline-pictures", "3,24,1.8", "--underline-pictures",
               "50,1,0,u,line.bmp"});
    ASSERT_EQ(o.text.underlinePictures.size(), 2u);
    EXPECT_EQ(o.text.underlinePictures[0].row, 3);
    EXPECT_EQ(o.text.underlinePictures[0].band.count, 24);
    EXPECT_DOUBLE_EQ(o.text.underlinePictures[0].band.thicknessMm, 1.8);
    EXPECT_EQ(o.text.underlinePictures[0].band.bmpPath, "");
    EXPECT_EQ(o.text.underlinePictures[1].row, 50);
    EXPECT_EQ(o.text.underlinePictures[1].band.bmpPath, "u,line.bmp");
    // The trailing semicolon adds no fourth point: the shape has three.
    o = parse({"-o", "a.png", "--shape", "polyline:-10,-5;10,-5;0,8;"});
    ASSERT_EQ(o.shape->points.size(), 3u);
    EXPECT_DOUBLE_EQ(o.shape->points[2].y, 8);
    EXPECT_EQ(parse({"--help"}).help, true);
    // Not given: the design's own size stands.
    EXPECT_FALSE(parse({"-o", "x.png"}).sizePx);
}

// Each argument list must be refused, and line joins the arguments with spaces for the failure
// message. Size 2801 and underline row 51 lie just past values accepted elsewhere in these tests;
// -o is required, a --sample cannot be combined with a design file, and an unknown extension is
// refused.
TEST(CliOptions, BadInputIsAUsageError) {
    const std::vector<std::vector<std::string>> bad = {
        {"-o", "a.png", "--size", "20"},
        {"-o", "a.png", "--size", "2801"},
        {"-o", "a.png", "--size", "12x"},
        {"-o", "a.png", "--shape", "circle:abc"},
        {"-o", "a.png", "--shape", "circle:-3"},
        {"-o", "a.png", "--shape", "circle"},
        {"-o", "a.png", "--shape", "star:5"},
        {"-o", "a.png", "--shape", "polygon:2,10"},
        {"-o", "a.png", "--shape", "rect:1"},
        {"-o", "a.png", "--shape", "polyline:1,1"},
        {"-o", "a.png", "--shape", "circle:nan"},
        {"-o", "a.png", "--area", "0"},
        {"-o", "a.png", "--frame", "1,2"},
        {"-o", "a.png", "--frame", "-1,0,0"},
        {"-o", "a.png", "--frame-pictures", "0,1"},
        {"-o", "a.png", "--underline-pictures", "1,40"},
        {"-o", "a.png", "--underline-pictures", "0,40,1"},
        {"-o", "a.png", "--underline-pictures", "51,40,1"},
        {"-o", "a.png", "--underline-pictures", "1,0,1"},
        {"-o", "a.png", "--underline-pictures", "1,40,-1"},
        {"-o", "a.png", "--underline-pictures", "x,40,1"},
        {"-o", "a.png", "--ink", "red"},
        {"-o", "a.png", "--ink", "1234567"},
        {"-o", "a.png", "--bogus"},
        {"-o", "a.png", "--size"},
        {"-o", "a.gif"},
        {"--size", "300"},
        {"a.q80", "b.q80", "-o", "x.png"},
        {"-o", "a.png", "--sample", ""},
        {"a.q80", "--sample", "oval", "-o", "x.png"},
        {"--sample", "oval"},
    };
    for (const auto& args : bad) {
        std::string line;
        for (const auto& a : args)
            line += a + " ";
        EXPECT_THROW(parseOptions(args), UsageError) << line;
    }
}

}  // namespace
}  // namespace velund::cli

namespace velund::cli {
namespace {

// --list-samples stands alone like --help; a named sample takes the design's place, so designGiven
// stays false.
TEST(CliOptions, ListingTheSamplesNeedsNoOutputAndASampleStandsForTheDesign) {
    EXPECT_TRUE(parseOptions({"--list-samples"}).listSamples);
    const Options o = parseOptions({"--sample", "oval", "-o", "x.png"});
    EXPECT_EQ(o.sample, "oval");
    EXPECT_FALSE(o.designGiven);
}

// Each of the seven finishing steps is stored in command-line order, while --lines, --ghosted,
// --seed and --tolerance go to their own fields instead. A fill point of 499 on a 500-pixel side
// is accepted, while 1000 on 1000 is refused below, so the point must lie inside the raster.
TEST(CliOptions, FinishingStepsKeepTheirOrder) {
    const Options o =
        parseOptions({"-o",          "a.png",  "--size",   "500",          "--rotate",
                      "-17",         "--blur", "Top-Left", "--lines",      "20",
                      "--negative",  "--fill", "499,0",    "--inaccuracy", "centre",
                      "--ghosted",   "--seed", "42",       "--mirror",     "--auto-correction",
                      "--tolerance", "5"});
    using K = FinishStep::Kind;
    ASSERT_EQ(o.finishing.size(), 7u);
    const K kinds[] = {K::Rotate,     K::Blur,   K::Negative,      K::Fill,
                       K::Inaccuracy, K::Mirror, K::AutoCorrection};
    for (std::size_t i = 0; i < 7; ++i)
        EXPECT_EQ(o.finishing[i].kind, kinds[i]) << i;
    EXPECT_EQ(o.finishing[0].angle, -17);
    // Index 1 is the blur and index 4 the inaccuracy: "Top-Left" reads as direction 0 and "centre"
    // as 4.
    EXPECT_EQ(o.finishing[1].direction, 0);
    EXPECT_EQ(o.finishing[3].x, 499);
    EXPECT_EQ(o.finishing[4].direction, 4);
    EXPECT_EQ(o.correctionLines, 20);
    EXPECT_EQ(o.tolerancePx, 5);
    EXPECT_TRUE(o.ghosted);
    EXPECT_EQ(o.seed, 42u);
}

// args[2] names the option in the trace; the values are out of range (361 degrees, 0 lines,
// tolerance 21), of the wrong kind (1.5 degrees, blur "up"), negative, or one number where a fill
// needs two.
TEST(CliOptions, BadFinishingValues) {
    const std::vector<std::vector<std::string>> bad = {
        {"-o", "a.png", "--blur", "up"},      {"-o", "a.png", "--rotate", "361"},
        {"-o", "a.png", "--rotate", "1.5"},   {"-o", "a.png", "--lines", "0"},
        {"-o", "a.png", "--tolerance", "21"}, {"-o", "a.png", "--size", "1000", "--fill", "1000,0"},
        {"-o", "a.png", "--fill", "-1,3"},    {"-o", "a.png", "--seed", "-1"},
        {"-o", "a.png", "--fill", "5"},
    };
    for (const auto& args : bad)
        EXPECT_THROW(parseOptions(args), UsageError) << args[2];
}

}  // namespace
}  // namespace velund::cli

namespace velund::cli {
namespace {

// The numbers are read from the end of the value and what remains is the path: two give width and
// height, four add the x and y offsets, and a percent sign after a size is accepted. A leading
// "2024," stays in the path, and so does a lone trailing number, so "logo.bmp,7" names a file.
TEST(CliOptions, PicturesTakeTheirNumbersFromTheRight) {
    struct Case {
        const char* value;
        const char* path;
        int width, height;  // 0: not given
        double dx, dy;
    };
    const Case cases[] = {
        {"logo.bmp", "logo.bmp", 0, 0, 0, 0},
        {"logo.bmp,80,60", "logo.bmp", 80, 60, 0, 0},
        {"logo.bmp,80%,60%,1.5,-2", "logo.bmp", 80, 60, 1.5, -2},
        {"my,logo 2.bmp,50,50", "my,logo 2.bmp", 50, 50, 0, 0},
        {"2024,logo.bmp", "2024,logo.bmp", 0, 0, 0, 0},
        {"logo.bmp,7", "logo.bmp,7", 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        const Options o = parseOptions({"-o", "a.png", "--picture", c.value});
        ASSERT_EQ(o.text.pictures.size(), 1u) << c.value;
        const PictureOption& p = o.text.pictures[0];
        EXPECT_EQ(p.path, c.path) << c.value;
        EXPECT_EQ(p.widthPct.value_or(0), c.width) << c.value;
        EXPECT_EQ(p.heightPct.value_or(0), c.height) << c.value;
        EXPECT_EQ(p.offsetXMm, c.dx) << c.value;
        EXPECT_EQ(p.offsetYMm, c.dy) << c.value;
    }
}

// Among these: --upper and --rtf-upper are not taken together, a picture width of 0 is refused,
// --no-picture conflicts with both --picture and --picture-size, six --picture options are too
// many, and --picture-size takes numbers without a path, one alone being refused.
TEST(CliOptions, BadTextOptions) {
    const std::vector<std::vector<std::string>> bad = {
        {"-o", "a.png", "--font-size", "0"},
        {"-o", "a.png", "--mm-per-pt", "-1"},
        {"-o", "a.png", "--center-size", "301"},
        {"-o", "a.png", "--upper", "A", "--rtf-upper", "x.rtf"},
        {"-o", "a.png", "--picture", "a.bmp,0,50"},
        {"-o", "a.png", "--picture", "a.bmp", "--no-picture"},
        {"-o", "a.png", "--picture", "1", "--picture", "2", "--picture", "3", "--picture", "4",
         "--picture", "5", "--picture", "6"},
        {"-o", "a.png", "--font", ""},
        {"-o", "a.png", "--picture-size", "30"},
        {"-o", "a.png", "--picture-size", "a.bmp,30,30"},
        {"-o", "a.png", "--picture-size", "30,30", "--no-picture"},
    };
    for (const auto& args : bad)
        EXPECT_THROW(parseOptions(args), UsageError) << args[2];
}

}  // namespace
}  // namespace velund::cli

namespace velund::cli {
namespace {

// Lengths are held to ten drawing-area sides (the area of --area, else the
// design's): a radius of 1e308 mm would draw nothing but ink or nothing.
TEST(CliOptions, LengthsBeyondTenDrawingAreasAreRefused) {
    // The limit is ten times the area, from --area when given, else the case's design area: 40 mm
    // gives 400, where 400 passes and 400.001 fails; --area 200 lifts it to 2000; a design area of
    // 10 refuses 150. Negative values count by their size, so y -401 fails while offsets -400 and
    // 400 pass.
    struct Case {
        std::vector<std::string> args;
        int designAreaMm;
        const char* message;  // empty: accepted
    };
    const Case cases[] = {
        {{"--shape", "circle:400"}, 40, ""},
        {{"--shape", "circle:400.001"},
         40,
         "--shape circle radius must be at most 400 mm (10 times the drawing area of 40 mm)"},
        {{"--shape", "circle:1e308"},
         40,
         "--shape circle radius must be at most 400 mm (10 times the drawing area of 40 mm)"},
        {{"--shape", "circle:1e308", "--area", "200"},
         40,
         "--shape circle radius must be at most 2000 mm (10 times the drawing area of 200 mm)"},
        {{"--shape", "circle:2000", "--area", "200"}, 40, ""},
        {{"--shape", "circle:150"},
         10,
         "--shape circle radius must be at most 100 mm (10 times the drawing area of 10 mm)"},
        {{"--shape", "ellipse:20,1e6"},
         40,
         "--shape ellipse half height must be at most 400 mm (10 times the drawing area of 40 "
         "mm)"},
        {{"--shape", "rect:1e6,20"},
         40,
         "--shape rect half width must be at most 400 mm (10 times the drawing area of 40 mm)"},
        {{"--shape", "polygon:6,1e6"},
         40,
         "--shape polygon radius must be at most 400 mm (10 times the drawing area of 40 mm)"},
        {{"--shape", "polyline:0,0;10,0;0,-401"},
         40,
         "--shape polyline y must be at most 400 mm (10 times the drawing area of 40 mm)"},
        {{"--frame", "1e308,0,0"},
         40,
         "--frame line 1 must be at most 400 mm (10 times the drawing area of 40 mm)"},
        {{"--frame", "1,1,500"},
         40,
         "--frame line 2 must be at most 400 mm (10 times the drawing area of 40 mm)"},
        {{"--frame-pictures", "40,1e9"},
         40,
         "--frame-pictures thickness must be at most 400 mm (10 times the drawing area of 40 "
         "mm)"},
        {{"--underline-pictures", "2,40,1e9"},
         40,
         "--underline-pictures thickness must be at most 400 mm (10 times the drawing area of 40 "
         "mm)"},
        {{"--picture", "a.bmp,50,50,1e308,0"},
         40,
         "--picture offset x must be at most 400 mm (10 times the drawing area of 40 mm)"},
        {{"--picture-size", "50,50,0,-1e308"},
         40,
         "--picture-size offset y must be at most 400 mm (10 times the drawing area of 40 mm)"},
        {{"--picture-size", "50,50,-400,400"}, 40, ""},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args = {"-o", "a.png"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        // args[3] is the value of the option under test.
        SCOPED_TRACE(args[3]);
        // parseOptions sits outside the try: values as large as 1e308 must pass the parse, and
        // only checkLengths may refuse them.
        const Options o = parseOptions(args);
        try {
            checkLengths(o, o.areaMm.value_or(c.designAreaMm));
            // An empty expected message means checkLengths must return without throwing.
            EXPECT_STREQ(c.message, "");
        } catch (const UsageError& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
}

}  // namespace
}  // namespace velund::cli

namespace velund::cli {
namespace {

// The extension picks the format without regard to case, with .jpg and .jpeg both giving Jpeg. A
// PNG takes smoothing, transparency, rotation, mirroring and negative together, and an SVG also
// takes --transparent and --mirror.
TEST(CliOptions, TheOutputNamePicksTheFileKind) {
    const std::pair<const char*, OutputFormat> cases[] = {
        {"a.png", OutputFormat::Png},  {"A.PNG", OutputFormat::Png},   {"a.bmp", OutputFormat::Bmp},
        {"a.jpg", OutputFormat::Jpeg}, {"a.jpeg", OutputFormat::Jpeg}, {"a.svg", OutputFormat::Svg},
        {"a.pdf", OutputFormat::Pdf}};
    for (const auto& [name, format] : cases)
        EXPECT_EQ(parse({"-o", name}).format, format) << name;
    const Options o = parse(
        {"-o", "a.png", "--smooth", "--transparent", "--rotate", "5", "--mirror", "--negative"});
    EXPECT_TRUE(o.smooth);
    EXPECT_TRUE(o.transparent);
    EXPECT_FALSE(isVector(o.format));
    EXPECT_TRUE(parse({"-o", "a.svg", "--transparent", "--mirror"}).transparent);
}

// Paths know nothing of pixels: the tools that work on them are refused,
// naming the tool; transparency needs a file that can hold it.
TEST(CliOptions, OutputKindsRefuseWhatTheyCannotHold) {
    // Each refusal's message must contain the named text, and a parse that succeeds is a failure.
    // Besides SVG and PDF refusing pixel tools, --smooth with --blur is refused on a PNG, BMP and
    // JPEG refuse --transparent, and an unknown extension's message mentions ".svg".
    const std::pair<std::vector<std::string>, const char*> cases[] = {
        {{"-o", "a.svg", "--blur", "top"}, "--blur"},
        {{"-o", "a.pdf", "--inaccuracy", "left"}, "--inaccuracy"},
        {{"-o", "a.svg", "--auto-correction"}, "--auto-correction"},
        {{"-o", "a.pdf", "--fill", "3,3"}, "--fill"},
        {{"-o", "a.svg", "--rotate", "5", "--ghosted"}, "--ghosted"},
        {{"-o", "a.png", "--smooth", "--blur", "top"}, "--blur"},
        {{"-o", "a.svg", "--smooth"}, "--smooth"},
        {{"-o", "a.bmp", "--transparent"}, "--transparent"},
        {{"-o", "a.jpg", "--transparent"}, "--transparent"},
        {{"-o", "a.gif"}, ".svg"},
    };
    for (const auto& [args, named] : cases) {
        try {
            parseOptions(args);
            ADD_FAILURE() << args[1] << " " << args[2] << " accepted";
        } catch (const UsageError& e) {
            EXPECT_NE(std::string(e.what()).find(named), std::string::npos) << e.what();
        }
    }
}

}  // namespace
}  // namespace velund::cli
