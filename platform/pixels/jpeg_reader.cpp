// JPEG files through libjpeg, row by row into a RowSink. libjpeg reports
// fatal errors through a callback that must not return, so errors leave the
// decoder by longjmp to one plain C style function whose frame holds no C++
// objects; everything it uses lives in a caller's object reached through a
// pointer.
//
// Nothing damaged is accepted: every warning of lost data (a file or a data
// segment that ends early, a bad code, a lost restart marker, a scan out of
// order) is an error, since libjpeg would fill the lost blocks with grey,
// which the ink conversion could take for ink. Only warnings about data
// beside the picture (an unknown JFIF revision or Adobe transform, a bad ICC
// profile) are let through. Arithmetic-coded data gives no such warning: its
// decoder reads on past a marker as if zeros followed, which is also how a
// whole file ends (its encoder leaves out the zero bytes at the end of its
// data, which may code a long plain tail of the picture). So when the data
// of a sequential arithmetic-coded scan reaches a marker before its last
// rows of blocks, the rest of the picture must come out as paper: a file cut
// short decodes into dark blocks, which are refused as data that ends early.
//
// Before decoding starts, the size is held to the picture limits and charged
// to the run's budget, and a file too short to code every 8 × 8 block of its
// smallest component (at least two bits a block in a sequential scan, one bit
// in the first scan of a progressive one, whatever the coding) is refused;
// application and comment segments do not count towards that floor. A
// progressive file is held to kMaxScans scans and to kMaxScanWork pixels
// decoded over all its scans (its scans counted from its markers before
// decoding starts), so a file of many scans cannot keep the decoder
// busy over a large picture again and again.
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
#include "platform/pixels/picture_rows.h"
#include "platform/system/run_budget.h"

namespace velund::picture_decoders {

namespace {

constexpr int kMaxScans = 500;
// Pixels decoded over every scan of a progressive file: 16 scans of the
// largest picture (a usual progressive file has 6 to 10).
constexpr std::uint64_t kMaxScanWork = 16 * kMaxPicturePixels;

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

[[noreturn]] void refuse(j_common_ptr cinfo, const char* message) {
    auto* err = reinterpret_cast<ErrorManager*>(cinfo->err);
    std::snprintf(err->message, sizeof err->message, "%s", message);
    std::longjmp(err->jump, 1);
}

void limitScans(j_common_ptr cinfo) {
    auto* d = reinterpret_cast<j_decompress_ptr>(cinfo);
    if (d->input_scan_number > kMaxScans) {
        auto* err = reinterpret_cast<ErrorManager*>(cinfo->err);
        std::snprintf(err->message, sizeof err->message, "more than %d scans", kMaxScans);
        std::longjmp(err->jump, 1);
    }
    const std::uint64_t pixels = static_cast<std::uint64_t>(d->image_width) * d->image_height;
    if (static_cast<std::uint64_t>(d->input_scan_number) * pixels > kMaxScanWork)
        refuse(cinfo, "too many scans for its size");
}

enum class Refusal { None, Size, TooShort, TooManyScans };

// What the marker walk finds before decoding.
struct Segments {
    std::uint64_t codedBytes = 0;  // the file less its application and comment segments
    int scans = 0;                 // start-of-scan markers
};

struct Decoded {
    std::span<const std::uint8_t> file;
    Segments segments;
    RowSink* sink = nullptr;
    jpeg_decompress_struct cinfo;
    jpeg_progress_mgr progress;
    bool created = false;
    std::vector<JSAMPLE> row;
    std::vector<Color> colors;
    Refusal refusal = Refusal::None;
    JDIMENSION width = 0, height = 0;
    std::string budget;  // the run's refusal, when the pixels do not fit
};

// The bytes of a JPEG file less its application (APPn) and comment (COM)
// segments, which hold no picture data, and its number of scans.
Segments walkSegments(std::span<const std::uint8_t> file) {
    Segments found;
    std::uint64_t skipped = 0;
    std::size_t at = 2;  // after SOI
    while (at + 4 <= file.size()) {
        if (file[at] != 0xFF) {
            ++at;  // entropy-coded data
            continue;
        }
        const std::uint8_t marker = file[at + 1];
        // Fill bytes, stuffed zeros, restart markers, SOI and EOI have no length.
        if (marker == 0xFF) {
            ++at;
            continue;
        }
        if (marker == 0x00 || (marker >= 0xD0 && marker <= 0xD9) || marker == 0x01) {
            at += 2;
            continue;
        }
        const std::size_t length = (static_cast<std::size_t>(file[at + 2]) << 8) | file[at + 3];
        if ((marker >= 0xE0 && marker <= 0xEF) || marker == 0xFE) skipped += 2 + length;
        if (marker == 0xDA) ++found.scans;
        at += 2 + length;
    }
    found.codedBytes = file.size() - std::min<std::uint64_t>(skipped, file.size());
    return found;
}

// Whether the coded bytes can hold the blocks of the header read into cinfo.
bool longEnough(const jpeg_decompress_struct& cinfo, std::uint64_t bytes) {
    std::uint64_t fewestBlocks = UINT64_MAX;
    for (int c = 0; c < cinfo.num_components; ++c) {
        const jpeg_component_info& comp = cinfo.comp_info[c];
        fewestBlocks = std::min(
            fewestBlocks, static_cast<std::uint64_t>(comp.width_in_blocks) * comp.height_in_blocks);
    }
    const std::uint64_t bitsPerBlock = cinfo.progressive_mode ? 1 : 2;
    return bytes * 8 >= fewestBlocks * bitsPerBlock;
}

// Returns false with the message in err or the refusal in out on failure. No
// C++ object lives in this frame, so the longjmp skips no destructor.
bool decodeInto(Decoded* out, ErrorManager* err) {
    jpeg_decompress_struct& cinfo = out->cinfo;
    cinfo.err = jpeg_std_error(&err->pub);
    err->pub.error_exit = errorExit;
    err->pub.emit_message = emitMessage;
    if (setjmp(err->jump)) return false;
    jpeg_create_decompress(&cinfo);
    out->created = true;
    out->progress.progress_monitor = limitScans;
    cinfo.progress = &out->progress;
    jpeg_mem_src(&cinfo, out->file.data(), static_cast<unsigned long>(out->file.size()));
    jpeg_read_header(&cinfo, TRUE);
    out->width = cinfo.image_width;
    out->height = cinfo.image_height;
    if (!pictureSizeAllowed(cinfo.image_width, cinfo.image_height)) {
        out->refusal = Refusal::Size;
    } else if (!longEnough(cinfo, out->segments.codedBytes)) {
        out->refusal = Refusal::TooShort;
    } else if (cinfo.progressive_mode &&
               (out->segments.scans > kMaxScans || static_cast<std::uint64_t>(out->segments.scans) *
                                                           cinfo.image_width * cinfo.image_height >
                                                       kMaxScanWork)) {
        // Counted before decoding; the progress monitor holds the decoder to
        // the same bounds as it goes.
        out->refusal = Refusal::TooManyScans;
    }
    if (out->refusal != Refusal::None) return false;
    out->budget =
        pixelBudgetError(static_cast<std::uint64_t>(cinfo.image_width) * cinfo.image_height);
    if (!out->budget.empty()) return false;
    chargePixels(static_cast<std::uint64_t>(cinfo.image_width) * cinfo.image_height);
    cinfo.out_color_space = JCS_RGB;
    jpeg_start_decompress(&cinfo);
    const int w = static_cast<int>(cinfo.output_width);
    const int h = static_cast<int>(cinfo.output_height);
    // A sequential arithmetic-coded scan that reads past its end marker
    // before its last row of blocks decodes paper from there on.
    const bool arithmeticScan = cinfo.arith_code && !cinfo.progressive_mode;
    // (Smooth upsampling decodes one row of blocks ahead.)
    const int lastBlockRows = 2 * cinfo.max_v_samp_factor * DCTSIZE;
    int paperFrom = h;  // rows from here on must be paper
    out->sink->begin(w, h);
    while (cinfo.output_scanline < cinfo.output_height) {
        const int y = static_cast<int>(cinfo.output_scanline);
        JSAMPROW rows[1] = {out->row.data()};
        jpeg_read_scanlines(&cinfo, rows, 1);
        const int marker = cinfo.unread_marker;
        const bool restart = marker >= JPEG_RST0 && marker <= JPEG_RST0 + 7;
        if (arithmeticScan && marker != 0 && !restart && paperFrom == h)
            paperFrom = std::min(h, y + 1 + lastBlockRows);
        const JSAMPLE* p = out->row.data();
        Color* colors = out->colors.data();
        for (int x = 0; x < w; ++x, p += 3)
            colors[x] = rgb(p[0], p[1], p[2]);
        if (y >= paperFrom) {
            for (int x = 0; x < w; ++x) {
                if (!isPaper(colors[x]))
                    refuse(reinterpret_cast<j_common_ptr>(&cinfo),
                           "arithmetic-coded data ends early");
            }
        }
        out->sink->row(y, colors);
    }
    jpeg_finish_decompress(&cinfo);
    return true;
}

}  // namespace

bool isJpeg(std::span<const std::uint8_t> file) {
    return file.size() >= 3 && file[0] == 0xFF && file[1] == 0xD8 && file[2] == 0xFF;
}

void decodeJpegRows(std::span<const std::uint8_t> file, RowSink& sink) {
    Decoded decoded;
    decoded.file = file;
    decoded.segments = walkSegments(file);
    decoded.sink = &sink;
    struct Destroy {
        Decoded& d;
        ~Destroy() {
            if (d.created) jpeg_destroy_decompress(&d.cinfo);
        }
    } destroy{decoded};
    ErrorManager err{};
    // The largest row there can be, so the decoding frame allocates nothing.
    decoded.row.resize(static_cast<std::size_t>(kMaxPictureSide) * 3);
    decoded.colors.resize(static_cast<std::size_t>(kMaxPictureSide));
    if (!decodeInto(&decoded, &err)) {
        switch (decoded.refusal) {
            case Refusal::Size:
                throw PictureError(pictureSizeError(decoded.width, decoded.height));
            case Refusal::TooShort:
                throw PictureError("JPEG picture data too short for " +
                                   std::to_string(decoded.width) + " x " +
                                   std::to_string(decoded.height) + " pixels");
            case Refusal::TooManyScans:
                throw PictureError("Cannot read JPEG picture: too many scans for its size");
            case Refusal::None:
                break;
        }
        if (!decoded.budget.empty()) throw BudgetError(decoded.budget);
        throw PictureError(std::string("Cannot read JPEG picture: ") + err.message);
    }
}

Bitmap decodeJpeg(std::span<const std::uint8_t> file) {
    BitmapSink sink;
    decodeJpegRows(file, sink);
    return sink.take();
}

}  // namespace velund::picture_decoders
