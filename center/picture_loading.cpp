#include "center/picture_loading.h"

#include "platform/pixels/picture_file.h"
#include "platform/pixels/uncolor.h"

namespace velund {

void loadCenterPicture(TSealDesign& design, int n, const std::filesystem::path& file) {
    loadCenterPicture(design, n, readPictureFile(file));
}

void loadCenterPicture(TSealDesign& design, int n, const Bitmap& source) {
    TCenterPicture& picture = design.pictures.at(n);
    Bitmap mask = inkMask(source, uncolorThreshold(design.pictureBrightness));
    // Nothing is changed until the file has been read and converted.
    picture.colorAtLoad = picture.color;
    picture.bitmap = std::move(mask);
}

}  // namespace velund
