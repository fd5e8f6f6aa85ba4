#include "cli/raster_output.h"

#include "platform/system/atomic_file.h"
#include "raster/picture_export.h"

namespace velund::cli {

void writeRasterFile(const Options& o, const Bitmap& raster, const std::vector<std::uint8_t>& alpha,
                     int pixelsPerMetre) {
    RasterEncoding encoding = RasterEncoding::Png;
    switch (o.format) {
        case OutputFormat::Png:
            break;
        case OutputFormat::Bmp:
            encoding = o.bmpBits == 24 ? RasterEncoding::Bmp24 : RasterEncoding::Bmp16;
            break;
        case OutputFormat::Jpeg:
            encoding = RasterEncoding::Jpeg;
            break;
        case OutputFormat::Svg:
        case OutputFormat::Pdf:
            return;  // not rasters
    }
    writeFileAtomically(o.outputPath, encodeRaster(raster, encoding, pixelsPerMetre,
                                                   encoding == RasterEncoding::Png
                                                       ? std::span<const std::uint8_t>(alpha)
                                                       : std::span<const std::uint8_t>()));
}

}  // namespace velund::cli
