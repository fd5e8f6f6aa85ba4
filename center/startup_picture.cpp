#include "center/startup_picture.h"

#include "model/builtin_pictures.h"
#include "platform/pixels/picture_file.h"
#include "platform/pixels/uncolor.h"
#include "platform/system/run_budget.h"

namespace velund {

Bitmap startupCenterPicture(const std::filesystem::path& file) {
    try {
        return readInkMask(file, uncolorThreshold(TSealDesign{}.pictureBrightness));
    } catch (const IoError&) {
    } catch (const PictureError&) {
    } catch (const BudgetError&) {
    }
    return builtinCenterEmblem();
}

TSealDesign loadStartupDesign() {
    return startupDesign(startupCenterPicture());
}

}  // namespace velund
