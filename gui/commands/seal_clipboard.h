// "Вставить печать в документ MS Word" ("W"): the seal on the clipboard in
// the forms a word processor pastes at true size: a PNG that records its
// resolution (ink only, so the seal lies over the text and signature), and
// HTML whose picture is that PNG with its width and height in millimetres.
#pragma once

#include <string>
#include <vector>

#include "platform/pixels/bitmap.h"
#include "platform/services/clipboard.h"

namespace velund::gui {

std::vector<ClipboardItem> sealClipboardItems(const Bitmap& raster, double sizeMm);
// What the status bar says once the seal is on the clipboard.
std::string sealOnClipboardText(double sizeMm);

}  // namespace velund::gui
