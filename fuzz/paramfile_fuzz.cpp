// libFuzzer entry for the parameter file reader, through a started window:
// any input either reads (and the window can write it again) or fails with a
// clean error and leaves the window's design and controls exactly as they
// were.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "paramfile/parameters.h"
#include "tests/support/started_window.h"

namespace {

using Started = velund::testing::StartedWindow;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Started started;
    velund::MainWindow& w = *started.window;
    // The window's state between inputs: the start-up design.
    static const std::string startUp = velund::writeParameters(w.parameterTarget());
    static const velund::TSealDesign design = w.design;
    static std::uint64_t runs = 0;
    velund::ParameterTarget target = w.parameterTarget();
    try {
        velund::readParameters(std::string_view(reinterpret_cast<const char*>(data), size), target);
    } catch (const std::exception&) {
        // Unchanged: the design every time, every control now and then.
        if (!(w.design == design)) std::abort();
        if (++runs % 64 == 0 && velund::writeParameters(w.parameterTarget()) != startUp)
            std::abort();
        return 0;
    }
    // A file that read is a design the window can save again; then back to
    // the start-up design for the next input.
    (void)velund::writeParameters(w.parameterTarget());
    velund::readParameters(startUp, target);
    return 0;
}
