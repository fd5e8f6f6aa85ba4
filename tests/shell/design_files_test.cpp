// Parameter files through the window: saving and opening designs, the
// new-seal template, damaged files that change nothing.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "paramfile/parameter_fields.h"
#include "paramfile/parameters.h"
#include "platform/pixels/bmp.h"
#include "platform/system/temp_folder.h"
#include "platform/text/numbers.h"
#include "tests/shell/window_fixture.h"

namespace velund {
namespace {

using testing::WindowFixture;

// Where two parameter files first differ: the field's name and the offset.
std::string firstDifference(const std::string& a, const std::string& b) {
    std::size_t at = 0;
    while (at < a.size() && at < b.size() && a[at] == b[at])
        ++at;
    if (at == a.size() && at == b.size()) return "none";
    ByteReader reader(a);
    std::vector<StagedValue> staged;
    for (const ParameterField& field : parameterFields()) {
        const std::size_t start = reader.offset();
        try {
            staged.push_back(field.read(reader, staged));
        } catch (const std::exception&) {
            return field.name + " (unreadable) at byte " + std::to_string(at);
        }
        if (at < reader.offset()) return field.name + " at byte " + std::to_string(at - start);
    }
    return "past the end, byte " + std::to_string(at);
}

struct DesignFiles : WindowFixture {
    DesignFiles() { window->FormCreate(); }

    std::unique_ptr<MainWindow> freshWindow() {
        auto w = makeWindow(decimalSeparator());
        w->FormCreate();
        return w;
    }
    static std::string bytesOf(MainWindow& w) { return writeParameters(w.parameterTarget()); }
    static Bitmap renderOf(MainWindow& w) {
        Bitmap raster(1000, 1000, PixelFormat::Rgb16);
        w.renderer().render(raster, true);
        return raster;
    }
    template <class T>
    T& ctl(MainWindow& w, const char* name) {
        return w.registry.get<T>(name);
    }
    // Types a number as the user would, with the window's decimal separator.
    void type(const char* box, std::string text) {
        for (char& c : text)
            if (c == '.') c = decimalSeparator();
        ASSERT_TRUE(window->userAction([&] { ctl<EntryBox>(*window, box).setText(text); })) << box;
    }
    // Presses a kind button and places the shape with a click on the schematic.
    void place(SpeedButton& kind, int x, int y) {
        kind.click();
        FormPage& f = window->formPage;
        f.sform.mouseMove({x, y, MouseButton::Left, {}});
        f.sform.mouseUp({x, y, MouseButton::Left, {}});
    }
    void polyline(int segments) {
        FormPage& f = window->formPage;
        f.SpeedButton4.click();
        for (int k = 0; k <= segments; ++k) {
            const int x = 5 + k % 140, y = 5 + k / 140;
            f.sform.mouseMove({x, y, MouseButton::Left, {}});
            f.sform.mouseUp({x, y, MouseButton::Left, {}});
        }
        f.sform.mouseUp({100, 100, MouseButton::Right, {}});
    }
    std::filesystem::path pictureFile(const std::string& name, int w, int h) {
        Bitmap picture(w, h, PixelFormat::Rgb32);
        for (int x = 0; x < w; ++x)
            picture.setPixel(x, x % h, 0x101010);
        const auto path = files.file(name);
        writeBmpFile(path, picture, BmpDepth::Bits24);
        return path;
    }
    TempFolder files;
};

struct Variant {
    const char* name;
    std::function<void(DesignFiles&)> make;
};

const Variant kVariants[] = {
    {"start-up", [](DesignFiles&) {}},
    {"circle and frame",
     [](DesignFiles& t) {
         t.place(t.window->formPage.SpeedButton7, 120, 75);
         t.type("Edit6", "15.5");
         t.type("Edit1", "0.7");
         t.type("Edit2", "0");
         t.type("Edit3", "0.25");
     }},
    {"ellipse", [](DesignFiles& t) { t.place(t.window->formPage.SpeedButton6, 130, 100); }},
    {"rectangle",
     [](DesignFiles& t) {
         t.place(t.window->formPage.SpeedButton8, 130, 110);
         t.type("Edit7", "11");
     }},
    {"polygon split by sides",
     [](DesignFiles& t) {
         t.window->formPage.spinedit2.setValue(7);
         t.place(t.window->formPage.SpeedButton5, 140, 75);
         t.window->Editor1.typeText("СЕМИУГОЛЬНИК");
         t.window->rowParametersPage.CheckBox10.setChecked(true);
     }},
    {"polyline of one segment", [](DesignFiles& t) { t.polyline(1); }},
    {"polyline of 996 segments", [](DesignFiles& t) { t.polyline(996); }},
    {"picture frame per side",
     [](DesignFiles& t) {
         t.place(t.window->formPage.SpeedButton8, 120, 100);
         FormPage& f = t.window->formPage;
         f.CheckBox1.setChecked(true);
         t.type("Edit4", "2.5");
         t.type("Edit5", "7");
         f.CheckBox7.setChecked(true);
         f.CheckBox2.setChecked(false);
     }},
    {"fifty rows with their settings",
     [](DesignFiles& t) {
         std::string upper, lower;
         for (int r = 1; r <= 50; ++r) {
             upper += "Строка " + std::to_string(r) + (r < 50 ? "\n" : "");
             lower += "Н" + std::to_string(r) + (r < 50 ? "\n" : "");
         }
         t.window->Editor1.typeText(upper);
         t.window->Editor2.typeText(lower);
         RowParametersPage& p = t.window->rowParametersPage;
         for (int r = 1; r <= 50; r += 7) {
             while (t.window->design.currentRow < r)
                 p.UpDown21.click(UpDownButton::Down);
             t.type("LabeledEdit1", formatDecimal(0.05 * r));
             t.type("LabeledEdit3", std::to_string(r % 30));
             p.CheckBox5.setChecked(r % 2 == 1);
             t.type("LabeledEdit5", "0.3");
         }
     }},
    {"editors in mixed fonts and colours",
     [](DesignFiles& t) {
         RichEdit& e = t.window->Editor1;
         e.typeText("ООО «Ромашка» ");
         e.select(0, 3);
         FormatChange bold;
         bold.bold = true;
         bold.fontName = "Times New Roman";
         e.formatSelection(bold);
         e.select(4, 5);
         FormatChange red;
         red.color = 0x0000FF;
         red.charset = 0;
         e.formatSelection(red);
         t.window->editorc.typeText("ИНН 7701234567\nΑΒΓ ✓");
         t.window->Editor2.typeText("* МОСКВА *");
     }},
    {"five pictures",
     [](DesignFiles& t) {
         CenterPage& c = t.window->centerPage;
         for (int n = 1; n <= 5; ++n) {
             while (c.shownPicture() < n)
                 c.UpDown32.click(UpDownButton::Down);
             t.scripted.files.answers.push_back(
                 t.pictureFile("p" + std::to_string(n) + ".bmp", 10 + n, 7 + n).string());
             ASSERT_TRUE(t.window->userAction([&] { c.SpeedButton16.click(); }));
             c.CheckBox12.setChecked(n % 2 == 1);
             t.type("LabeledEdit11", std::to_string(20 + n * 10));
             t.type("LabeledEdit15", formatDecimal(-1.5 * n));
         }
     }},
    {"raster and sheet settings",
     [](DesignFiles& t) {
         RasterPage& r = t.window->rasterPage;
         t.type("Edit13", "2000");
         t.type("Edit14", "-15");
         t.type("Edit17", "250");
         t.type("Edit18", "7");
         r.SpeedButton29.click();
         r.TrackBar2.setPosition(138);
         r.TrackBar3.setPosition(58);
         r.TrackBar4.setPosition(31);
         t.type("LabeledEdit18", "14.8");
         t.type("LabeledEdit21", "3.25");
     }},
    {"text in every script",
     [](DesignFiles& t) {
         t.window->Editor1.typeText("العربية للتجارة\nҚАЗАҚ ТІЛІ – РУССКИЙ ЯЗЫК");
         t.window->Editor2.typeText("שלום עולם 2024");
         t.window->editorc.typeText("नमस्ते भारत\nTiếng Việt Pr\u030Ci\u0301lis\n中文");
     }},
};

// Saved, read into a fresh window and saved again: the same bytes, the same
// design, the same seal.
TEST_F(DesignFiles, EveryVariantRoundTripsToTheSameBytesAndPixels) {
    for (const Variant& v : kVariants) {
        SCOPED_TRACE(v.name);
        window = makeWindow('.');
        window->FormCreate();
        v.make(*this);
        const std::string saved = bytesOf(*window);
        auto other = freshWindow();
        ParameterTarget target = other->parameterTarget();
        ASSERT_NO_THROW(readParameters(saved, target));
        const std::string again = bytesOf(*other);
        EXPECT_TRUE(again == saved) << firstDifference(saved, again);
        EXPECT_TRUE(other->texts == window->texts);
        EXPECT_TRUE(renderOf(*other) == renderOf(*window));
    }
}

// What every control of a window tells its views while the log lives: how
// often it notified, and how often its enabled state changed.
class ControlLog {
  public:
    explicit ControlLog(const ControlRegistry& registry) {
        for (Control* c : registry.all()) {
            Seen& seen = seen_[c->name()];
            seen.enabled = c->enabled();
            observers_.emplace_back(c, c->addObserver([c, &seen] {
                ++seen.notifications;
                if (c->enabled() != seen.enabled) {
                    seen.enabled = c->enabled();
                    ++seen.enabledChanges;
                }
            }));
        }
    }
    ~ControlLog() {
        for (auto [control, id] : observers_)
            control->removeObserver(id);
    }
    ControlLog(const ControlLog&) = delete;
    ControlLog& operator=(const ControlLog&) = delete;

    // "Edit7 x2, sform x1" for the controls that notified; "" for none.
    std::string notified() const {
        return listed([](const Seen& s) { return s.notifications; });
    }
    // The same for the controls whose enabled state changed.
    std::string enabledChanged() const {
        return listed([](const Seen& s) { return s.enabledChanges; });
    }

  private:
    struct Seen {
        int notifications = 0;
        int enabledChanges = 0;
        bool enabled = true;
    };
    template <class Count>
    std::string listed(Count count) const {
        std::string text;
        for (const auto& [name, seen] : seen_) {
            if (count(seen) == 0) continue;
            if (!text.empty()) text += ", ";
            text += name + " x" + std::to_string(count(seen));
        }
        return text;
    }

    std::map<std::string, Seen> seen_;
    std::vector<std::pair<Control*, int>> observers_;
};

// Opening the design the window already shows again: every control keeps
// its value, so none tells its views anything, and no box is disabled and
// enabled again on the way.
TEST_F(DesignFiles, ReadingBackTheSameDesignLeavesEveryControlQuiet) {
    for (const Variant& v : kVariants) {
        SCOPED_TRACE(v.name);
        window = makeWindow('.');
        window->FormCreate();
        v.make(*this);
        const auto path = files.file("same.q80");
        saveParameterFile(path, window->parameterTarget());
        ParameterTarget first = window->parameterTarget();
        loadParameterFile(path, first);
        const std::string before = bytesOf(*window);

        const ControlLog log(window->registry);
        ParameterTarget again = window->parameterTarget();
        loadParameterFile(path, again);
        EXPECT_EQ(log.notified(), "");
        EXPECT_EQ(log.enabledChanged(), "");
        EXPECT_TRUE(bytesOf(*window) == before) << firstDifference(before, bytesOf(*window));
    }
}

}  // namespace
}  // namespace velund

namespace velund {
namespace {

// Start and end of every field of a parameter file.
std::map<std::string, std::pair<std::size_t, std::size_t>> fieldSpans(const std::string& bytes) {
    std::map<std::string, std::pair<std::size_t, std::size_t>> spans;
    ByteReader reader(bytes);
    std::vector<StagedValue> staged;
    for (const ParameterField& field : parameterFields()) {
        const std::size_t start = reader.offset();
        staged.push_back(field.read(reader, staged));
        spans.emplace(field.name, std::make_pair(start, reader.offset()));
    }
    return spans;
}

TEST_F(DesignFiles, NewSealRestoresTheStartUpDesignExactly) {
    const std::string startUp = bytesOf(*window);
    const TSealDesign design = window->design;
    kVariants[9].make(*this);   // editors in mixed fonts
    kVariants[11].make(*this);  // raster and sheet settings
    kVariants[4].make(*this);   // a polygon
    polyline(8);                // its segments reach past the five records of the template
    ASSERT_NE(bytesOf(*window), startUp);
    ASSERT_TRUE(window->userAction([&] { window->SpeedButton41Click(); }));
    EXPECT_TRUE(bytesOf(*window) == startUp) << firstDifference(startUp, bytesOf(*window));
    EXPECT_TRUE(window->design == design);
    EXPECT_TRUE(window->texts == startupTexts());
    EXPECT_FALSE(window->design.parametersLoaded);
}

TEST_F(DesignFiles, LayoutOfTheFile) {
    const std::string bytes = bytesOf(*window);
    const auto spans = fieldSpans(bytes);
    // A circle (no segments) still stores five segment records.
    EXPECT_EQ(bytes.substr(0, 4), std::string(4, '\0'));
    EXPECT_EQ(spans.at("TSealDesign.segments"), std::make_pair(std::size_t{4}, std::size_t{164}));
    // An empty box is the single byte 0.
    ASSERT_EQ(window->registry.get<EntryBox>("Edit8").text(), "");
    const auto edit8 = spans.at("Edit8");
    EXPECT_EQ(bytes.substr(edit8.first, edit8.second - edit8.first), std::string(1, '\0'));
    // The tail ends the file exactly 4324 bytes after the last short string.
    EXPECT_EQ(bytes.size() - spans.at("Edit18").second, kParameterTailSize);
    EXPECT_EQ(spans.at("TSealDesign.rows").first - spans.at("Edit18").second, 295u);
    EXPECT_EQ(spans.at("TSealDesign.radiusYMm").first - spans.at("Edit18").second, 4130u);
}

// A file that cannot be decoded changes nothing at all.
struct Unchanged {
    explicit Unchanged(MainWindow& w)
        : window(w), bytes(DesignFiles::bytesOf(w)), design(w.design) {}
    void check() {
        EXPECT_TRUE(DesignFiles::bytesOf(window) == bytes)
            << firstDifference(bytes, DesignFiles::bytesOf(window));
        EXPECT_TRUE(window.design == design);
    }
    MainWindow& window;
    std::string bytes;
    TSealDesign design;
};

TEST_F(DesignFiles, SegmentCountsOutsideTheModelAreRefusedBeforeTheSegments) {
    std::string file = bytesOf(*window);
    kVariants[1].make(*this);
    Unchanged unchanged(*window);
    for (std::int32_t n : {997, -1, 1000000}) {
        SCOPED_TRACE(n);
        std::memcpy(file.data(), &n, 4);
        ParameterTarget target = window->parameterTarget();
        try {
            readParameters(file, target);
            ADD_FAILURE() << "read";
        } catch (const ReadError& e) {
            EXPECT_EQ(std::string(e.what()), "Invalid segment count " + std::to_string(n));
        }
        unchanged.check();
    }
}

TEST_F(DesignFiles, NumbersThatAreNotFiniteRefuseTheFile) {
    const std::string file = bytesOf(*window);
    const auto spans = fieldSpans(file);
    kVariants[3].make(*this);
    Unchanged unchanged(*window);
    for (const char* field :
         {"pictures[1].offsetXMm", "TSealDesign.radiusMm", "TSealDesign.segments"}) {
        for (double bad : {std::nan(""), HUGE_VAL}) {
            SCOPED_TRACE(field);
            std::string damaged = file;
            std::memcpy(damaged.data() + spans.at(field).first, &bad, 8);
            ParameterTarget target = window->parameterTarget();
            EXPECT_THROW(readParameters(damaged, target), ReadError);
            unchanged.check();
        }
    }
}

TEST_F(DesignFiles, ATruncatedFileAtAnyPointChangesNothing) {
    kVariants[8].make(*this);  // fifty rows: a long file
    const std::string file = bytesOf(*window);
    window = makeWindow('.');
    window->FormCreate();
    kVariants[2].make(*this);
    Unchanged unchanged(*window);
    for (int k = 0; k < 50; ++k) {
        const std::size_t cut = file.size() * static_cast<std::size_t>(k) / 50;
        SCOPED_TRACE(cut);
        ParameterTarget target = window->parameterTarget();
        EXPECT_THROW(readParameters(std::string_view(file).substr(0, cut), target), std::exception);
    }
    unchanged.check();
}

TEST_F(DesignFiles, NumbersWrittenWithTheOtherSeparatorReadAsTheSameNumbers) {
    window = makeWindow(',');
    window->FormCreate();
    kVariants[1].make(*this);  // typed with points: the boxes show commas
    const TSealDesign design = window->design;
    const std::string file = bytesOf(*window);
    ASSERT_EQ(window->registry.get<EntryBox>("Edit1").text(), "0,7");

    auto english = makeWindow('.');
    english->FormCreate();
    ParameterTarget target = english->parameterTarget();
    ASSERT_NO_THROW(readParameters(file, target));
    EXPECT_EQ(english->registry.get<EntryBox>("Edit1").text(), "0.7");
    EXPECT_EQ(english->registry.get<EntryBox>("Edit6").text(), "15.5");
    EXPECT_TRUE(english->design == design);

    // A box text that is a number in neither form (an older version kept a
    // refused text in its box) is passed over: the box keeps the value it
    // holds, the rest of the file is read, and the reader names the box.
    const struct {
        const char* box;
        std::string stored;
        SkippedBox skipped;
    } refused[] = {
        {"Edit1",
         std::string("\x03"
                     "0x7",
                     4),
         {"Толщина линии 1", "0x7", false}},
        {"FontSize",
         std::string("\x02"
                     "0.",
                     3),
         {"FontSize", "0.", true}},
        {"Edit13",
         std::string("\x02"
                     "0.",
                     3),
         {"Edit13", "0.", true}},
        {"LabeledEdit7",
         std::string("\x02"
                     "0.",
                     3),
         {"LabeledEdit7", "0.", true}},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.box);
        auto reader = makeWindow('.');
        reader->FormCreate();
        const std::string before = reader->registry.get<EntryBox>(c.box).text();
        std::string bad = file;
        const auto span = fieldSpans(file).at(c.box);
        bad.replace(span.first, span.second - span.first, c.stored);
        ParameterTarget target = reader->parameterTarget();
        ASSERT_NO_THROW(readParameters(bad, target));
        EXPECT_EQ(reader->registry.get<EntryBox>(c.box).text(), before);
        ASSERT_EQ(target.skipped.size(), 1u);
        EXPECT_EQ(target.skipped[0].text, c.skipped.text);
        EXPECT_EQ(target.skipped[0].integer, c.skipped.integer);
        if (std::string(c.box) == "Edit1") {
            EXPECT_EQ(target.skipped[0].box, c.skipped.box);
        }
        // Everything else of the file arrived.
        EXPECT_EQ(reader->registry.get<EntryBox>("Edit6").text(), "15.5");
    }
}

TEST_F(DesignFiles, FlagsOtherThanOneReadAsFalseAndTheSecondUpDown9SlotWins) {
    std::string file = bytesOf(*window);
    const auto spans = fieldSpans(file);
    file[spans.at("CheckBox2").first] = 2;  // "Равномерность", checked at start
    file[spans.at("TSealDesign.outlineSet").first] = '\xFF';
    const std::int32_t first = 5, second = 9;
    std::memcpy(file.data() + spans.at("UpDown8").second, &first, 4);  // the first UpDown9 slot
    std::memcpy(file.data() + spans.at("UpDown10").first - 4, &second, 4);
    auto other = freshWindow();
    ParameterTarget target = other->parameterTarget();
    readParameters(file, target);
    EXPECT_FALSE(other->registry.get<CheckBox>("CheckBox2").checked());
    EXPECT_FALSE(other->design.outlineSet);
    EXPECT_EQ(other->registry.get<UpDown>("UpDown9").position(), 9);
}

TEST_F(DesignFiles, SaveAndOpenCommandsFollowTheNameRule) {
    const struct {
        const char* given;
        const char* used;
    } names[] = {{"seal", "seal.q80"},
                 {"seal.q80", "seal.q80"},
                 {"seal.q80.old", "seal.q80.old"},
                 {"SEAL.Q80", "SEAL.Q80.q80"}};
    for (const auto& n : names)
        EXPECT_EQ(withParameterExtension(n.given), n.used) << n.given;

    const std::string path = files.file("design").string();
    kVariants[3].make(*this);
    scripted.files.answers.push_back(path);
    ASSERT_TRUE(window->userAction([&] { window->N1Click(); }));
    EXPECT_TRUE(std::filesystem::exists(path + ".q80"));
    EXPECT_EQ(scripted.files.askedOverwrite, std::vector<bool>{true});
    EXPECT_EQ(scripted.files.filters.back(), "Параметры Velund 0.8 (*.q80)|*.q80");
    EXPECT_EQ(window->form.caption(), "Velund 0.84 — design.q80");
    const std::string saved = bytesOf(*window);

    ASSERT_TRUE(window->userAction([&] { window->SpeedButton41Click(); }));
    scripted.files.answers.push_back(path);  // opened without the extension too
    ASSERT_TRUE(window->userAction([&] { window->N3Click(); }));
    EXPECT_TRUE(bytesOf(*window) == saved);

    // Cancelled dialogs do nothing; a missing file says so and changes nothing.
    ASSERT_TRUE(window->userAction([&] { window->N1Click(); }));
    ASSERT_TRUE(window->userAction([&] { window->N3Click(); }));
    Unchanged unchanged(*window);
    scripted.files.answers.push_back(files.file("missing").string());
    EXPECT_FALSE(window->userAction([&] { window->N3Click(); }));
    EXPECT_EQ(messages().shown.back(),
              "Не удалось прочитать файл «missing.q80»: файл не найден (File not found)");
    unchanged.check();
}

TEST_F(DesignFiles, TheTemplateLivesInThePrivateFolderAndGoesAtShutDown) {
    const auto templatePath = window->tempFolder().file("velundnew");
    EXPECT_TRUE(std::filesystem::exists(templatePath));
    window->N6Click();
    EXPECT_FALSE(std::filesystem::exists(templatePath));
}

}  // namespace
}  // namespace velund

namespace velund {
namespace {

// Hand-made files from other machines: what the window makes of them, and
// that saving them again gives the same bytes.
struct HandMadeFiles : DesignFiles {
    // The file with one field's bytes replaced.
    static std::string patched(const std::string& file, const std::string& field,
                               const std::string& bytes) {
        const auto span = fieldSpans(file).at(field);
        std::string out = file;
        out.replace(span.first, span.second - span.first, bytes);
        return out;
    }
    static std::string block(const std::vector<std::uint8_t>& bytes) {
        ByteWriter w;
        w.block(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
        return w.take();
    }
    static std::string shortString(const std::string& text) {
        ByteWriter w;
        w.shortString(text);
        return w.take();
    }
    // Reads the file into a fresh window and returns it.
    std::unique_ptr<MainWindow> opened(const std::string& file) {
        auto w = freshWindow();
        ParameterTarget target = w->parameterTarget();
        readParameters(file, target);
        return w;
    }
};

// A picture keeps its stored pixel format: 8 bits with its colour table, 24
// bits, as well as 1, 16 and 32.
TEST_F(HandMadeFiles, PicturesKeepTheirPixelFormat) {
    Bitmap indexed(6, 4, PixelFormat::Indexed8);
    indexed.setPalette({kWhite, kBlack, rgb(200, 10, 10), kBlack});
    indexed.setPixel(1, 1, kBlack);
    indexed.setPixel(2, 2, rgb(200, 10, 10));
    Bitmap trueColour(5, 3, PixelFormat::Rgb24);
    trueColour.setPixel(0, 0, rgb(1, 2, 3));
    Bitmap sixteen(4, 4, PixelFormat::Rgb16, rgb(255, 0, 132));  // exact in 5 bits
    Bitmap four(3, 3, PixelFormat::Indexed4);
    four.setPalette({kWhite, rgb(0, 0, 128)});
    four.setPixel(1, 1, rgb(0, 0, 128));
    const std::pair<const char*, const Bitmap*> blocks[] = {
        {"pictures[2].bitmap", &indexed},
        {"pictures[3].bitmap", &trueColour},
        {"underlineBitmaps[1]", &sixteen},
        {"underlineBitmaps[50]", &four},
    };
    std::string file = bytesOf(*window);
    for (const auto& [field, bitmap] : blocks)
        file = patched(file, field, block(writeBmp(*bitmap)));

    const auto other = opened(file);
    EXPECT_EQ(other->design.pictures[2].bitmap, indexed);
    EXPECT_EQ(other->design.pictures[3].bitmap, trueColour);
    EXPECT_EQ(other->design.underlineBitmaps[1], sixteen);
    EXPECT_EQ(other->design.underlineBitmaps[50], four);
    EXPECT_TRUE(bytesOf(*other) == file) << firstDifference(file, bytesOf(*other));
}

// Any active-editor value other than 1 selects the lower rows' editor.
TEST_F(HandMadeFiles, AnActiveEditorOtherThanOneIsTheLowerEditor) {
    const std::string file = bytesOf(*window);
    const auto at = fieldSpans(file).at("TSealDesign.activeEditor").first;
    for (int value : {1, 2, 3, 0, 255}) {
        SCOPED_TRACE(value);
        std::string edited = file;
        edited[at] = static_cast<char>(value);
        const auto other = opened(edited);
        EXPECT_EQ(&other->rowsPage.activeEditor(), value == 1 ? &other->Editor1 : &other->Editor2);
        EXPECT_TRUE(bytesOf(*other) == edited) << firstDifference(edited, bytesOf(*other));
    }
}

// Boxes that no change handler parses take any text; the rest of the file
// is read as it stands. The up-downs tied to the angle, lines and tolerance
// boxes write their positions into them later in the file, and the size box
// is filled from the font size at the end; the centre size box keeps the text.
TEST_F(HandMadeFiles, TextInBoxesWithoutAParsingHandlerDoesNotRefuseTheFile) {
    kVariants[11].make(*this);  // raster settings
    const std::string saved = bytesOf(*window);
    const std::pair<const char*, const char*> cases[] = {
        {"Edit12", "3"}, {"Edit16", "abc"}, {"Edit14", "-15"}, {"Edit17", "250"}, {"Edit18", "7"}};
    for (const auto& [box, shown] : cases) {
        SCOPED_TRACE(box);
        const std::string file = patched(saved, box, shortString("abc"));
        std::unique_ptr<MainWindow> other;
        ASSERT_NO_THROW(other = opened(file));
        EXPECT_EQ(other->registry.get<EntryBox>(box).text(), shown);
        EXPECT_TRUE(other->design == window->design);
        EXPECT_EQ(other->rasterPage.UpDown22.position(), 2000);
    }
    // A box with a parsing handler passes over such a text: it keeps its
    // value and the reader names it; the rest of the file arrives.
    const auto other = freshWindow();
    const std::string before = other->registry.get<EntryBox>("Edit13").text();
    ParameterTarget target = other->parameterTarget();
    ASSERT_NO_THROW(readParameters(patched(saved, "Edit13", shortString("abc")), target));
    EXPECT_EQ(other->registry.get<EntryBox>("Edit13").text(), before);
    ASSERT_EQ(target.skipped.size(), 1u);
    EXPECT_EQ(target.skipped[0].text, "abc");
    EXPECT_TRUE(target.skipped[0].integer);
    EXPECT_TRUE(other->design == window->design);
}

// "Размытие" and "Неточность" are a pair with one button always down: a file
// with both flags at 0 leaves the one that was down, and saves it so.
TEST_F(HandMadeFiles, BothCorrectionModeFlagsAtZeroKeepOneButtonDown) {
    const std::string saved = bytesOf(*window);
    const auto spans = fieldSpans(saved);
    std::string file = saved;
    file[spans.at("SpeedButton28").first] = 0;
    file[spans.at("SpeedButton29").first] = 0;
    for (bool inaccuracyFirst : {false, true}) {
        SCOPED_TRACE(inaccuracyFirst);
        auto other = freshWindow();
        RasterPage& r = other->rasterPage;
        if (inaccuracyFirst) r.SpeedButton29.click();
        ParameterTarget target = other->parameterTarget();
        readParameters(file, target);
        EXPECT_NE(r.SpeedButton28.down(), r.SpeedButton29.down());
        EXPECT_EQ(r.SpeedButton29.down(), inaccuracyFirst);
        const std::string again = bytesOf(*other);
        EXPECT_EQ(again[spans.at("SpeedButton28").first], inaccuracyFirst ? 0 : 1);
        EXPECT_EQ(again[spans.at("SpeedButton29").first], inaccuracyFirst ? 1 : 0);
    }
}

}  // namespace
}  // namespace velund
