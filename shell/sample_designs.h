// The sample designs: ready seals and stamps a user starts from, kept as
// design files in the data folder's "samples" folder with an index that
// names them:
//
//   # comment
//   NAME<TAB>TITLE<TAB>DESCRIPTION      (the file is NAME.q80)
//
// The designer's gallery and velund-render's --sample read the same index.
// A sample opens as a new design: its file's name is not taken over, so
// saving asks for a name.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/pixels/bitmap.h"
#include "platform/services/services.h"
#include "platform/system/timer.h"

namespace velund {

class MainWindow;

struct SampleDesign {
    std::string name;         // the file's name without ".q80"
    std::string title;        // shown under the picture
    std::string description;  // one line
    std::filesystem::path file;
};

// A missing or malformed index, with a message that names the file and line.
class SampleIndexError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// <data folder>/samples.
std::filesystem::path samplesFolder();

// The samples `folder`/index.txt lists, in its order. Throws SampleIndexError
// when the index cannot be read, a line lacks its three fields or a name is
// not a plain file name or is given twice.
std::vector<SampleDesign> readSampleIndex(const std::filesystem::path& folder);

// The sample called `key`, or the one at `key` counted from 1 in the
// index's order; none when there is no such sample.
std::optional<SampleDesign> findSample(const std::vector<SampleDesign>& samples,
                                       const std::string& key);

// A design file read into a window model of its own, headless, for drawing
// it apart from the user's window (the gallery's pictures, the tests). The
// process's decimal separator is put back when it goes.
class DesignFileView {
  public:
    // Throws what reading the file throws (IoError, a malformed file).
    DesignFileView(Services& services, const std::filesystem::path& file);
    ~DesignFileView();
    DesignFileView(const DesignFileView&) = delete;
    DesignFileView& operator=(const DesignFileView&) = delete;

    MainWindow& window() { return *window_; }
    // The seal drawn at full resolution on a white square of `sizePx`.
    Bitmap render(int sizePx);

  private:
    char savedSeparator_;
    SteadyClock clock_;
    ClockTimers timers_{clock_};
    std::unique_ptr<MainWindow> window_;
};

}  // namespace velund
