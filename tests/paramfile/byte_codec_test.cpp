#include "paramfile/byte_codec.h"

#include <gtest/gtest.h>

#include <string>

namespace velund {
namespace {

std::string bytes(std::initializer_list<int> values) {
    std::string s;
    for (int v : values)
        s.push_back(static_cast<char>(v));
    return s;
}

TEST(ByteCodec, EncodingsAreLittleEndianAndSized) {
    ByteWriter w;
    w.int32(-2);
    w.flag(true);
    w.byteInInt32(204);
    w.position(-1);
    w.float64(0.5);
    w.shortString("");
    w.shortString("0,3");
    w.block("ab");
    EXPECT_EQ(w.bytes(), bytes({0xFE, 0xFF, 0xFF, 0xFF, 1, 204, 0, 0, 0,    0xFF, 0xFF,
                                0xFF, 0xFF, 0,    0,    0, 0,   0, 0, 0xE0, 0x3F, 0,
                                3,    '0',  ',',  '3',  2, 0,   0, 0, 'a',  'b'}));

    ByteReader r(w.bytes());
    EXPECT_EQ(r.int32(), -2);
    EXPECT_TRUE(r.flag());
    EXPECT_EQ(r.byteInInt32(), 204);
    EXPECT_EQ(r.position(), -1);
    EXPECT_EQ(r.float64(), 0.5);
    EXPECT_EQ(r.shortString(), "");
    EXPECT_EQ(r.shortString(), "0,3");
    EXPECT_EQ(r.block(), "ab");
    EXPECT_EQ(r.remaining(), 0u);
}

TEST(ByteCodec, ReadingKeepsTheLowPartsAndOnlyOneIsTrue) {
    const std::string file = bytes({2, 0xFF, 0x34, 0x12, 0x01, 0x00, 0xFF, 0x7F, 0x05, 0x00});
    ByteReader r(file);  // the reader keeps a view: the bytes must outlive it
    EXPECT_FALSE(r.flag());            // 2 is not 1
    EXPECT_EQ(r.byteInInt32(), 0xFF);  // FF 34 12 01 keeps FF
    EXPECT_EQ(r.position(), -256);     // 00 FF 7F 05 keeps 0xFF00
}

TEST(ByteCodec, ShortStringsAreWindows1251AndCutModulo256) {
    ByteWriter w;
    w.shortString("Снизу");
    EXPECT_EQ(w.bytes(), bytes({5, 0xD1, 0xED, 0xE8, 0xE7, 0xF3}));
    ByteWriter cut;
    cut.shortString(std::string(300, 'x'));  // 300 mod 256 = 44 characters
    EXPECT_EQ(cut.size(), 45u);
    ByteWriter foreign;
    foreign.shortString("字a");
    EXPECT_EQ(foreign.bytes(), bytes({2, '?', 'a'}));
    ByteReader r(w.bytes());
    EXPECT_EQ(r.shortString(), "Снизу");
}

TEST(ByteCodec, EveryShortReadSaysReadBeyondEndOfFile) {
    const std::string twoBytes = bytes({5, 2});  // also a string of 5 characters cut short
    const auto reads = {+[](ByteReader& r) { r.int32(); }, +[](ByteReader& r) { r.float64(); },
                        +[](ByteReader& r) { r.shortString(); }, +[](ByteReader& r) { r.block(); },
                        +[](ByteReader& r) { r.raw(3); }};
    for (auto read : reads) {
        ByteReader r(twoBytes);
        try {
            read(r);
            FAIL();
        } catch (const ReadError& e) {
            EXPECT_STREQ(e.what(), "Read beyond end of file");
        }
    }
    ByteWriter w;
    w.int32(-1);  // a negative block length
    ByteReader negative(w.bytes());
    EXPECT_THROW(negative.block(), ReadError);
}

}  // namespace
}  // namespace velund
