// The finishing tools of the command line, in the order given, as a user
// applies them on the page "Создание и редактирование": "Создать" first,
// then the mode and direction buttons, "Авто. кор.", a click in the fill
// mode on the zoomed view, the angle box and "Повернуть", "Негатив",
// "Зеркало".
#pragma once

#include "cli/cli_services.h"
#include "cli/options.h"
#include "shell/main_window.h"

namespace velund::cli {

// "Создать": renders the raster at the size box's value.
void createRaster(MainWindow& window, CliServices& services);

void applyFinishing(const Options& options, MainWindow& window, CliServices& services);

}  // namespace velund::cli
