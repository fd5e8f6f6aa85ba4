#include "center/startup_picture.h"

#include <filesystem>
#include <system_error>

#include "model/builtin_pictures.h"
#include "platform/pixels/picture_file.h"
#include "platform/pixels/uncolor.h"
#include "platform/system/run_budget.h"

namespace velund {

Bitmap startupCenterPicture(const std::filesystem::path& file) {
    // Most folders hold no such picture: that is found without an exception.
    std::error_code missing;
    if (!std::filesystem::exists(file, missing) && !missing) return builtinCenterEmblem();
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
