/*
 * Reads the samples index into SampleDesign records, finds a sample by name or by 1-based
 * position, and loads a design file into a headless window model of its own. readSampleIndex skips
 * blank and '#' lines and rejects bad ones with the file and line in the message. DesignFileView
 * saves the process's decimal separator before building its window and puts it back on failure and
 * on destruction; render draws through that window's renderer.
 */
#include "shell/sample_designs.h"

#include <fstream>

#include "paramfile/parameters.h"
#include "platform/system/data_folder.h"
#include "platform/text/numbers.h"
#include "shell/main_window.h"

namespace velund {

namespace {

// Splits at every tab and keeps empty fields, so n tabs give n + 1 fields: "a\t\tb" gives "a", "",
// "b".
std::vector<std::string> tabFields(const std::string& line) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (std::size_t tab = line.find('\t'); tab != std::string::npos;
         start = tab + 1, tab = line.find('\t', start))
        fields.push_back(line.substr(start, tab - start));
    fields.push_back(line.substr(start));
    return fields;
}

// With no separators, folder / (name + ".q80") names a file directly inside the samples folder.
bool plainName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of("/\\") == std::string::npos;
}

}  // namespace

std::filesystem::path samplesFolder() {
    return dataFolder() / "samples";
}

std::vector<SampleDesign> readSampleIndex(const std::filesystem::path& folder) {
    const std::filesystem::path index = folder / "index.txt";
    std::ifstream in(index);
    if (!in) throw SampleIndexError("cannot read the sample index " + index.string());
    std::vector<SampleDesign> samples;
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        // Drops a trailing carriage return so an index with CRLF line ends reads the same.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line.front() == '#') continue;
        const std::vector<std::string> fields = tabFields(line);
        // number counts skipped lines too, so messages match the file's own line numbers.
        const std::string where = index.string() + ", line " + std::to_string(number);
        // TITLE must not be empty; DESCRIPTION may be.
        if (fields.size() != 3 || fields[1].empty())
            throw SampleIndexError(where + ": expected NAME, TITLE and DESCRIPTION between tabs");
        if (!plainName(fields[0]))
            throw SampleIndexError(where + ": '" + fields[0] + "' is not a file name");
        for (const SampleDesign& s : samples)
            if (s.name == fields[0])
                throw SampleIndexError(where + ": '" + fields[0] + "' is listed twice");
        samples.push_back({fields[0], fields[1], fields[2], folder / (fields[0] + ".q80")});
    }
    return samples;
}

std::optional<SampleDesign> findSample(const std::vector<SampleDesign>& samples,
                                       const std::string& key) {
    for (const SampleDesign& s : samples)
        if (s.name == key) return s;
    // A position is tried only after no name matched, so a sample named "2" wins over the second
    // entry. At most three digits keeps stoul in range: "3" with five samples gives samples[2],
    // and "0" or "9" with five gives none.
    if (!key.empty() && key.size() < 4 &&
        key.find_first_not_of("0123456789") == std::string::npos) {
        const std::size_t n = std::stoul(key);
        if (n >= 1 && n <= samples.size()) return samples[n - 1];
    }
    return std::nullopt;
}

DesignFileView::DesignFileView(Services& services, const std::filesystem::path& file)
    : savedSeparator_(decimalSeparator()) {
    try {
        WindowEnvironment env(services, timers_);
        // A fixed seed and an empty font list make the drawing independent of the clock and of the
        // installed fonts.
        env.decimalSeparator = savedSeparator_;
        env.seed = 1;
        env.fontFamilies = std::vector<std::string>{};
        window_ = std::make_unique<MainWindow>(env);
        window_->FormCreate();
        ParameterTarget target = window_->parameterTarget();
        loadParameterFile(file.string(), target);
    } catch (...) {
        window_.reset();
        setDecimalSeparator(savedSeparator_);
        throw;
    }
}

DesignFileView::~DesignFileView() {
    window_.reset();
    setDecimalSeparator(savedSeparator_);
}

Bitmap DesignFileView::render(int sizePx) {
    // The seal is drawn onto white, so unpainted pixels stay white.
    Bitmap target(sizePx, sizePx, PixelFormat::Rgb32, kWhite);
    window_->renderer().render(target, true);
    return target;
}

}  // namespace velund
