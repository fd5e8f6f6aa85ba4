// libFuzzer entry for the parameter file reader, through a started window:
// any input either reads (and the window can write it again) or fails with a
// clean error and leaves the window's design and controls exactly as they
// were.
//
// The window starts from its start-up design with every picture cut to its
// centre (fuzz/small_pictures.h), as the seeds in fuzz/corpus/paramfile_fuzz
// are: a picture block is read and decoded alike at any size, and small ones
// keep a read, a write and the way back to the start-up design cheap.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "fuzz/small_pictures.h"
#include "paramfile/parameters.h"
#include "tests/support/started_window.h"

namespace {

using velund::fuzzing::smallPicture;

// The started window and its state between inputs, made once per process.
struct Fixture {
    velund::testing::StartedWindow started;
    std::string startUp;         // the start-up design as a file
    velund::TSealDesign design;  // and as the window holds it

    Fixture() {
        velund::MainWindow& w = *started.window;
        for (velund::TCenterPicture& p : w.design.pictures)
            p.bitmap = smallPicture(p.bitmap);
        for (velund::Bitmap& b : w.design.underlineBitmaps)
            b = smallPicture(b);
        // Read back, so that the controls show what the design now holds.
        velund::ParameterTarget target = w.parameterTarget();
        velund::readParameters(velund::writeParameters(target), target);
        startUp = velund::writeParameters(w.parameterTarget());
        design = w.design;
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Fixture fixture;
    velund::MainWindow& w = *fixture.started.window;
    static std::uint64_t runs = 0;
    velund::ParameterTarget target = w.parameterTarget();
    try {
        velund::readParameters(std::string_view(reinterpret_cast<const char*>(data), size), target);
    } catch (const std::exception&) {
        // Unchanged: the design every time, every control now and then.
        if (!(w.design == fixture.design)) std::abort();
        if (++runs % 64 == 0 && velund::writeParameters(w.parameterTarget()) != fixture.startUp)
            std::abort();
        return 0;
    }
    // A file that read is a design the window can save again; then back to
    // the start-up design for the next input.
    (void)velund::writeParameters(w.parameterTarget());
    velund::readParameters(fixture.startUp, target);
    return 0;
}
