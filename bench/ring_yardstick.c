/* The yardstick of a whole velund-render run: the least a program must do to
 * write a 2800-pixel seal as a picture. It draws one ring (outer radius 1350,
 * inner 1300 pixels, centred) into a 2-bit palette image and writes it as a
 * PNG, compressed by zlib with its run-length strategy (Z_RLE), no filters.
 * Usage: velund-ring-yardstick OUT.png */
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <zlib.h>

enum { kSide = 2800, kRowBytes = kSide / 4 + 1 };

static void put32(unsigned char* p, uint32_t v) {
    p[0] = (unsigned char)(v >> 24);
    p[1] = (unsigned char)(v >> 16);
    p[2] = (unsigned char)(v >> 8);
    p[3] = (unsigned char)v;
}

static int chunk(FILE* f, const char* type, const unsigned char* data, uint32_t length) {
    unsigned char head[8];
    put32(head, length);
    memcpy(head + 4, type, 4);
    uLong crc = crc32(0, (const Bytef*)type, 4);
    crc = crc32(crc, data, length);
    unsigned char tail[4];
    put32(tail, (uint32_t)crc);
    return fwrite(head, 1, 8, f) == 8 && fwrite(data, 1, length, f) == length &&
           fwrite(tail, 1, 4, f) == 4;
}

int main(int argc, char** argv) {
    if (argc != 2) {
        fprintf(stderr, "usage: %s OUT.png\n", argv[0]);
        return 2;
    }
    /* Rows of 2-bit pixels (index 0 white paper, 1 black ink), each after
     * its filter byte 0. */
    unsigned char* raw = calloc((size_t)kRowBytes * kSide, 1);
    if (!raw) return 1;
    const long outer = 1350L * 1350, inner = 1300L * 1300;
    for (int y = 0; y < kSide; ++y) {
        unsigned char* row = raw + (size_t)y * kRowBytes + 1;
        const long dy = 2 * y + 1 - kSide;
        for (int x = 0; x < kSide; ++x) {
            const long dx = 2 * x + 1 - kSide;
            const long d = (dx * dx + dy * dy) / 4;
            if (d <= outer && d >= inner) row[x / 4] |= (unsigned char)(1 << (6 - 2 * (x % 4)));
        }
    }
    z_stream z;
    memset(&z, 0, sizeof z);
    if (deflateInit2(&z, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 15, 8, Z_RLE) != Z_OK) return 1;
    const uLong bound = deflateBound(&z, (uLong)kRowBytes * kSide);
    unsigned char* packed = malloc(bound);
    if (!packed) return 1;
    z.next_in = raw;
    z.avail_in = (uInt)kRowBytes * kSide;
    z.next_out = packed;
    z.avail_out = (uInt)bound;
    if (deflate(&z, Z_FINISH) != Z_STREAM_END) return 1;
    const uint32_t packedLength = (uint32_t)z.total_out;
    deflateEnd(&z);

    FILE* f = fopen(argv[1], "wb");
    if (!f) return 1;
    static const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    unsigned char header[13];
    put32(header, kSide);
    put32(header + 4, kSide);
    header[8] = 2;  /* bits per pixel */
    header[9] = 3;  /* palette */
    header[10] = header[11] = header[12] = 0;
    static const unsigned char palette[6] = {0xFF, 0xFF, 0xFF, 0, 0, 0};
    const int ok = fwrite(signature, 1, 8, f) == 8 && chunk(f, "IHDR", header, 13) &&
                   chunk(f, "PLTE", palette, 6) && chunk(f, "IDAT", packed, packedLength) &&
                   chunk(f, "IEND", (const unsigned char*)"", 0);
    free(raw);
    free(packed);
    return fclose(f) == 0 && ok ? 0 : 1;
}
