/*
 * Collects the icon from whichever PNG sizes exist under the hicolor folder beside the data
 * folder, and falls back to the theme's entry when none are found.
 */
#include "gui/app_icon.h"

#include <QString>

namespace velund::gui {

QIcon applicationIcon(const std::filesystem::path& dataFolder) {
    QIcon icon;
    const std::filesystem::path hicolor = dataFolder.parent_path() / "icons" / "hicolor";
    for (int size : {16, 24, 32, 48, 64, 128, 256}) {
        const std::string folder = std::to_string(size) + "x" + std::to_string(size);
        const std::filesystem::path png = hicolor / folder / "apps" / "velund.png";
        std::error_code error;
        // The error-code form never throws; a size that cannot be checked is skipped.
        if (std::filesystem::is_regular_file(png, error))
            icon.addFile(QString::fromStdString(png.string()), QSize(size, size));
    }
    if (icon.isNull()) icon = QIcon::fromTheme("velund");
    return icon;
}

}  // namespace velund::gui
