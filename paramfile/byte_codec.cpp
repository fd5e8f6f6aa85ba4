#include "paramfile/byte_codec.h"

#include <bit>
#include <cstring>

#include "platform/text/charset.h"

namespace velund {

namespace {

static_assert(std::endian::native == std::endian::little,
              "the parameter file codec assumes a little-endian machine");

}  // namespace

void ByteWriter::int32(std::int32_t value) {
    char b[4];
    std::memcpy(b, &value, 4);
    bytes_.append(b, 4);
}

void ByteWriter::float64(double value) {
    char b[8];
    std::memcpy(b, &value, 8);
    bytes_.append(b, 8);
}

void ByteWriter::shortString(std::string_view utf8) {
    std::string encoded;
    for (char32_t ch : utf8ToUtf32(utf8)) {
        const auto byte = systemByteOf(ch);
        encoded.push_back(byte ? static_cast<char>(*byte) : '?');
    }
    const std::size_t n = encoded.size() % 256;
    bytes_.push_back(static_cast<char>(n));
    bytes_.append(encoded, 0, n);
}

void ByteWriter::block(std::string_view bytes) {
    int32(static_cast<std::int32_t>(bytes.size()));
    bytes_.append(bytes);
}

std::string_view ByteReader::take(std::size_t count) {
    if (count > remaining()) throw ReadError(kReadBeyondEnd);
    const std::string_view part = bytes_.substr(offset_, count);
    offset_ += count;
    return part;
}

std::int32_t ByteReader::int32() {
    std::int32_t value;
    std::memcpy(&value, take(4).data(), 4);
    return value;
}

double ByteReader::float64() {
    double value;
    std::memcpy(&value, take(8).data(), 8);
    return value;
}

std::string ByteReader::shortString() {
    const auto n = static_cast<std::uint8_t>(take(1)[0]);
    std::u32string text;
    for (char c : take(n)) {
        const auto ch = systemCharOf(static_cast<std::uint8_t>(c));
        text.push_back(ch ? *ch : U'\uFFFD');
    }
    return utf32ToUtf8(text);
}

std::string ByteReader::block() {
    const std::int32_t length = int32();
    if (length < 0 || static_cast<std::size_t>(length) > remaining())
        throw ReadError(kReadBeyondEnd);
    return std::string(take(static_cast<std::size_t>(length)));
}

}  // namespace velund
