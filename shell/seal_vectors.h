// The seal as vectors: the render "Создать" makes, recorded as paths on the
// same n × n grid (n from the size box), so that its layout is the raster's.
// The command line's SVG, PDF and smooth pictures and the designer's vector
// pictures start here.
#pragma once

#include "platform/draw/recording_surface.h"
#include "shell/main_window.h"

namespace velund {

RecordingSurface recordSeal(MainWindow& window);

}  // namespace velund
