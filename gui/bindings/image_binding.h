// ImageBinding: an Image (schematic, samples, raster view, preview) as a
// BitmapView: the bitmap is painted on every change, the pointer takes the
// control's shape, presses, moves and releases go to the control's mouse
// handlers.
#pragma once

#include "controls/image.h"
#include "gui/bindings/binding.h"
#include "gui/widgets/bitmap_view.h"

namespace velund::gui {

class ImageBinding final : public Binding {
  public:
    ImageBinding(Image& image, BitmapView& widget, ModelInput& input);

  protected:
    void pull() override;

  private:
    Image& image_;
};

}  // namespace velund::gui
