// Parameter files (".q80"): one whole seal design.
//
// Writing walks the field table (parameter_fields.h) and takes each field
// from the target. Reading runs in two phases:
//  1. decode the whole file into staged values without touching anything:
//     the segment count is checked before the segments, every block length
//     against what is left of the file, BMP and RTF blocks parsed, numeric
//     box texts checked (a number written with the other decimal separator
//     is taken as the same number; a text that is no number is passed over,
//     the box keeps its value and target.skipped names it), the tail
//     present;
//  2. only when all of it decoded: set the loading flag and the outline kind
//     to none, release the zoom button, apply every field in file order as
//     its control applies a change (boxes run their handlers, grouped speed
//     buttons are set without handlers, up-downs write their boxes...), the
//     model values last, then `afterRead` and clear the loading flag.
// A file that fails in phase 1 raises ReadError (or the BMP or RTF error of
// the part that failed) and changes nothing.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "paramfile/parameter_target.h"
#include "platform/system/atomic_file.h"

namespace velund {

inline constexpr const char* kParameterFilter = "Параметры Velund 0.8 (*.q80)|*.q80";
inline constexpr const char* kTemplateFileName = "velundnew";

std::string writeParameters(const ParameterTarget& target);
void readParameters(std::string_view bytes, ParameterTarget& target);

// Files: the save is atomic (a failed save leaves an existing file as it
// was); the read takes a regular file of bounded size. IoError on failure.
// A file that dies with the program (the new-seal template) needs no flush
// to the disk: Durability::Unflushed.
void saveParameterFile(const std::filesystem::path& path, const ParameterTarget& target,
                       Durability durability = Durability::Flushed);
void loadParameterFile(const std::filesystem::path& path, ParameterTarget& target);

// The name rule of the save and open commands: ".q80" is appended unless the
// name contains it anywhere (case-sensitive).
std::string withParameterExtension(std::string name);

}  // namespace velund
