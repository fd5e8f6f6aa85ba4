#include "cli/raster_output.h"

#include <cmath>

#include "platform/pixels/bmp.h"
#include "platform/pixels/jpeg_writer.h"
#include "platform/pixels/png_writer.h"

namespace velund::cli {

void writeRasterFile(const Options& o, const Bitmap& raster, const std::vector<std::uint8_t>& alpha,
                     double pixelsPerMetre) {
    switch (o.format) {
        case OutputFormat::Png: {
            PngOptions png;
            png.pixelsPerMetre = pixelsPerMetre;
            png.alpha = alpha;
            writePngFile(raster, o.outputPath, png);
            break;
        }
        case OutputFormat::Bmp:
            writeBmpFile(o.outputPath, raster,
                         o.bmpBits == 24 ? BmpDepth::Bits24 : BmpDepth::Bits16,
                         static_cast<int>(std::lround(pixelsPerMetre)));
            break;
        case OutputFormat::Jpeg:
            writeJpegFile(raster, o.outputPath, pixelsPerMetre);
            break;
        case OutputFormat::Svg:
        case OutputFormat::Pdf:
            break;  // not rasters
    }
}

}  // namespace velund::cli
