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
    const std::string before = velund::writeParameters(w.parameterTarget());
    const velund::TSealDesign design = w.design;
    velund::ParameterTarget target = w.parameterTarget();
    try {
        velund::readParameters(std::string_view(reinterpret_cast<const char*>(data), size), target);
    } catch (const std::exception&) {
        if (velund::writeParameters(w.parameterTarget()) != before || !(w.design == design))
            std::abort();
        return 0;
    }
    // A file that read is a design the window can save again.
    (void)velund::writeParameters(w.parameterTarget());
    // Back to the start-up design for the next input.
    velund::readParameters(before, target);
    return 0;
}
