// The encodings of the parameter file, over a byte buffer in memory.
//
// All numbers are little-endian:
//  - int32: a signed 32-bit integer;
//  - float64: an IEEE 754 double;
//  - flag: one byte, written 1 for true and 0 for false; on reading exactly 1
//    is true and any other byte false;
//  - byte in int32: a value 0..255 written as an int32; reading keeps the low
//    byte;
//  - position: a signed 16-bit control position written sign-extended as an
//    int32; reading keeps the low 16 bits;
//  - short string: a length byte n, then n bytes of Windows-1251 text; the
//    length is taken modulo 256 (so at most 255 characters are stored), and a
//    character that Windows-1251 cannot hold is written as '?';
//  - block: an int32 length L, then L bytes.
//
// ByteReader raises ReadError ("Read beyond end of file") when the buffer
// ends inside a value, and for a block length that is negative or longer
// than what is left.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/system/io_error.h"

namespace velund {

class ReadError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

inline constexpr const char* kReadBeyondEnd = kReadBeyondEndOfFile;

class ByteWriter {
  public:
    void int32(std::int32_t value);
    void float64(double value);
    void flag(bool value) { bytes_.push_back(value ? '\1' : '\0'); }
    void byteInInt32(std::uint8_t value) { int32(value); }
    void position(std::int16_t value) { int32(value); }
    void shortString(std::string_view utf8);
    void block(std::string_view bytes);
    void raw(std::string_view bytes) { bytes_.append(bytes); }
    void zeros(std::size_t count) { bytes_.append(count, '\0'); }

    const std::string& bytes() const { return bytes_; }
    std::string take() { return std::move(bytes_); }
    std::size_t size() const { return bytes_.size(); }

  private:
    std::string bytes_;
};

class ByteReader {
  public:
    explicit ByteReader(std::string_view bytes) : bytes_(bytes) {}

    std::int32_t int32();
    double float64();
    bool flag() { return take(1)[0] == '\1'; }
    std::uint8_t byteInInt32() { return static_cast<std::uint8_t>(int32() & 0xFF); }
    std::int16_t position() { return static_cast<std::int16_t>(int32() & 0xFFFF); }
    std::string shortString();  // UTF-8
    std::string block();
    std::string_view raw(std::size_t count) { return take(count); }
    void skip(std::size_t count) { take(count); }

    std::size_t offset() const { return offset_; }
    std::size_t remaining() const { return bytes_.size() - offset_; }

  private:
    std::string_view take(std::size_t count);

    std::string_view bytes_;
    std::size_t offset_ = 0;
};

}  // namespace velund
