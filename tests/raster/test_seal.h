// Shared pieces of the raster tests: a message recorder and a small seal.
#pragma once

#include <string>
#include <vector>

#include "platform/pixels/canvas.h"
#include "raster/messages.h"

namespace velund::testing {

constexpr Color kBackground = 0xFDFDFD;

struct RecordingSink : MessageSink {
    std::vector<std::string> shown;
    void show(const std::string& text) override { shown.push_back(text); }
    SaveAnswer askToSave(const std::string&) override { return SaveAnswer::Discard; }
};

// A small seal: background, a ring of ink with white inside, a filled disc
// and a bar of another colour.
inline void drawSeal(Bitmap& b) {
    const int n = b.width();
    b.fill(kBackground);
    Canvas c(b);
    c.setPenColor(0x000000);
    c.setBrushColor(0x000000);
    c.ellipse(n / 20, n / 20, n - n / 20, n - n / 20);
    c.setPenColor(kWhite);
    c.setBrushColor(kWhite);
    c.ellipse(n / 10, n / 10, n - n / 10, n - n / 10);
    c.setPenColor(0x2040C0);
    c.setBrushColor(0x2040C0);
    c.ellipse(n / 3, n / 3, n / 2, n / 2);
    c.fillRect(n / 2, 2 * n / 3, 3 * n / 4, 2 * n / 3 + 4);
}

}  // namespace velund::testing
