// Parameter files through the window: saving and opening designs, the
// new-seal template, damaged files that change nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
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
    void type(const char* box, const std::string& text) {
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

}  // namespace
}  // namespace velund
