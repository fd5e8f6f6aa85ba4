// The parameter file's format as one ordered table of fields.
//
// The order of the table is the order of the file: there is no header, no
// version and no tag. Sections:
//   A  the outline segments: their count n (0..996), then entries 0..n+4;
//   B  58 sized blocks: centre pictures 1..5 and the rows' underline
//      pictures 1..50 as BMP files, the upper, lower and centre editors as
//      RTF documents;
//   C  44 short strings: the texts of entry and combo boxes;
//   D  14 flags: CheckBox1 .. CheckBox14;
//   E  37 flags: BoldButton, ItalicButton, SpeedButton1 .. SpeedButton35;
//   F  61 four-byte values: SpinEdit1, spinedit2, Panel1..7 colour and font
//      colour, TrackBar1..4, up-down positions (UpDown9 twice, no UpDown1);
//   G  the 50 row records, 72 bytes each;
//   H  model values;
//   I  the centre pictures' values and the picture frame.
// Sections D to I are a fixed tail of 4324 bytes.
//
// Writing and reading walk the same table. Each field writes itself from
// the target, decodes its bytes into a staged value without touching
// anything, and applies a staged value to the target the way the control
// itself applies a change (see parameters.h for the two phases).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "model/line_params.h"
#include "model/outline_types.h"
#include "paramfile/byte_codec.h"
#include "paramfile/parameter_target.h"
#include "platform/pixels/bitmap.h"
#include "platform/text/rich_text.h"

namespace velund {

enum class ParameterSection { A, B, C, D, E, F, G, H, I };

// A picture's BMP block as read, decoded only once every picture of the file
// is known to fit the run's budget (parameters.h).
struct BmpBlock {
    std::string bytes;
};

// A box's stored text that is no number where the box takes one (saved by
// an older version that kept a refused text in its box): the box keeps its
// value and the reader says so.
struct RefusedText {
    std::string text;
    bool integer = false;
    friend bool operator==(const RefusedText&, const RefusedText&) = default;
};

// An editor's document is held apart: it is several times the size of every
// other value, and a file stages one value per field, so inline it would make
// the staged values of a file four times their size.
using StagedDocument = std::shared_ptr<const RichTextDocument>;

using StagedValue =
    std::variant<std::monostate, std::int64_t, double, bool, std::string, Bitmap, StagedDocument,
                 std::vector<TOutlineSegment>, std::vector<TLineParams>, BmpBlock, RefusedText>;

struct ParameterField {
    // The control's name ("Edit6") or the model value's ("TSealDesign.radiusMm").
    std::string name;
    ParameterSection section;
    // Bytes the field takes in the file, for fields of a fixed size; 0 for
    // the variable ones of sections A to C.
    std::size_t fixedSize;
    std::function<void(ByteWriter&, const ParameterTarget&)> write;
    // Decodes the field; `earlier` holds the values staged before it.
    std::function<StagedValue(ByteReader&, const std::vector<StagedValue>& earlier)> read;
    std::function<void(const StagedValue&, ParameterTarget&)> apply;
};

// The table, built once.
const std::vector<ParameterField>& parameterFields();

// The fixed tail: sections D to I.
inline constexpr std::size_t kParameterTailSize = 4324;
// The largest segment count a file may hold (entries 0..n+4 of 0..1000).
inline constexpr int kMaxStoredSegments = 996;

}  // namespace velund
