// libFuzzer entry for the RTF reader: any input is read without a crash, an
// error is an RtfError, and a document read once survives writing and
// reading back unchanged.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/text/rtf.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    velund::RichTextDocument doc;
    try {
        doc = velund::readRtf(std::string_view(reinterpret_cast<const char*>(data), size));
    } catch (const velund::RtfError&) {
        return 0;
    }
    const velund::RichTextDocument back = velund::readRtf(velund::writeRtf(doc));
    if (!(back == doc)) std::abort();
    return 0;
}
