// The documents the stamping tests put seals on, and the independent tools
// that check the results (qpdf, pdftoppm, pdftotext from poppler-utils).
//
// The tests make their documents themselves (test_documents.h), once per
// test program; VELUND_DOCUMENTS names a folder of real documents under the
// same names to use instead (the build runs the tests on them as well when it
// finds them, see tests/CMakeLists.txt).
#pragma once

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/pixels/bitmap.h"
#include "platform/pixels/path.h"
#include "platform/system/temp_folder.h"
#include "stamp/seal_artwork.h"
#include "tests/support/test_documents.h"

namespace velund::test {

inline std::filesystem::path documentsFolder() {
    if (const char* env = std::getenv("VELUND_DOCUMENTS"); env && *env) return env;
    static const TempFolder made;
    static const bool written = (makeTestDocuments(made.path()), true);
    (void)written;
    return made.path();
}

inline bool haveTool(const std::string& name) {
    return std::system(("command -v " + name + " >/dev/null 2>&1").c_str()) == 0;
}

inline std::string quoted(const std::filesystem::path& p) {
    std::string out = "'";
    for (char c : p.string())
        out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

inline std::string readAll(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Runs a shell command, returning its standard output ("" when it fails).
inline std::string run(const std::string& command, int* status = nullptr) {
    std::string out;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return out;
    char buf[4096];
    for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, pipe)) > 0;)
        out.append(buf, n);
    const int rc = pclose(pipe);
    if (status) *status = WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
    return out;
}

// Page `page` (1-based) of a PDF as pdftoppm renders its visible box.
inline Bitmap renderPage(const std::filesystem::path& pdf, int page, int dpi,
                         const std::filesystem::path& folder) {
    const auto prefix = folder / ("render-" + std::to_string(page));
    const std::string cmd = "pdftoppm -cropbox -singlefile -r " + std::to_string(dpi) + " -f " +
                            std::to_string(page) + " -l " + std::to_string(page) + " " +
                            quoted(pdf) + " " + quoted(prefix);
    if (std::system(cmd.c_str()) != 0) return {};
    const std::string ppm = readAll(prefix.string() + ".ppm");
    std::istringstream in(ppm);
    std::string magic;
    int w = 0, h = 0, max = 0;
    in >> magic >> w >> h >> max;
    in.get();
    if (magic != "P6" || w <= 0 || h <= 0 || max != 255) return {};
    Bitmap b(w, h);
    const std::size_t start = static_cast<std::size_t>(in.tellg());
    if (ppm.size() < start + static_cast<std::size_t>(w) * h * 3) return {};
    const auto* p = reinterpret_cast<const unsigned char*>(ppm.data() + start);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x, p += 3)
            b.setPixel(x, y, rgb(p[0], p[1], p[2]));
    return b;
}

// The box of the pixels that differ between two renders of one page.
struct Changed {
    int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
    long count = 0;
};

inline bool differs(Color a, Color b) {
    return std::abs(redOf(a) - redOf(b)) > 48 || std::abs(greenOf(a) - greenOf(b)) > 48 ||
           std::abs(blueOf(a) - blueOf(b)) > 48;
}

inline Changed changedBox(const Bitmap& before, const Bitmap& after) {
    Changed c;
    for (int y = 0; y < std::min(before.height(), after.height()); ++y)
        for (int x = 0; x < std::min(before.width(), after.width()); ++x)
            if (differs(before.pixel(x, y), after.pixel(x, y))) {
                ++c.count;
                c.left = std::min(c.left, x);
                c.right = std::max(c.right, x);
                c.top = std::min(c.top, y);
                c.bottom = std::max(c.bottom, y);
            }
    return c;
}

// A plain seal for the stamping tests: a rectangle of ink filling its box,
// as PDF content and as coverage (4 × 4 samples a pixel).
inline SealArtwork rectangleSeal(double widthMm, double heightMm, Color ink) {
    SealArtwork seal;
    seal.widthMm = widthMm;
    seal.heightMm = heightMm;
    const double k = 72 / 25.4;
    std::ostringstream c;
    c << redOf(ink) / 255.0 << ' ' << greenOf(ink) / 255.0 << ' ' << blueOf(ink) / 255.0
      << " rg 0 0 " << widthMm * k << ' ' << heightMm * k << " re f\n";
    seal.pdfContent = c.str();
    seal.rasterize = [=](const Affine& toPx, int w, int h) {
        // Inverse of toPx.
        const double det = toPx.a * toPx.d - toPx.b * toPx.c;
        const Affine inv{toPx.d / det,
                         -toPx.b / det,
                         -toPx.c / det,
                         toPx.a / det,
                         (toPx.c * toPx.f - toPx.d * toPx.e) / det,
                         (toPx.b * toPx.e - toPx.a * toPx.f) / det};
        InkRaster r{Bitmap(w, h, PixelFormat::Rgb32, ink),
                    std::vector<std::uint8_t>(static_cast<std::size_t>(w) * h)};
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                int in = 0;
                for (int sy = 0; sy < 4; ++sy)
                    for (int sx = 0; sx < 4; ++sx) {
                        const Vec2 m = inv.apply({x + (sx + 0.5) / 4, y + (sy + 0.5) / 4});
                        in += m.x >= 0 && m.x < widthMm && m.y >= 0 && m.y < heightMm;
                    }
                r.alpha[static_cast<std::size_t>(y) * w + x] =
                    static_cast<std::uint8_t>((in * 255 + 8) / 16);
            }
        return r;
    };
    return seal;
}

}  // namespace velund::test
