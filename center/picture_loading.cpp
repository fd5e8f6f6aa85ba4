#include "center/picture_loading.h"

#include "platform/pixels/picture_file.h"
#include "platform/pixels/uncolor.h"

namespace velund {

namespace {

void setMask(TSealDesign& design, int n, Bitmap mask) {
    TCenterPicture& picture = design.pictures.at(n);
    picture.colorAtLoad = picture.color;
    picture.bitmap = std::move(mask);
}

}  // namespace

void loadCenterPicture(TSealDesign& design, int n, const std::filesystem::path& file) {
    design.pictures.at(n);  // a bad index is refused before the file is read
    // Nothing is changed until the file has been read and converted.
    setMask(design, n, readInkMask(file, uncolorThreshold(design.pictureBrightness)));
}

void loadCenterPicture(TSealDesign& design, int n, const PictureShades& source) {
    setMask(design, n, inkMask(source, uncolorThreshold(design.pictureBrightness)));
}

}  // namespace velund
