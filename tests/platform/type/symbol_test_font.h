// A minimal symbol-encoded TrueType font, built in memory for the tests: a
// single Microsoft Symbol character map (platform 3, encoding 0) that maps
// U+F041 to a square and U+F042 to a thin vertical bar, and no Unicode map,
// the way Windows pi fonts are made. Family name "Velund Test Symbol".
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace velund::test {

class FontBytes {
  public:
    void u16(int v) {
        bytes.push_back(static_cast<std::uint8_t>((v >> 8) & 0xFF));
        bytes.push_back(static_cast<std::uint8_t>(v & 0xFF));
    }
    void u32(std::uint32_t v) {
        u16(static_cast<int>(v >> 16));
        u16(static_cast<int>(v & 0xFFFF));
    }
    void tag(const char* t) { bytes.insert(bytes.end(), t, t + 4); }
    void pad() {
        while (bytes.size() % 4 != 0)
            bytes.push_back(0);
    }
    std::vector<std::uint8_t> bytes;
};

inline constexpr const char* kTestSymbolFamily = "Velund Test Symbol";

inline std::vector<std::uint8_t> symbolTestFont() {
    struct Table {
        const char* tag;
        std::vector<std::uint8_t> data;
    };
    std::vector<Table> tables;

    // cmap: one format 4 subtable, platform 3 encoding 0 (symbol).
    FontBytes cmap;
    cmap.u16(0);
    cmap.u16(1);
    cmap.u16(3);
    cmap.u16(0);
    cmap.u32(12);
    const int segments = 2;
    cmap.u16(4);
    cmap.u16(16 + 8 * segments);
    cmap.u16(0);
    cmap.u16(2 * segments);
    cmap.u16(4);
    cmap.u16(1);
    cmap.u16(0);
    cmap.u16(0xF042);  // end codes
    cmap.u16(0xFFFF);
    cmap.u16(0);
    cmap.u16(0xF041);  // start codes
    cmap.u16(0xFFFF);
    cmap.u16((1 - 0xF041) & 0xFFFF);  // deltas: U+F041 -> glyph 1
    cmap.u16(1);
    cmap.u16(0);  // range offsets
    cmap.u16(0);
    tables.push_back({"cmap", cmap.bytes});

    // glyf: glyph 0 empty, glyph 1 a square, glyph 2 a thin bar.
    FontBytes glyf;
    auto rectangle = [&](int x0, int y0, int x1, int y1) {
        glyf.u16(1);  // contours
        glyf.u16(x0);
        glyf.u16(y0);
        glyf.u16(x1);
        glyf.u16(y1);
        glyf.u16(3);  // last point
        glyf.u16(0);  // no instructions
        for (int i = 0; i < 4; ++i)
            glyf.bytes.push_back(0x01);  // on curve, 16-bit deltas
        for (int dx : {x0, 0, x1 - x0, 0})
            glyf.u16(dx & 0xFFFF);  // clockwise
        for (int dy : {y0, y1 - y0, 0, y0 - y1})
            glyf.u16(dy & 0xFFFF);
    };
    rectangle(100, 0, 600, 500);
    const std::size_t second = glyf.bytes.size();
    rectangle(300, 0, 360, 700);
    const std::size_t end = glyf.bytes.size();
    tables.push_back({"glyf", glyf.bytes});

    FontBytes loca;  // short offsets: half the byte offset
    loca.u16(0);
    loca.u16(0);
    loca.u16(static_cast<int>(second / 2));
    loca.u16(static_cast<int>(end / 2));
    tables.push_back({"loca", loca.bytes});

    FontBytes head;
    head.u32(0x00010000);
    head.u32(0x00010000);
    head.u32(0);  // checksum adjustment
    head.u32(0x5F0F3CF5);
    head.u16(0x000B);
    head.u16(1000);  // units per em
    for (int i = 0; i < 8; ++i)
        head.u16(0);  // created, modified
    head.u16(0);
    head.u16(0);
    head.u16(600);
    head.u16(700);
    head.u16(0);  // mac style
    head.u16(8);
    head.u16(2);
    head.u16(0);  // short loca
    head.u16(0);
    tables.push_back({"head", head.bytes});

    FontBytes hhea;
    hhea.u32(0x00010000);
    hhea.u16(800);
    hhea.u16(-200 & 0xFFFF);
    hhea.u16(0);
    hhea.u16(700);
    hhea.u16(0);
    hhea.u16(0);
    hhea.u16(600);
    hhea.u16(1);
    hhea.u16(0);
    hhea.u16(0);
    for (int i = 0; i < 4; ++i)
        hhea.u16(0);
    hhea.u16(0);
    hhea.u16(3);  // horizontal metrics
    tables.push_back({"hhea", hhea.bytes});

    FontBytes hmtx;
    for (int i = 0; i < 3; ++i) {
        hmtx.u16(700);
        hmtx.u16(100);
    }
    tables.push_back({"hmtx", hmtx.bytes});

    FontBytes maxp;
    maxp.u32(0x00010000);
    maxp.u16(3);  // glyphs
    maxp.u16(4);
    maxp.u16(1);
    maxp.u16(0);
    maxp.u16(0);
    maxp.u16(2);
    for (int i = 0; i < 8; ++i)
        maxp.u16(0);
    tables.push_back({"maxp", maxp.bytes});

    FontBytes name;
    const std::string strings[] = {kTestSymbolFamily, "Regular", kTestSymbolFamily,
                                   "VelundTestSymbol"};
    const int ids[] = {1, 2, 4, 6};
    name.u16(0);
    name.u16(4);
    name.u16(6 + 12 * 4);
    int offset = 0;
    for (int i = 0; i < 4; ++i) {
        name.u16(3);
        name.u16(1);
        name.u16(0x409);
        name.u16(ids[i]);
        name.u16(static_cast<int>(2 * strings[i].size()));
        name.u16(offset);
        offset += static_cast<int>(2 * strings[i].size());
    }
    for (const std::string& s : strings) {
        for (char c : s)
            name.u16(static_cast<unsigned char>(c));
    }
    tables.push_back({"name", name.bytes});

    FontBytes post;
    post.u32(0x00030000);
    post.u32(0);
    post.u16(-100 & 0xFFFF);
    post.u16(50);
    for (int i = 0; i < 5; ++i)
        post.u32(0);
    tables.push_back({"post", post.bytes});

    // Table directory, sorted by tag, then the tables, each 4-byte aligned.
    std::sort(tables.begin(), tables.end(),
              [](const Table& a, const Table& b) { return std::string(a.tag) < b.tag; });
    FontBytes font;
    const int count = static_cast<int>(tables.size());
    font.u32(0x00010000);
    font.u16(count);
    font.u16(128);  // search range for 8..15 tables
    font.u16(3);
    font.u16(count * 16 - 128);
    std::uint32_t at = 12 + 16 * static_cast<std::uint32_t>(count);
    for (const Table& t : tables) {
        font.tag(t.tag);
        font.u32(0);  // checksum (not verified by FreeType)
        font.u32(at);
        font.u32(static_cast<std::uint32_t>(t.data.size()));
        at += static_cast<std::uint32_t>((t.data.size() + 3) / 4 * 4);
    }
    for (const Table& t : tables) {
        font.bytes.insert(font.bytes.end(), t.data.begin(), t.data.end());
        font.pad();
    }
    return font.bytes;
}

}  // namespace velund::test
