// Whole-file reading with the program's I/O errors.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

#include "platform/io_error.h"

namespace velund {

// Files larger than this are refused rather than read into memory.
inline constexpr std::size_t kMaxReadFileBytes = 256u << 20;

// The file's bytes. Throws IoError ("File not found", "File access denied",
// "File too large", ...) naming the path.
std::string readFileBytes(const std::filesystem::path& path);

}  // namespace velund
