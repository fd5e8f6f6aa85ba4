// JPEG files through libjpeg. libjpeg reports fatal errors through a callback
// that must not return, so errors leave the decoder by longjmp to one plain C
// style function whose frame holds no C++ objects; the picture is built in a
// caller's object reached through a pointer.
//
// Nothing damaged is accepted: every warning of lost data (a file or a data
// segment that ends early, a bad code, a lost restart marker, a scan out of
// order) is an error, since libjpeg would fill the lost blocks with grey,
// which the ink conversion could take for ink. Only warnings about data
// beside the picture (an unknown JFIF revision or Adobe transform, a bad ICC
// profile) are let through.
//
// Before decoding starts, the size is held to the picture limits, and a file
// too short to code every 8 × 8 block of its smallest component (at least
// two bits a block in a sequential Huffman-coded scan, one bit in the first
// scan of a progressive one) is refused. Arithmetic-coded files have no such
// floor and are held by the limits alone. A progressive file of more than
// kMaxScans scans is refused, so a file of many tiny scans cannot keep the
// decoder busy over the whole picture again and again.
#include <csetjmp>
#include <cstdio>
// jpeglib.h needs FILE and size_t declared first.
#include <jerror.h>
#include <jpeglib.h>

#include "platform/pixels/jpeg_errors.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/pixels/picture_decoders.h"
#include "platform/pixels/picture_file.h"
#include "platform/pixels/picture_limits.h"

namespace velund::picture_decoders {

namespace {

constexpr int kMaxScans = 500;

using jpeg_errors::errorExit;
using jpeg_errors::ErrorManager;

// Warnings (level -1) are errors unless they concern data beside the
// picture; trace messages (levels 0 and up) are dropped.
void emitMessage(j_common_ptr cinfo, int level) {
    if (level >= 0) return;
    switch (cinfo->err->msg_code) {
        case JWRN_ADOBE_XFORM:
        case JWRN_JFIF_MAJOR:
        case JWRN_BOGUS_ICC:
            return;
        default:
            errorExit(cinfo);
    }
}

void limitScans(j_common_ptr cinfo) {
    auto* d = reinterpret_cast<j_decompress_ptr>(cinfo);
    if (d->input_scan_number > kMaxScans) {
        auto* err = reinterpret_cast<ErrorManager*>(cinfo->err);
        std::snprintf(err->message, sizeof err->message, "more than %d scans", kMaxScans);
        std::longjmp(err->jump, 1);
    }
}

enum class Refusal { None, Size, TooShort };

struct Decoded {
    Bitmap bitmap;
    std::vector<JSAMPLE> row;
    Refusal refusal = Refusal::None;
    JDIMENSION width = 0, height = 0;
};

// Whether `bytes` can hold the coded blocks of the header read into cinfo.
bool longEnough(const jpeg_decompress_struct& cinfo, std::size_t bytes) {
    if (cinfo.arith_code) return true;
    std::uint64_t fewestBlocks = UINT64_MAX;
    for (int c = 0; c < cinfo.num_components; ++c) {
        const jpeg_component_info& comp = cinfo.comp_info[c];
        fewestBlocks = std::min(
            fewestBlocks, static_cast<std::uint64_t>(comp.width_in_blocks) * comp.height_in_blocks);
    }
    const std::uint64_t bitsPerBlock = cinfo.progressive_mode ? 1 : 2;
    return static_cast<std::uint64_t>(bytes) * 8 >= fewestBlocks * bitsPerBlock;
}

// Returns false with the message in err or the refusal in out on failure. No
// C++ object lives in this frame, so the longjmp skips no destructor.
bool decodeInto(std::span<const std::uint8_t> file, Decoded* out, ErrorManager* err) {
    jpeg_decompress_struct cinfo;
    jpeg_progress_mgr progress;
    cinfo.err = jpeg_std_error(&err->pub);
    err->pub.error_exit = errorExit;
    err->pub.emit_message = emitMessage;
    if (setjmp(err->jump)) {
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    jpeg_create_decompress(&cinfo);
    progress.progress_monitor = limitScans;
    cinfo.progress = &progress;
    jpeg_mem_src(&cinfo, file.data(), static_cast<unsigned long>(file.size()));
    jpeg_read_header(&cinfo, TRUE);
    out->width = cinfo.image_width;
    out->height = cinfo.image_height;
    if (!pictureSizeAllowed(cinfo.image_width, cinfo.image_height)) {
        out->refusal = Refusal::Size;
    } else if (!longEnough(cinfo, file.size())) {
        out->refusal = Refusal::TooShort;
    }
    if (out->refusal != Refusal::None) {
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    cinfo.out_color_space = JCS_RGB;
    jpeg_start_decompress(&cinfo);
    const int w = static_cast<int>(cinfo.output_width);
    const int h = static_cast<int>(cinfo.output_height);
    out->bitmap = Bitmap(w, h, PixelFormat::Rgb32);
    out->row.resize(static_cast<std::size_t>(w) * 3);
    while (cinfo.output_scanline < cinfo.output_height) {
        const int y = static_cast<int>(cinfo.output_scanline);
        JSAMPROW rows[1] = {out->row.data()};
        jpeg_read_scanlines(&cinfo, rows, 1);
        Color* dst = out->bitmap.row(y);
        const JSAMPLE* p = out->row.data();
        for (int x = 0; x < w; ++x, p += 3)
            dst[x] = rgb(p[0], p[1], p[2]);
    }
    jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
    return true;
}

}  // namespace

bool isJpeg(std::span<const std::uint8_t> file) {
    return file.size() >= 3 && file[0] == 0xFF && file[1] == 0xD8 && file[2] == 0xFF;
}

Bitmap decodeJpeg(std::span<const std::uint8_t> file) {
    Decoded decoded;
    ErrorManager err{};
    if (!decodeInto(file, &decoded, &err)) {
        switch (decoded.refusal) {
            case Refusal::Size:
                throw PictureError(pictureSizeError(decoded.width, decoded.height));
            case Refusal::TooShort:
                throw PictureError("JPEG picture data too short for " +
                                   std::to_string(decoded.width) + " x " +
                                   std::to_string(decoded.height) + " pixels");
            case Refusal::None:
                break;
        }
        throw PictureError(std::string("Cannot read JPEG picture: ") + err.message);
    }
    return std::move(decoded.bitmap);
}

}  // namespace velund::picture_decoders
