// The program's icon for its windows: the PNG sizes installed with it in the
// hicolor theme (<prefix>/share/icons/hicolor/NxN/apps/velund.png, beside
// the data folder <prefix>/share/velund), else the icon theme's "velund".
#pragma once

#include <QIcon>
#include <filesystem>

namespace velund::gui {

QIcon applicationIcon(const std::filesystem::path& dataFolder);

}  // namespace velund::gui
