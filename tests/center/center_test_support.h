// Helpers of the centre tests: ink found in a bitmap, test pictures made in
// code, and a temporary current folder.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <filesystem>

#include "platform/pixels/bitmap.h"
#include "platform/system/temp_folder.h"
#include "tests/support/ink_box.h"

namespace velund::center_test {

inline constexpr Color kPaper = 0xFDFDFD;  // the render's background

using test::InkBox;

// Ink against the render's background unless told otherwise.
inline InkBox inkBox(const Bitmap& b, Color background = kPaper) {
    return test::inkBox(b, background);
}

// Pixels of exactly colour c.
inline long countColor(const Bitmap& b, Color c) {
    long n = 0;
    for (Color p : b.pixels())
        n += p == c;
    return n;
}

// A one-bit picture of solid ink.
inline Bitmap solidPicture(int w, int h) {
    return Bitmap(w, h, PixelFormat::Mono1, kBlack);
}

// Runs the test inside a fresh private folder as the current folder and
// goes back to the previous one afterwards.
class TempCurrentFolder {
  public:
    TempCurrentFolder() : previous_(std::filesystem::current_path()) {
        std::filesystem::current_path(folder_.path());
    }
    ~TempCurrentFolder() { std::filesystem::current_path(previous_); }
    TempCurrentFolder(const TempCurrentFolder&) = delete;
    TempCurrentFolder& operator=(const TempCurrentFolder&) = delete;

    const TempFolder& folder() const { return folder_; }

  private:
    TempFolder folder_;
    std::filesystem::path previous_;
};

}  // namespace velund::center_test
