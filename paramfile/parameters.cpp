#include "paramfile/parameters.h"

#include <vector>

#include "controls/speed_button.h"
#include "paramfile/parameter_fields.h"
#include "platform/pixels/bmp.h"
#include "platform/system/atomic_file.h"
#include "platform/system/file_io.h"
#include "platform/system/run_budget.h"
#include "platform/text/numbers.h"

namespace velund {

namespace {

std::span<const std::uint8_t> bytesOf(const BmpBlock& block) {
    return std::span(reinterpret_cast<const std::uint8_t*>(block.bytes.data()), block.bytes.size());
}

// The pictures' headers are read and their pixels held to the run's budget
// all together before any picture is decoded, so a file of many large
// pictures is refused at the cost of its headers.
void decodePictures(std::vector<StagedValue>& staged) {
    std::uint64_t pixels = 0;
    for (const StagedValue& value : staged) {
        if (const auto* block = std::get_if<BmpBlock>(&value))
            pixels += bmpPixelCount(bytesOf(*block));
    }
    if (const std::string refused = pixelBudgetError(pixels); !refused.empty())
        throw BudgetError(refused);
    for (StagedValue& value : staged) {
        if (const auto* block = std::get_if<BmpBlock>(&value)) value = readBmp(bytesOf(*block));
    }
}

}  // namespace

std::string writeParameters(const ParameterTarget& target) {
    ByteWriter w;
    for (const ParameterField& field : parameterFields())
        field.write(w, target);
    return w.take();
}

void readParameters(std::string_view bytes, ParameterTarget& target) {
    const std::vector<ParameterField>& fields = parameterFields();
    // One run: the texts and pictures of the file share one budget (or the
    // budget of a run already open, such as a command line's).
    RunBudget run;
    ByteReader reader(bytes);
    std::vector<StagedValue> staged;
    staged.reserve(fields.size());
    for (const ParameterField& field : fields)
        staged.push_back(field.read(reader, staged));
    decodePictures(staged);

    TSealDesign& d = target.design;
    d.parametersLoaded = true;
    d.outlineKind = TOutlineKind::None;
    if (auto* zoom = dynamic_cast<SpeedButton*>(target.registry.find("SpeedButton17")))
        zoom->setDown(false);
    for (std::size_t i = 0; i < fields.size(); ++i)
        fields[i].apply(staged[i], target);
    if (target.afterRead) {
        try {
            target.afterRead();
        } catch (const ConversionError&) {
            // As above: a box that shows a text its handler rejects.
        }
    }
    d.parametersLoaded = false;
}

void saveParameterFile(const std::filesystem::path& path, const ParameterTarget& target,
                       Durability durability) {
    const std::string bytes = writeParameters(target);
    writeFileAtomically(
        path, std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()),
        durability);
}

void loadParameterFile(const std::filesystem::path& path, ParameterTarget& target) {
    const std::string bytes = readFileBytes(path);
    readParameters(bytes, target);
}

std::string withParameterExtension(std::string name) {
    if (name.find(".q80") == std::string::npos) name += ".q80";
    return name;
}

}  // namespace velund
