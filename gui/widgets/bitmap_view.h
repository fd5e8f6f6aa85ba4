// BitmapView: shows a model Image's bitmap (the schematic, the samples, the
// raster view, the preview) and hands the mouse to it.
//
// It paints a QImage made from the bitmap in every paintEvent, pixel for
// pixel from the top-left corner or stretched over the widget, and reports
// presses, moves (also without a button held) and releases in widget
// pixels. It keeps no picture of its own.
#pragma once

#include <QWidget>
#include <functional>

#include "controls/image.h"
#include "controls/mouse.h"

namespace velund::gui {

class BitmapView : public QWidget {
  public:
    BitmapView(const Image& image, QWidget* parent = nullptr);

    std::function<void(const MouseEvent&)> onPress;
    std::function<void(const MouseEvent&)> onMove;
    std::function<void(const MouseEvent&)> onRelease;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    const Image& image_;
};

}  // namespace velund::gui
